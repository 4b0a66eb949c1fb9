// The meta-classes of the interfaces of the host.
#include "OruIAfrViewTooltipModel.h"
#include "OruIObjectViewModel.h"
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

namespace {
const bool registered = [] {
    OruIViewModel::MetaObject();
    OruIObjectViewModel::MetaObject();
    OruITreeViewModel::MetaObject();
    OruIAfrViewTooltipModel::MetaObject();
    return true;
}();
} // namespace
