// The support of a viewer: its graphic window. It gives the x scale factor (model x per pixel of
// the views' frames) and the display density, and publishes two callback events:
//   DEVICE_ACTION          every raw input event; the notification is the OruDeviceEvent
//   GRAPHICWINDOW_RESIZE   after the graphic size changed
#pragma once

#include "OruCallbackManager.h"
#include "OruHostExport.h"
#include "OruVar.h"

class ORUHOST_API OruGraphicWindow : public OruCallbackManager {
    ORU_DECLARE_CLASS(OruGraphicWindow)
public:
    static constexpr const char* DEVICE_ACTION = "OruGraphicWindowDeviceActionEvt";
    static constexpr const char* GRAPHICWINDOW_RESIZE = "OruGraphicWindowResizeEvt";

    OruGraphicWindow() = default;

    // Values of 0 or below give E_INVALIDARG.
    HRESULT SetScaleFactor(float scale);
    float GetScaleFactor() const { return _scale; }
    HRESULT SetDensity(float density);
    float GetDensity() const { return _density; }

protected:
    ~OruGraphicWindow() override = default;

private:
    float _scale = 1.0f;
    float _density = 1.0f;
};

using OruGraphicWindow_var = OruVar<OruGraphicWindow>;
