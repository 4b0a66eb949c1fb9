/*
 * Reads a named property of a list or tree view as JSON, by way of the view's watchable. A missing
 * view, a view of another kind or an unsuitable watchable is reported as a failed check and gives
 * a JSON null.
 */
#include "l_OruVidViewAdaptor.h"
#include "OruVidViewAdaptor.h"
#include "OruVidViewInternalContainer.h"

#include "OruCheck.h"
#include "OruDrawView.h"
#include "OruISYPWatchable.h"

// Uses no adaptor state, so l_OruVidViewContainer can call it for its own view.
nlohmann::json l_OruVidViewAdaptor::ViewPropertyInJSON(OruDrawView* view, const std::string& name) {
    if (!view || (!view->IsAKindOf("OruListView") && !view->IsAKindOf("OruTreeView"))) {
        OruReportFailedCheck(__FILE__, __LINE__, "the held view is no list or tree view");
        return nullptr;
    }
    OruISYPWatchable_var watchable(view);
    if (!watchable || !watchable->IsAKindOf("OruViewWatchable")) {
        OruReportFailedCheck(__FILE__, __LINE__, "the view's watchable is no view watchable");
        return nullptr;
    }
    return watchable->GetPropertyValue(name);
}

nlohmann::json l_OruVidViewAdaptor::GetComputedPropertyInJSON(const std::string& name) const {
    OruVidViewInternalContainer* inner = _adaptor.GetInternalVidViewAdaptor();
    return ViewPropertyInJSON(inner ? inner->GetView() : nullptr, name);
}
