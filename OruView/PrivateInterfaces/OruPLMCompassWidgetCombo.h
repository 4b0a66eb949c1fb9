// The legend's combo: the selected text with an arrow image; a click opens its list of items
// upwards as menu item widgets, a choice makes the item's text the selected one.
#pragma once

#include "OruListVal.h"
#include "OruPLMCompassWidget.h"
#include "OruUnicodeString.h"

#include <vector>

class OruPLMCompassWidgetMenuItem;

ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruPLMCompassWidgetComboSelectionNotification)

class ORUVIEW_API OruPLMCompassWidgetCombo : public OruPLMCompassWidget {
    ORU_DECLARE_CLASS(OruPLMCompassWidgetCombo)
public:
    OruPLMCompassWidgetCombo(OruCommand* parent, const OruString& name);

    const OruUnicodeString& GetSelectedText() const { return _selected; }
    void SetSelectedText(const OruUnicodeString& text) { _selected = text; }
    const OruListValOruUnicodeString& GetItems() const { return _items; }
    void SetItems(const OruListValOruUnicodeString& items) { _items = items; }
    bool IsOpen() const { return !_menuItems.empty(); }
    int GetMenuItemCount() const { return static_cast<int>(_menuItems.size()); }
    OruPLMCompassWidgetMenuItem* GetMenuItem(int index) const;
    void OpenList();
    void CloseList();
    // Item 1 .. number of items: becomes the selected text; the combo's selection notification
    // goes out and the list closes.
    void Choose(int item);
    static OruNotification* GetSelectionNotification();

    void GetMinSize(OruDrawView* view, float& width, float& height) override;
    void Paint(OruDrawView* view, int highlightPass) override;

protected:
    ~OruPLMCompassWidgetCombo() override;

private:
    OruPixelImage* _image = nullptr;
    OruUnicodeString _selected;
    OruListValOruUnicodeString _items;
    std::vector<OruPLMCompassWidgetMenuItem*> _menuItems;
};
