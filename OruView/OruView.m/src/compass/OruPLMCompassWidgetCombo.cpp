/*
 * Draws a compass field holding the selected text and an image, and turns a click on it into a
 * list of menu item widgets. OpenList builds one child widget per entry of _items, each calling
 * back into Choose, which stores the text, sends the selection notification and closes the list.
 * _menuItems holds the rows of the open list and is emptied when the list closes.
 */
#include "OruPLMCompassWidgetCombo.h"

#include "OruFilePath.h"
#include "OruPLMCompass.h"
#include "OruPLMCompassWidgetMenuItem.h"
#include "OruPixelImage.h"

ORU_IMPLEMENT_CLASS(OruPLMCompassWidgetCombo, OruPLMCompassWidget, ORUVIEW_FRAMEWORK);
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruPLMCompassWidgetComboSelectionNotification,
                                 ORUVIEW_FRAMEWORK)

OruPLMCompassWidgetCombo::OruPLMCompassWidgetCombo(OruCommand* parent, const OruString& name)
    : OruPLMCompassWidget(parent, name) {
    _image = LoadImage(OruFilePath("OruPLMCompassCombo.png"));
    AddAnalyseNotificationCB(this, GetActionNotification(),
                             [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                                 if (IsOpen())
                                     CloseList();
                                 else
                                     OpenList();
                                 return 1;
                             });
}

OruPLMCompassWidgetCombo::~OruPLMCompassWidgetCombo() {
    if (_image)
        _image->Release();
}

OruNotification* OruPLMCompassWidgetCombo::GetSelectionNotification() {
    return OruOruPLMCompassWidgetComboSelectionNotification::Shared();
}

// The index is zero-based and follows creation order, which runs from the last entry to the first,
// so 0 gives the bottom row. An index out of range gives null.
OruPLMCompassWidgetMenuItem* OruPLMCompassWidgetCombo::GetMenuItem(int index) const {
    return index >= 0 && index < GetMenuItemCount() ? _menuItems[static_cast<size_t>(index)]
                                                    : nullptr;
}

void OruPLMCompassWidgetCombo::OpenList() {
    CloseList();
    // From the last item to the first, each one row higher: the list opens upwards.
    float rowY = _y;
    for (int i = _items.Size(); i >= 1; --i) {
        // Neighbouring rows overlap by one unit so that their edges coincide. With _y 100, _height
        // 20 and three entries, the rows land at 81, 62 and 43.
        rowY -= _height - 1;
        auto* item = new OruPLMCompassWidgetMenuItem(
            this, OruString::Format("%s-%d", GetName().c_str(), i), _items[i]);
        item->SetPosition(_x, rowY, _width, _height);
        item->AddAnalyseNotificationCB(
            item, GetActionNotification(),
            [this, i](OruCommand*, OruCommand*, OruNotification*, void*) {
                Choose(i);
                return 1;
            });
        _menuItems.push_back(item);
    }
    if (_container)
        _container->Invalidate();
}

void OruPLMCompassWidgetCombo::CloseList() {
    if (_menuItems.empty())
        return;
    // Choose runs inside the click callback of one of these items, so destruction is deferred
    // instead of deleting a widget that is still dispatching.
    for (OruPLMCompassWidgetMenuItem* item : _menuItems)
        item->RequestDelayedDestruction();
    _menuItems.clear();
    if (_container)
        _container->Invalidate();
}

void OruPLMCompassWidgetCombo::Choose(int item) {
    if (item < 1 || item > _items.Size())
        return;
    // Stored before sending, so that a listener reading the selection gets the new text. Choosing
    // the same entry again still notifies.
    _selected = _items[item];
    SendNotification(this, GetSelectionNotification());
    CloseList();
}

void OruPLMCompassWidgetCombo::GetMinSize(OruDrawView* view, float& width, float& height) {
    if (!view)
        return;
    float iw = _image ? static_cast<float>(_image->GetWidth()) : 0.0f;
    float ih = _image ? static_cast<float>(_image->GetHeight()) : 0.0f;
    // The text width is cut to whole units before the padding is added: a text 50.7 wide with an
    // image 16 wide gives 50 + 8 + 16 = 74.
    width = static_cast<float>(static_cast<int>(view->GetTextWidth(_selected)) + 8) + iw;
    height = static_cast<float>(
        std::max(static_cast<int>(view->GetTextSize()) + 4, static_cast<int>(ih + 4)));
}

void OruPLMCompassWidgetCombo::Paint(OruDrawView* view, int) {
    auto* compass = dynamic_cast<OruPLMCompass*>(view);
    if (!compass)
        return;
    OruGraphicAttributeSet fill;
    view->GetColor(0.15f, 0, fill);
    view->SetGAS(_state == Normal ? fill : compass->GetSelectionAttributes());
    view->FillRect(_x, _y, _width, _height);
    view->SetGAS(compass->GetTextAttributes());
    view->DrawTextW(_x + 4, _y + (_height - view->GetTextSize()) / 2, _selected);
    if (_image)
        view->DrawImage(_x + _width - _image->GetWidth() - 2,
                        _y + (_height - _image->GetHeight()) / 2, _image, 0.5f);
}
