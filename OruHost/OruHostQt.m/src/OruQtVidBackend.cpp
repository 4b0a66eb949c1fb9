/*
 * Connects the toolkit's change notices to the Qt windows that show them. A toolkit window gets an
 * OruQtVidWindow when it becomes visible and loses it when hidden or destroyed; other changes go
 * to whichever window holds the widget. The tooltip has a single Qt frame, made on first use and
 * then reused.
 */
#include "OruQtVidBackend.h"
#include "OruQtTooltipFrame.h"
#include "OruQtVidWindow.h"
#include "OruVidFraWindow.h"
#include "OruVidTooltipFrame.h"

#include <map>
#include <memory>

struct OruQtVidBackend::Impl {
    std::map<const OruVidWidget*, std::unique_ptr<OruQtVidWindow>> windows;
    std::unique_ptr<OruQtTooltipFrame> tooltipFrame; // made when first shown

    // Asks the windows in turn; null when none of them holds the widget, as before its window is
    // shown.
    OruQtVidWindow* WindowOf(const OruVidWidget* widget) const {
        for (auto& w : windows)
            if (w.second->Find(widget))
                return w.second.get();
        return nullptr;
    }
};

OruQtVidBackend::OruQtVidBackend() : _impl(new Impl) {}

OruQtVidBackend::~OruQtVidBackend() {
    Uninstall();
    delete _impl;
}

void OruQtVidBackend::Install() { OruVidBackend::Install(this); }

void OruQtVidBackend::Uninstall() {
    // Another backend may have been installed since, and that one must stay.
    if (OruVidBackend::Get() == this)
        OruVidBackend::Install(nullptr);
    for (auto& w : _impl->windows)
        delete w.second->GetWindow(); // now: there may be no loop left to delete it later
    _impl->windows.clear();
    _impl->tooltipFrame.reset();
}

QWidget* OruQtVidBackend::GetWidget(const OruVidWidget* widget) const {
    OruQtVidWindow* window = _impl->WindowOf(widget);
    return window ? window->Find(widget) : nullptr;
}

std::vector<QWidget*> OruQtVidBackend::GetShownWindows() const {
    std::vector<QWidget*> shown;
    for (auto& w : _impl->windows)
        if (QWidget* qt = w.second->GetWindow())
            shown.push_back(qt);
    return shown;
}

void OruQtVidBackend::WidgetChanged(OruVidWidget* widget, Change change) {
    if (auto* fra = dynamic_cast<OruVidFraWindow*>(widget); fra && change == Visibility) {
        if (!fra->IsShown()) {
            _impl->windows.erase(fra);
        } else if (!_impl->windows.count(fra)) {
            // Known before it shows: showing paints, and what paints may change its widgets.
            auto& window = _impl->windows[fra];
            window = std::make_unique<OruQtVidWindow>(fra);
            window->GetWindow()->show();
        }
        return;
    }
    if (OruQtVidWindow* window = _impl->WindowOf(widget))
        window->Update(widget, change);
}

QWidget* OruQtVidBackend::GetTooltipFrameWidget() const { return _impl->tooltipFrame.get(); }

void OruQtVidBackend::TooltipFrameChanged(const OruVidTooltipFrame& frame) {
    if (!_impl->tooltipFrame) {
        // Hiding a tooltip that was never shown needs no Qt frame.
        if (!frame.IsShown())
            return;
        _impl->tooltipFrame = std::make_unique<OruQtTooltipFrame>();
    }
    _impl->tooltipFrame->Show(frame);
}

void OruQtVidBackend::WidgetDestroyed(OruVidWidget* widget) {
    // Erases an entry only if the widget is a window; as a part of one, it must be dropped from
    // that window's table.
    _impl->windows.erase(widget);
    for (auto& w : _impl->windows)
        w.second->Forget(widget);
}
