// The direct-manipulation editor of a drawn view, made by class name ("OruScrollableViewVPE") when
// OruDrawView::SetDirectManipulationMode is first called: while switched on, the viewer's direct
// manipulation acts on the view's viewpoint, and the host's gestures pan and zoom the content.
// The editor lives under the viewer it is installed on, where the host's gesture source finds it.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruDrawViewEditor.h"
#include "OruViewExport.h"

class ORUVIEW_API OruScrollableViewVPE : public OruDrawViewEditor {
    ORU_DECLARE_CLASS(OruScrollableViewVPE)
public:
    OruScrollableViewVPE();

    void Attach(OruDrawView* view) override;
    void InstallOn(OruVizViewer* viewer) override;
    HRESULT SwitchOn(int on) override;
    float GetTextSize() const override { return _textSize; }
    int IsOn() const { return _on; }

    // Gestures, in view pixels (y downwards) ------------------------------------------------------
    // The content follows a pan of (dx, dy): a scrollable view scrolls by (−dx, −dy).
    void Pan(float dx, float dy);
    // A zoom of dy divides the text size by 2^(dy / 100): +100 halves it, −100 doubles it.
    void Zoom(float dy);

protected:
    ~OruScrollableViewVPE() override = default;

private:
    OruDrawView* GetView() const;

    OruBaseUnknown_WR _view;
    float _textSize = 1.0f;
    int _on = 0;
};
