// The meta-classes of the host's compass interfaces and of the bag representation.
#include "OruBagRep.h"
#include "OruIAfrCommandStarter.h"
#include "OruIAfrPLMCompass.h"
#include "OruIAfrPLMCompassLegendSelector.h"
#include "OruIAfrVIDCompass.h"
#include "OruIPLMCompassAttribute.h"
#include "OruIPLMCompassEventModel.h"
#include "OruIPLMCompassFetcher.h"
#include "OruIPLMCompassFilter.h"
#include "OruIPLMCompassFilter2.h"
#include "OruIPLMCompassHyperlinkCmd.h"
#include "OruIPLMCompassLabel.h"
#include "OruIPLMCompassLabel2.h"
#include "OruIPLMCompassLabelCmd.h"
#include "OruIPLMCompassLegend.h"
#include "OruIPLMCompassPlayer.h"

// The one concrete class here: it derives from OruRep, takes no identifier and is not in the list
// of calls below.
ORU_IMPLEMENT_CLASS(OruBagRep, OruRep, "OruHost");
// Each interface needs an identifier of its own, so a new one must not reuse a string from this
// list. The base named here matters too: OruIPLMCompassLabel2 extends OruIPLMCompassLabel, while
// OruIPLMCompassFilter2 stands directly on OruBaseUnknown and not on OruIPLMCompassFilter.
ORU_IMPLEMENT_INTERFACE(OruIPLMCompassFilter, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804701")
ORU_IMPLEMENT_INTERFACE(OruIPLMCompassFilter2, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804702")
ORU_IMPLEMENT_INTERFACE(OruIPLMCompassLabel, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804703")
ORU_IMPLEMENT_INTERFACE(OruIPLMCompassLabel2, OruIPLMCompassLabel, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804704")
ORU_IMPLEMENT_INTERFACE(OruIPLMCompassLabelCmd, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804705")
ORU_IMPLEMENT_INTERFACE(OruIPLMCompassHyperlinkCmd, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804706")
ORU_IMPLEMENT_INTERFACE(OruIPLMCompassEventModel, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804707")
ORU_IMPLEMENT_INTERFACE(OruIPLMCompassLegend, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804708")
ORU_IMPLEMENT_INTERFACE(OruIPLMCompassAttribute, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804709")
ORU_IMPLEMENT_INTERFACE(OruIPLMCompassPlayer, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804710")
ORU_IMPLEMENT_INTERFACE(OruIPLMCompassFetcher, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804711")
ORU_IMPLEMENT_INTERFACE(OruIAfrVIDCompass, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804712")
ORU_IMPLEMENT_INTERFACE(OruIAfrCommandStarter, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804713")
ORU_IMPLEMENT_INTERFACE(OruIAfrPLMCompass, OruBaseUnknown, "OruHost",
                        "CEDDC8A8-E8C3-4C54-BD5A-7BAAD63ECEE5")
ORU_IMPLEMENT_INTERFACE(OruIAfrPLMCompassLegendSelector, OruBaseUnknown, "OruHost",
                        "6B3E1C52-0D7A-4F6B-9C1E-5A2F7D804714")

namespace {
// The constant exists only for its initialiser, which runs during static initialisation and asks
// each of the fifteen interfaces above for its meta-object. This way the meta-objects are
// requested at load time and do not wait for the first use of an interface. An interface added
// above needs a line here as well to be treated the same.
const bool registered = [] {
    OruIPLMCompassFilter::MetaObject();
    OruIPLMCompassFilter2::MetaObject();
    OruIPLMCompassLabel::MetaObject();
    // Comes after the call for OruIPLMCompassLabel, its base.
    OruIPLMCompassLabel2::MetaObject();
    OruIPLMCompassLabelCmd::MetaObject();
    OruIPLMCompassHyperlinkCmd::MetaObject();
    OruIPLMCompassEventModel::MetaObject();
    OruIPLMCompassLegend::MetaObject();
    OruIPLMCompassAttribute::MetaObject();
    OruIPLMCompassPlayer::MetaObject();
    OruIPLMCompassFetcher::MetaObject();
    OruIAfrVIDCompass::MetaObject();
    OruIAfrCommandStarter::MetaObject();
    OruIAfrPLMCompass::MetaObject();
    OruIAfrPLMCompassLegendSelector::MetaObject();
    // The value carries no result; the lambda must return something to initialise the constant.
    return true;
}();
} // namespace
