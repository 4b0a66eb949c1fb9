/*
 * Keeps the scroll state of a scrolled widget: position in percent, first steps, quantization and
 * scrollbar side. Program calls go through the setters, which only tell the backend; user
 * scrolling goes through UserScroll, which also notifies listeners.
 */
#include "OruVidLayScrollable.h"
#include "OruNotification.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruVidLayScrollable, OruVidWidget, "OruHost");

OruVidLayScrollable::OruVidLayScrollable(OruCommand* father, const char* name)
    : OruVidWidget(father, name) {}

OruNotification* OruVidLayScrollable::GetScrollActionNotification() {
    return OruGetSharedNotification("OruVidLayScrollableScrollActionNotification");
}

void OruVidLayScrollable::SetScrolledWidget(OruVidWidget* widget) {
    _scrolled = widget;
    Changed(OruVidBackend::Content);
}

OruVidWidget* OruVidLayScrollable::GetScrolledWidget() const {
    return _scrolled.As<OruVidWidget>();
}

void OruVidLayScrollable::SetScrollPercentage(float horizontal, float vertical) {
    // Out-of-range requests land on the nearest end: 120 becomes 100 and -5 becomes 0.
    _h = std::clamp(horizontal, 0.0f, 100.0f);
    _v = std::clamp(vertical, 0.0f, 100.0f);
    Changed(OruVidBackend::State);
}

void OruVidLayScrollable::GetScrollPercentage(float& horizontal, float& vertical) const {
    horizontal = _h;
    vertical = _v;
}

void OruVidLayScrollable::SetFirstStep(int horizontal, int vertical) {
    // Negative steps are raised to 0; there is no upper limit here.
    _firstH = std::max(horizontal, 0);
    _firstV = std::max(vertical, 0);
    Changed(OruVidBackend::State);
}

void OruVidLayScrollable::GetFirstStep(int& horizontal, int& vertical) const {
    horizontal = _firstH;
    vertical = _firstV;
}

void OruVidLayScrollable::SetVerticalScrollbarSide(int side) {
    _side = side;
    Changed(OruVidBackend::Geometry);
}

void OruVidLayScrollable::UserScroll(float horizontal, float vertical) {
    // A listener may drop the widget during the notification, so it is held until the end.
    OruBaseUnknown_var keep(this);
    SetScrollPercentage(horizontal, vertical);
    SendNotification(this, GetScrollActionNotification());
}

void OruVidLayScrollable::UserScroll(float horizontal, float vertical, int firstHorizontal,
                                     int firstVertical) {
    // Written directly and before the call below, so listeners see steps and percentages that
    // belong together and the backend gets one State change instead of two.
    _firstH = std::max(firstHorizontal, 0);
    _firstV = std::max(firstVertical, 0);
    UserScroll(horizontal, vertical);
}

void OruVidLayScrollable::SetQuantization(float horizontal, float vertical) {
    // Negative quanta become 0. The current percentages are not rounded to the new quantum.
    _quantumH = std::max(horizontal, 0.0f);
    _quantumV = std::max(vertical, 0.0f);
    Changed(OruVidBackend::State);
}

void OruVidLayScrollable::GetQuantization(float& horizontal, float& vertical) const {
    horizontal = _quantumH;
    vertical = _quantumV;
}
