// The dynamic primitive of a drawn view's representation: the host calls it with a render at
// every redraw and pick, and it runs the view's paint pass (main) or highlight pass. Once the view
// is gone it is detached and a late call does nothing.
#pragma once

#include "OruDynamicGP.h"
#include "OruViewExport.h"

class OruDrawView;

class ORUVIEW_API OruDrawViewPrimitive : public OruDynamicGP {
    ORU_DECLARE_CLASS(OruDrawViewPrimitive)
public:
    enum Pass { Main, Highlight };

    OruDrawViewPrimitive(OruDrawView* view, Pass pass) : _view(view), _pass(pass) {}

    void Draw(OruRender& render) override;
    void Detach() { _view = nullptr; }
    OruDrawView* GetView() const { return _view; }

protected:
    ~OruDrawViewPrimitive() override = default;

private:
    OruDrawView* _view; // not owned
    Pass _pass;
};
