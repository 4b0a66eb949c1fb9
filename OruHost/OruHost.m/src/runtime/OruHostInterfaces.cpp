// The meta-classes of the interfaces of the host.
#include "OruIAfrCompassLabelView.h"
#include "OruIAfrCompassLabelViewFactory.h"
#include "OruIAfrViewTooltip.h"
#include "OruIAfrViewTooltipModel.h"
#include "OruICreateInstance.h"
#include "OruIObjectSetViewModel.h"
#include "OruIObjectViewModel.h"
#include "OruITextOverlayViewModel.h"
#include "OruITextOverlayViewModel2.h"
#include "OruITextOverlayViewModel3.h"
#include "OruITextOverlayViewModel4.h"
#include "OruITreeViewModel.h"
#include "OruIViewModel.h"

// Each entry gives an interface its base, its framework and its identifier. The identifiers differ
// in the last byte, 01 to 0D, and must stay distinct: OruMetaClass registers with emplace, so a
// second holder of an id would not be found by FindById. OruITextOverlayViewModel2, 3 and 4 all
// name OruITextOverlayViewModel as base, not one another, so 4 does not count as a kind of 3.
ORU_IMPLEMENT_INTERFACE(OruIViewModel, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804101")
ORU_IMPLEMENT_INTERFACE(OruIObjectViewModel, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804102")
ORU_IMPLEMENT_INTERFACE(OruITreeViewModel, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804103")
ORU_IMPLEMENT_INTERFACE(OruIAfrViewTooltipModel, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804104")
ORU_IMPLEMENT_INTERFACE(OruIObjectSetViewModel, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804105")
ORU_IMPLEMENT_INTERFACE(OruITextOverlayViewModel, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804106")
ORU_IMPLEMENT_INTERFACE(OruITextOverlayViewModel2, OruITextOverlayViewModel, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804107")
ORU_IMPLEMENT_INTERFACE(OruITextOverlayViewModel3, OruITextOverlayViewModel, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804108")
ORU_IMPLEMENT_INTERFACE(OruITextOverlayViewModel4, OruITextOverlayViewModel, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804109")
ORU_IMPLEMENT_INTERFACE(OruIAfrCompassLabelView, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D80410A")
ORU_IMPLEMENT_INTERFACE(OruIAfrViewTooltip, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D80410B")
ORU_IMPLEMENT_INTERFACE(OruIAfrCompassLabelViewFactory, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D80410C")
ORU_IMPLEMENT_INTERFACE(OruICreateInstance, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D80410D")

namespace {
// The value is of no interest; its initializer is there to run code during static initialization.
// It calls MetaObject for the thirteen interfaces above, so that looking one of them up by name or
// id need not wait until some other code has used the interface. An interface added above needs
// its call here as well.
const bool registered = [] {
    OruIViewModel::MetaObject();
    OruIObjectViewModel::MetaObject();
    OruITreeViewModel::MetaObject();
    OruIAfrViewTooltipModel::MetaObject();
    OruIObjectSetViewModel::MetaObject();
    OruITextOverlayViewModel::MetaObject();
    OruITextOverlayViewModel2::MetaObject();
    OruITextOverlayViewModel3::MetaObject();
    OruITextOverlayViewModel4::MetaObject();
    OruIAfrCompassLabelView::MetaObject();
    OruIAfrViewTooltip::MetaObject();
    OruIAfrCompassLabelViewFactory::MetaObject();
    OruICreateInstance::MetaObject();
    return true;
}();
} // namespace
