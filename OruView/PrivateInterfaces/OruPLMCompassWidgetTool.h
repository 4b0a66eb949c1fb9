// A tool of the compass's west toolbar: it starts the command of a command header of the
// application frame, shows whether that command runs, and greys itself while its header is
// unavailable.
#pragma once

#include "OruCallbackManager.h"
#include "OruPLMCompassWidget.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

class ORUVIEW_API OruPLMCompassWidgetTool : public OruPLMCompassWidget {
    ORU_DECLARE_CLASS(OruPLMCompassWidgetTool)
public:
    // Empty highlight or pressed names are derived from iconName ("I_" becomes "IF_" or "IP_");
    // an image that cannot be loaded falls back to the normal one.
    OruPLMCompassWidgetTool(OruCommand* parent, const OruString& name,
                            const OruString& headerToStart, const OruString& iconName,
                            const OruString& highlightIconName, const OruString& pressedIconName);

    const OruString& GetHeaderToStart() const { return _headerToStart; }
    const OruUnicodeString& GetShortHelp() const { return _shortHelp; }
    void SetShortHelp(const OruUnicodeString& help) { _shortHelp = help; }
    OruPixelImage* GetNormalImage() const { return _images[0]; }
    OruPixelImage* GetHighlightImage() const { return _images[1]; }
    OruPixelImage* GetPressedImage() const { return _images[2]; }
    bool IsRunning() const { return _running; }
    int GetLastPaintedState() const { return _lastPaintedState; }

    void SetWestToolbarGeometry(float x, float y, float w, float h);
    void GetWestToolbarGeometry(float& x, float& y, float& w, float& h) const;
    void SetCompassGeometry(float cx, float cy, float radius);
    void GetCompassGeometry(float& cx, float& cy, float& radius) const;

    void GetMinSize(OruDrawView* view, float& width, float& height) override;
    void Paint(OruDrawView* view, int highlightPass) override;

    // Events of the tool's command header (callback of the toolbar's subscription).
    void CommandHeaderCB(const OruCallbackInfo& info);
    // The started command's delete and cancel notifications.
    virtual void DeleteCB(const OruCallbackInfo& info);
    virtual void CancelCB(const OruCallbackInfo& info);

protected:
    ~OruPLMCompassWidgetTool() override;

private:
    void OnClick();
    void OnDoubleClick();
    void Stopped();
    // A command of the application frame, made through the external-object factory.
    OruBaseUnknown* StartCommand(const OruString& argument);

    OruPixelImage* _images[4] = {nullptr, nullptr, nullptr, nullptr};
    OruString _headerToStart;
    OruUnicodeString _shortHelp;
    int _lastPaintedState = 0;
    float _toolbarX = 0, _toolbarY = 0, _toolbarWidth = 0, _toolbarHeight = 0;
    float _compassCenterX = 0, _compassCenterY = 0, _compassRadius = 0;
    bool _running = false;
    OruVar<OruEventSubscriber> _commandWatch;
};
