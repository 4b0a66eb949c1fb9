/*
 * Stores a window's scale factor and density.
 */
#include "OruGraphicWindow.h"

ORU_IMPLEMENT_CLASS(OruGraphicWindow, OruCallbackManager, "OruHost");

HRESULT OruGraphicWindow::SetScaleFactor(float scale) {
    // Written as a negation so that NaN is refused too; the old scale then stays.
    if (!(scale > 0))
        return E_INVALIDARG;
    _scale = scale;
    return S_OK;
}

HRESULT OruGraphicWindow::SetDensity(float density) {
    if (!(density > 0))
        return E_INVALIDARG;
    _density = density;
    return S_OK;
}
