// Makes the label view of the application frame's compass: one text overlay for the factory's
// life, handed out again by every later call whatever father and name it passes. The view is held
// weakly: once its father has destroyed it, the next call makes a new one rather than handing out
// a dead view. The factory requests the destruction of a view still alive when it goes.
#pragma once

#include "OruBaseUnknown.h"
#include "OruBaseUnknown_WR.h"
#include "OruIAfrCompassLabelView.h"
#include "OruString.h"
#include "OruViewExport.h"

class OruCommand;
class OruTextOverlayView;

class ORUVIEW_API OruViewCompassLabelViewFactory : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruViewCompassLabelViewFactory)
public:
    OruViewCompassLabelViewFactory() = default;

    // E_FAIL for a null father or view; otherwise the answer of the label view to the query for
    // OruIAfrCompassLabelView, one reference in *view for the caller.
    HRESULT CreateLabelView(OruCommand* father, const OruString& name,
                            OruIAfrCompassLabelView** view);
    // The label view made, null before the first call or once it is gone.
    OruTextOverlayView* GetLabelView() const;

protected:
    ~OruViewCompassLabelViewFactory() override;

private:
    OruBaseUnknown_WR _labelView;
};
