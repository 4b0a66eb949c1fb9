/*
 * A drawn view holding named rectangles, which notes the events it receives as text. Painting,
 * picking and highlighting each run a test's own function if one is set, and otherwise work from
 * the rectangles or the view's area. AnalysePosition maps a point to an object and also serves the
 * tooltip, while names act as the ids for record and replay.
 */
#include "OruTestDrawView.h"

#include "OruKeybdEvent.h"
#include "OruVizViewer.h"
#include "OruWheelEvent.h"

#include <cmath>
#include <sstream>

namespace {
std::string Number(float v) {
    std::ostringstream out;
    // Whole values go through long because a stream would print 1000000.0f as "1e+06".
    if (v == std::floor(v))
        out << static_cast<long>(v);
    else
        out << v;
    return out.str();
}
} // namespace

std::string OruTestPoint(float x, float y) { return Number(x) + " " + Number(y); }

OruTestDrawView::OruTestDrawView(OruCommand* father, const char* name, int style)
    : OruDrawView(father, name, style) {}

OruTestObject* OruTestDrawView::AddObject(const char* name, float x, float y, float w, float h) {
    _items.push_back(Item{OruAdopt(new OruTestObject(name)), x, y, w, h});
    Invalidate();
    // The item keeps the reference, so the caller gets a plain pointer that it must not release.
    return _items.back().object;
}

OruTestObject* OruTestDrawView::GetObject(const char* name) const {
    // With duplicate names the first one added is returned.
    for (const Item& item : _items)
        if (item.object->Name() == name)
            return item.object;
    return nullptr;
}

HRESULT OruTestDrawView::AnalysePosition(float x, float y, OruBaseUnknown_var& object) {
    // There are three outcomes: outside the view fails, the empty background succeeds with a null
    // object, and a hit succeeds with the object. Callers must therefore check both the result and
    // the object.
    object = nullptr;
    if (x < 0 || y < 0 || x > GetWidth() || y > GetHeight())
        return E_FAIL;
    // The loop does not stop at a hit, so the last item added wins where items overlap, matching
    // the paint order. An item at x 10 with width 40 covers 10 up to, but not including, 50.
    for (const Item& item : _items)
        if (x >= item.x && x < item.x + item.w && y >= item.y && y < item.y + item.h)
            object = item.object.Get();
    return S_OK;
}

void OruTestDrawView::Paint() {
    ++paints;
    if (paint) {
        paint(*this);
        return;
    }
    for (const Item& item : _items)
        DrawLabel(OruUnicodeString(item.object->Name().c_str()), OruUnicodeString(), 0,
                  GetController() && GetController()->IsSelected(item.object.Get()), 0, item.x,
                  item.y, item.w, item.h);
}

void OruTestDrawView::PaintForPick() {
    ++picks;
    if (paintForPick) {
        paintForPick(*this);
        return;
    }
    // The whole area is filled, so the background between items can be picked as well.
    FillRect(0, 0, static_cast<float>(GetWidth()), static_cast<float>(GetHeight()));
}

void OruTestDrawView::PaintForHighlight() {
    if (paintForHighlight) {
        paintForHighlight(*this);
        return;
    }
    // The list holds the names from the latest default highlight pass; a paintForHighlight
    // function returns earlier and leaves it as it was.
    highlighted.clear();
    for (const Item& item : _items)
        if (IsDrawHighlight(OruBaseUnknown_var(item.object.Get()))) {
            highlighted.push_back(item.object->Name());
            DrawLabel(OruUnicodeString(item.object->Name().c_str()), OruUnicodeString(), 1, 1, 0,
                      item.x, item.y, item.w, item.h);
        }
}

OruUnicodeString OruTestDrawView::GetTooltip() {
    float x = 0, y = 0;
    OruBaseUnknown_var object;
    if (GetMousePosition(x, y) != S_OK || AnalysePosition(x, y, object) != S_OK || !object)
        return OruUnicodeString();
    return OruUnicodeString(OruTestName(object.Get()).c_str());
}

OruUnicodeString OruTestDrawView::GetRecordId(const OruBaseUnknown_var& object) {
    return object ? OruUnicodeString(OruTestName(object.Get()).c_str()) : OruUnicodeString();
}

OruBaseUnknown_var OruTestDrawView::GetReplayObject(const OruUnicodeString& id) {
    // This reverses GetRecordId, so objects need distinct names to replay correctly; an unknown id
    // gives null.
    return OruBaseUnknown_var(GetObject(id.ToUTF8().c_str()));
}

void OruTestDrawView::OnClick(float x, float y) {
    // The note comes before the base class's handling, so it precedes whatever that handling sets
    // off.
    Note("click " + OruTestPoint(x, y));
    OruDrawView::OnClick(x, y);
}

void OruTestDrawView::OnDoubleClick(float x, float y) {
    Note("double " + OruTestPoint(x, y));
    OruDrawView::OnDoubleClick(x, y);
}

void OruTestDrawView::OnRightClick(float x, float y) {
    Note("right " + OruTestPoint(x, y));
    OruDrawView::OnRightClick(x, y);
}

void OruTestDrawView::OnDrag(float x, float y, float dx, float dy, int phase) {
    // The drag is noted without calling the base class, unlike the clicks and moves.
    Note("drag " + OruTestPoint(x, y) + " " + OruTestPoint(dx, dy) + " " + std::to_string(phase));
}

void OruTestDrawView::OnMoveOver(float x, float y) {
    Note("move " + OruTestPoint(x, y));
    OruDrawView::OnMoveOver(x, y);
}

void OruTestDrawView::OnLeave() {
    Note("leave");
    OruDrawView::OnLeave();
}

void OruTestDrawView::OnRepeatClick(float x, float y) { Note("repeat " + OruTestPoint(x, y)); }
void OruTestDrawView::OnEndContext() { Note("end context"); }

HRESULT OruTestDrawView::OnDeviceAction(OruNotification* notification, unsigned& handled) {
    auto* wheel = dynamic_cast<OruWheelEvent*>(notification);
    Note("wheel " + Number(wheel ? wheel->GetDelta() : 0));
    // The wheel is noted even when the view declines it, so a test can see that it was offered.
    if (!consumesWheel)
        return E_NOTIMPL;
    handled = 0;
    return S_OK;
}

void OruTestDrawView::OnKey(const OruKeybdEvent& event) {
    Note("key " + std::to_string(event.GetKeyCode()) + (event.IsPress() ? " press" : " release"));
}

void OruTestDrawView::UpdateState() { ++updates; }

void OruTestDrawView::SetViewer(OruVizViewer* viewer) {
    // The argument may be null, which is noted as "viewer -".
    Note(std::string("viewer ") + (viewer ? viewer->GetName().c_str() : "-"));
    OruDrawView::SetViewer(viewer);
}
