// The direct-manipulation editor of a drawn view: pans and zooms the view's content with the
// pointer while it is switched on. The drawn view makes it on first use
// (OruDrawView::SetDirectManipulationMode) and owns it; the scrollable view provides it as the
// component "OruScrollableViewVPE".
#pragma once

#include "OruCommand.h"
#include "OruVar.h"
#include "OruViewExport.h"

class OruDrawView;
class OruVizViewer;

class ORUVIEW_API OruDrawViewEditor : public OruCommand {
    ORU_DECLARE_CLASS(OruDrawViewEditor)
public:
    // Binds the editor to view (null: the view is going) and installs it on the view's viewer.
    virtual void Attach(OruDrawView* view) = 0;
    // The view moved to another viewer: the editor follows it there, for the view's viewpoint.
    virtual void InstallOn(OruVizViewer* viewer) = 0;
    // On: the viewer acts on the view's viewpoint; off: back on the main 3D viewpoint.
    virtual HRESULT SwitchOn(int on) = 0;
    // The text size the editor's zoom has reached, in pixels.
    virtual float GetTextSize() const = 0;

protected:
    explicit OruDrawViewEditor(const char* name = "OruScrollableViewVPE")
        : OruCommand(nullptr, name) {}
    ~OruDrawViewEditor() override = default;
};

using OruDrawViewEditor_var = OruVar<OruDrawViewEditor>;
