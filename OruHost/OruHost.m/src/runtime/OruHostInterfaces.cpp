// The meta-classes of the interfaces of the host.
#include "OruIAfrViewTooltipModel.h"
#include "OruIObjectSetViewModel.h"
#include "OruIObjectViewModel.h"
#include "OruITextOverlayViewModel.h"
#include "OruITextOverlayViewModel2.h"
#include "OruITextOverlayViewModel3.h"
#include "OruITextOverlayViewModel4.h"
#include "OruITreeViewModel.h"
#include "OruIViewModel.h"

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

namespace {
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
    return true;
}();
} // namespace
