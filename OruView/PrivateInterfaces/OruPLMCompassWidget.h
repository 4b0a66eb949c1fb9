// A part of the compass besides its background: a light command node under the compass that
// knows its rectangle (compass-view pixels), its visibility and its state, paints itself into the
// compass view and answers hit tests. The compass finds its widgets by name.
#pragma once

#include "OruCommand.h"
#include "OruNotification.h"
#include "OruViewExport.h"

class OruDrawView;
class OruFilePath;
class OruPixelImage;
class OruPLMCompass;

ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruPLMCompassWidgetActionNotification)
ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruPLMCompassWidgetEditNotification)
ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruPLMCompassWidgetToolTipLinkNotification)

class ORUVIEW_API OruPLMCompassWidget : public OruCommand {
    ORU_DECLARE_CLASS(OruPLMCompassWidget)
public:
    // 0 normal, 1 highlighted (pointer over it), 2 active (pressed or current), 3 unavailable.
    enum State { Normal = 0, Highlighted = 1, Active = 2, Unavailable = 3 };

    // Takes the first OruPLMCompass among parent and its fathers as container and enters its
    // widget dictionary under name.
    OruPLMCompassWidget(OruCommand* parent, const OruString& name);

    OruPLMCompass* GetContainer() const { return _container; }
    int GetVisibility() const { return _visibility; }
    void SetVisibility(int visibility) { _visibility = visibility; }
    int GetState() const { return _state; }
    // With repaint, the container is invalidated.
    void SetState(int state, bool repaint);
    // Active or Normal without a repaint, as a mode's current widget shows; a null widget (one
    // the layout has not made) is left alone.
    static void ShowActive(OruPLMCompassWidget* widget, bool active);
    void SetPosition(float x, float y, float width, float height);
    void GetPosition(float& x, float& y, float& width, float& height) const;
    // Sized by GetMinSize and centred on (cx, cy).
    void SetPosition(OruDrawView* view, float cx, float cy);

    virtual void GetMinSize(OruDrawView* view, float& width, float& height) = 0;
    virtual void Paint(OruDrawView* view, int highlightPass) = 0;
    virtual void PaintForPick(OruDrawView* view);
    // 0 when hidden; 1 inside the rectangle, edges included.
    virtual int HitTest(float x, float y);

    // Leaves the container's dictionary, then destroys the widget from the application loop.
    void RequestDelayedDestruction();

    // An image of the compass by its path under "resources/graphic/icons", searched along
    // "OruInstallPath" (the folder above the host's resources when unset). Images are cached for
    // the process; one reference for the caller, null when there is none.
    static OruPixelImage* LoadImage(const OruFilePath& relativePath);
    // Forgets the cached images (tests that change "OruInstallPath").
    static void ResetImageCache();
    static OruNotification* GetActionNotification();
    static OruNotification* GetEditNotification();
    static OruNotification* GetToolTipLinkNotification();

protected:
    ~OruPLMCompassWidget() override;
    void OnDestroy() override;
    // The look of the widget's compass (the record's look without one).
    bool IsNewLook() const;
    void LeaveContainer();
    // Draws image centred in the widget's rectangle.
    void DrawCentred(OruDrawView* view, OruPixelImage* image) const;

    OruPLMCompass* _container = nullptr;
    int _visibility = 1;
    int _state = Normal;
    float _x = 0, _y = 0, _width = 0, _height = 0;
};
