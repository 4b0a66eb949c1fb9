#include "OruVidViewAdaptor.h"
#include "OruVidViewInternalContainer.h"
#include "l_OruVidViewAdaptor.h"

#include "OruDrawView.h"
#include "OruNotification.h"
#include "OruVidLayScrollable.h"

#include <string>

ORU_IMPLEMENT_CLASS(OruVidViewAdaptor, OruVidCtl, ORUVIEW_FRAMEWORK);

OruVidViewAdaptor::OruVidViewAdaptor(OruCommand* father, const char* name)
    : OruVidCtl(father, name), _implementation(std::make_unique<l_OruVidViewAdaptor>(*this)) {
    const std::string base = GetName().c_str();
    auto* scrollable = new OruVidLayScrollable(this, (base + "Scrollable").c_str());
    _scrollable = scrollable;
    SetEmbeddedWidget(scrollable);
    auto* inner =
        new OruVidViewInternalContainer(scrollable, (base + "VidViewInternalContainer").c_str());
    _internalContainer = inner;
    scrollable->SetScrolledWidget(inner);
    // The layout sends its scroll action to itself; it comes up to its father, the adaptor.
    AddAnalyseNotificationCB(scrollable, OruVidLayScrollable::GetScrollActionNotification(),
                             [this](OruCommand*, OruCommand* sender, OruNotification* n, void* d) {
                                 TunnelNotification(sender, n, d);
                                 return 1;
                             });
}

OruVidViewAdaptor::~OruVidViewAdaptor() = default;

OruVidViewInternalContainer* OruVidViewAdaptor::GetInternalVidViewAdaptor() const {
    return _internalContainer.As<OruVidViewInternalContainer>();
}

OruVidLayScrollable* OruVidViewAdaptor::GetVidScrollable() const {
    return _scrollable.As<OruVidLayScrollable>();
}

void OruVidViewAdaptor::TunnelNotification(OruCommand* sender, OruNotification* notification,
                                           void*) {
    OruVidLayScrollable* scrollable = GetVidScrollable();
    OruVidViewInternalContainer* inner = GetInternalVidViewAdaptor();
    OruDrawView* view = inner ? inner->GetView() : nullptr;
    if (!scrollable || sender != scrollable || !view ||
        notification != OruVidLayScrollable::GetScrollActionNotification())
        return;
    scrollable->SendNotification(view, notification);
}
