/*
 * Tracks an on/off activator tied to a viewer and lets a caller end the active ones of that viewer
 * at once. Constructor and destructor keep a shared list of live instances, which EndActivators
 * searches.
 */
#include "OruVidFraActivator.h"
#include "OruVizViewer.h"

#include <algorithm>
#include <vector>

ORU_IMPLEMENT_CLASS(OruVidFraActivator, OruVidWidget, "OruHost");

namespace {
std::vector<OruVidFraActivator*>& Live() {
    // Allocated once and never freed, so activators destroyed during program exit still find a
    // list to leave.
    static auto* live = new std::vector<OruVidFraActivator*>;
    return *live;
}
} // namespace

OruVidFraActivator::OruVidFraActivator(OruCommand* father, const char* name, OruVizViewer* viewer)
    : OruVidWidget(father, name), _viewer(viewer) {
    Live().push_back(this);
}

OruVidFraActivator::~OruVidFraActivator() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void OruVidFraActivator::Activate() {
    if (_active)
        return;
    _active = true;
    Changed(OruVidBackend::State);
}

void OruVidFraActivator::End() {
    if (!_active)
        return;
    _active = false;
    Changed(OruVidBackend::State);
}

OruVizViewer* OruVidFraActivator::GetViewer() const { return _viewer.As<OruVizViewer>(); }

int OruVidFraActivator::EndActivators(OruVizViewer* viewer) {
    int ended = 0;
    std::vector<OruVidFraActivator*> live = Live(); // End may reach a backend that adds some
    for (OruVidFraActivator* a : live) {
        // A null viewer matches nothing, not even activators whose own viewer is gone, and the
        // result is then 0.
        if (!viewer || a->GetViewer() != viewer || !a->IsActive())
            continue;
        a->End();
        ++ended;
    }
    return ended;
}
