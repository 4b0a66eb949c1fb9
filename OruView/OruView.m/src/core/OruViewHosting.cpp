/*
 * Searches the command tree around a view for the objects that host it. Most searches climb
 * through GetFather; the one for the adaptor goes down through the children, and the one for a
 * frame's viewer looks at siblings. Each gives null when nothing fits.
 */
#include "OruViewHosting.h"
#include "OruIVidViewAdaptor.h"

#include "Oru2DViewer.h"
#include "OruDlgContextualMenu.h"
#include "OruDlgFrame.h"
#include "OruEnvironment.h"
#include "OruVidWidget.h"
#include "OruViewer.h"
#include "OruVizViewer.h"

#include <deque>

namespace {
// Read once at load, and only the variable's presence counts: setting it to "0" also turns the
// inversion on.
const bool kAdaptorYInvert = OruGetEnv("VID_OruViewYInvert") != nullptr;

// Dialogs of the host that hold a viewer, a drawing area and a menu.
bool IsViewerDialog(OruCommand* command) {
    // OruWebViewer is matched by class name, so a command accepted here may still fail the cast to
    // OruViewer.
    return dynamic_cast<OruViewer*>(command) || command->IsAKindOf("OruWebViewer");
}
} // namespace

OruVizViewer* OruViewHosting::FindViewerAbove(OruCommand* start) {
    for (OruCommand* f = start; f; f = f->GetFather())
        if (auto* viewer = dynamic_cast<OruVizViewer*>(f))
            return viewer;
    return nullptr;
}

OruVizViewer* OruViewHosting::FindFrameViewer(OruCommand* father, OruCommand* view) {
    auto* frame = dynamic_cast<OruDlgFrame*>(father);
    if (!frame)
        return nullptr;
    Oru2DViewer* only = nullptr;
    for (int i = 0; i < frame->GetChildCount(); ++i) {
        OruCommand* child = frame->GetChildFromChildNumber(i);
        if (child == view)
            continue;
        // The viewer must be the only child besides view: a frame with view and one 2D viewer
        // gives that viewer, while a second viewer or a child of another kind gives null.
        if (only)
            return nullptr;
        only = dynamic_cast<Oru2DViewer*>(child);
        if (!only)
            return nullptr;
    }
    return only ? only->GetVizViewer() : nullptr;
}

OruCommand* OruViewHosting::FindFatherOfClass(OruCommand* view, const char* className) {
    for (OruCommand* f = view ? view->GetFather() : nullptr; f; f = f->GetFather())
        if (f->IsAKindOf(className))
            return f;
    return nullptr;
}

// Goes level by level, so the match nearest to adaptor wins. The result is the command that has
// the interface, not the interface itself. adaptor must not be null.
OruBaseUnknown* OruViewHosting::FindAdaptorInterface(OruCommand* adaptor) {
    std::deque<OruCommand*> pending{adaptor};
    while (!pending.empty()) {
        OruCommand* c = pending.front();
        pending.pop_front();
        if (OruIVidViewAdaptor_var(c))
            return c;
        for (int i = 0; i < c->GetChildCount(); ++i)
            pending.push_back(c->GetChildFromChildNumber(i));
    }
    return nullptr;
}

OruDlgContextualMenu* OruViewHosting::FindMenu(OruVizViewer* viewer) {
    for (OruCommand* f = viewer; f; f = f->GetFather()) {
        if (!IsViewerDialog(f))
            continue;
        auto* dialog = dynamic_cast<OruViewer*>(f);
        OruDlgContextualMenu* menu =
            dialog ? dialog->GetContextualMenu()
                   : dynamic_cast<OruDlgContextualMenu*>(f->FindChild("ContextualMenu"));
        // A dialog without a menu does not end the climb; an outer dialog may still supply one.
        if (menu)
            return menu;
    }
    return nullptr;
}

OruDialog* OruViewHosting::FindTooltipArea(OruCommand* view) {
    for (OruCommand* f = view ? view->GetFather() : nullptr; f; f = f->GetFather()) {
        OruCommand* owner = nullptr;
        if (IsViewerDialog(f)) {
            owner = f;
        } else if (auto* widget = dynamic_cast<OruVidWidget*>(f)) {
            // A widget has no drawing area of its own to search, so the lookup moves to the father
            // of its viewer.
            OruVizViewer* viewer = widget->GetViewer();
            owner = viewer ? viewer->GetFather() : nullptr;
        }
        if (auto* area =
                owner ? dynamic_cast<OruDialog*>(owner->FindChild("MotifObject")) : nullptr)
            return area;
    }
    return nullptr;
}

bool OruViewHosting::AdaptorYInverted() { return kAdaptorYInvert; }
