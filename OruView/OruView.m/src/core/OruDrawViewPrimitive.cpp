#include "OruDrawViewPrimitive.h"
#include "OruDrawView.h"

ORU_IMPLEMENT_CLASS(OruDrawViewPrimitive, OruDynamicGP, ORUVIEW_FRAMEWORK);

void OruDrawViewPrimitive::Draw(OruRender& render) {
    if (!_view)
        return;
    // The view may be released by what it paints; it stays alive until the pass is over.
    OruBaseUnknown_var keep(_view);
    if (_pass == Main)
        _view->RunPaintPass(render);
    else
        _view->RunHighlightPass(render);
}
