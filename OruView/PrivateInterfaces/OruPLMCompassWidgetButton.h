// A compass button: an icon by name in four looks (normal, highlighted "IF_", pressed "IP_" and a
// greyed copy) and two sizes, drawn centred in its rectangle by its state.
#pragma once

#include "OruPLMCompassWidget.h"
#include "OruUnicodeString.h"

class ORUVIEW_API OruPLMCompassWidgetButton : public OruPLMCompassWidget {
    ORU_DECLARE_CLASS(OruPLMCompassWidgetButton)
public:
    enum Size { NormalSize = 0, SmallSize = 1 };

    OruPLMCompassWidgetButton(OruCommand* parent, const OruString& name);

    // Loads the four images from "normal/" or "small/" (under "OruPLMCompassOldLook/" for the old
    // look); nothing when name and size are the current ones.
    void SetIcon(const OruUnicodeString& name, Size size);
    const OruUnicodeString& GetIconName() const { return _iconName; }
    Size GetSize() const { return _size; }
    int GetLastPaintedState() const { return _lastPaintedState; }
    OruPixelImage* GetImage(int state) const {
        return state >= 0 && state < 4 ? _images[state] : nullptr;
    }

    void GetMinSize(OruDrawView* view, float& width, float& height) override;
    void Paint(OruDrawView* view, int highlightPass) override;

protected:
    ~OruPLMCompassWidgetButton() override;
    void ReleaseImages();
    // Player icons ("I_CompassPlayer...") follow the viewer's foreground colour (entry 253):
    // inverted when it is light.
    void RecolorPlayerIcon();

    OruUnicodeString _iconName;
    Size _size = NormalSize;
    // normal, highlighted, pressed, greyed; one reference each.
    OruPixelImage* _images[4] = {nullptr, nullptr, nullptr, nullptr};
    int _lastPaintedState = 0;
    float _cachedColor[3] = {-1, -1, -1};
    // The icon is a player icon (set with the icon).
    bool _playerIcon = false;
};
