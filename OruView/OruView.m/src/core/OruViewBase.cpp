/*
 * Gives views their common state and default behaviour: father-child links, dirty flag, model,
 * controller, focus path, recording and replay. Changes of state call Invalidate, and a later
 * Update rebuilds through UpdateState if the view is visible. Click and move methods look up the
 * object with AnalysePosition, record the event, then call the controller. Replay goes the other
 * way: an event name and id lead back to an object and, through OruReplayDispatch, to the same
 * controller operations. The empty hooks and failing queries are the points for derived views to
 * fill in.
 */
#include "OruViewBase.h"
#include "OruReplayDispatch.h"
#include "OruViewRecorder.h"

#include "OruEnvironment.h"
#include "OruMarshal.h"
#include "OruRecord.h"

#include <cstdio>
#include <mutex>
#include <string>

ORU_IMPLEMENT_CLASS(OruViewBase, OruCommand, ORUVIEW_FRAMEWORK);
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruViewBaseVisibilityNotification, ORUVIEW_FRAMEWORK);
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruViewBaseRecordNotification, ORUVIEW_FRAMEWORK);

namespace {
// Views record and replay themselves only when this is unset; read once per process.
bool StandardRecordRequested() {
    static const bool requested = OruGetEnv("OruViewStandardRecord") != nullptr;
    return requested;
}

// Whether the tree's content overflowed at the last sizing; shared by every tree view.
bool lastOverflow = true;

// Bounds of the old record format's two buffers, terminating NUL included.
constexpr int kOldEventMax = 255;
constexpr int kOldIdMax = 1063;
} // namespace

OruViewBase::OruViewBase(OruCommand* father, const char* name, int style)
    : OruCommand(father, name), _style(style) {
    if (auto* fatherView = dynamic_cast<OruViewBase*>(father))
        MoveToChildrenOf(fatherView);
    // The record level must be known before the first replayed event.
    if (IsReplay())
        OruViewRecorder::Get();
}

OruViewBase::~OruViewBase() {
    if (_focus)
        _focus->Release();
    _focus = nullptr;
    MoveToChildrenOf(nullptr);
    // The registered callback captures this, so a model that outlives the view must not keep it.
    if (_modelCallbackId != 0) {
        OruIViewModel_var model(_model.Get());
        if (model)
            model->UnRegisterUpdateEvent(this, _modelCallbackId);
        _modelCallbackId = 0;
    }
    // Children are not deleted, only unlinked; otherwise their own destructors would reach into
    // this view's freed list.
    for (void* child : _children)
        static_cast<OruViewBase*>(child)->_childOf = nullptr;
    _children.RemoveAll();
}

// Changes both ends of the link together, the father's list and _childOf. A null father just
// detaches.
void OruViewBase::MoveToChildrenOf(OruViewBase* newFather) {
    if (_childOf == newFather)
        return;
    if (_childOf)
        _childOf->_children.RemoveValue(this);
    _childOf = newFather;
    if (_childOf)
        _childOf->_children.Append(this);
}

// Dirty protocol ---------------------------------------------------------------------------------

int OruViewBase::Invalidate() {
    // Only the step from clean to dirty runs CleanupState and returns 1; repeats before the next
    // Update do nothing.
    if (_dirty)
        return 0;
    _dirty = 1;
    CleanupState();
    return 1;
}

void OruViewBase::Update() {
    if (_visibility && _dirty) {
        // Cleared first, so an Invalidate raised inside UpdateState marks the view dirty again
        // instead of being wiped out.
        _dirty = 0;
        UpdateState();
    }
}

// Setters ----------------------------------------------------------------------------------------

void OruViewBase::SetVisibility(int visibility) {
    if (visibility == _visibility)
        return;
    _visibility = visibility;
    Invalidate();
    OnVisibility();
    SendNotification(this, GetVisibilityNotification());
}

void OruViewBase::SetStyle(int style) {
    if (style == _style)
        return;
    _style = style;
    Invalidate();
}

void OruViewBase::SetPosition(int x, int y, int width, int height) {
    // Has to come before the members are set: AdaptLeafSize compares the new width with the old
    // _width.
    if (HasStyle(StyleLeafSizeAdaptation))
        if (LeafSizeTarget* target = GetLeafSizeTarget())
            AdaptLeafSize(*target, width);
    _x = x;
    _y = y;
    _width = width;
    _height = height;
    OnResized();
}

void OruViewBase::AdaptLeafSize(LeafSizeTarget& target, int newWidth) {
    const bool fits = target.ContentFits();
    bool previous;
    // A width of 0 or less marks the first sizing, when lastOverflow says nothing about this view.
    // Here previous equals fits, so fitting content grows the leaf by 1 and overflowing content
    // sets it to 50.
    if (_width <= 0) {
        if (target.GetLeafSize() == 0)
            target.SetLeafSize(50);
        previous = fits;
    } else {
        previous = lastOverflow;
    }
    // Steps by one per call whatever the distance: from width 200 to 220 a leaf of 12 becomes 13,
    // to 180 it becomes 11. At 8 or below it shrinks no further.
    auto followWidth = [&] {
        if (newWidth > _width)
            target.SetLeafSize(target.GetLeafSize() + 1);
        else if (newWidth < _width && target.GetLeafSize() > 8)
            target.SetLeafSize(target.GetLeafSize() - 1);
    };
    // After the first sizing, coming out of an overflow adds 1 and entering one sets 50, whatever
    // the width does; only an unchanged state follows the width.
    if (fits) {
        if (previous)
            target.SetLeafSize(target.GetLeafSize() + 1);
        else
            followWidth();
        lastOverflow = false;
    } else {
        if (previous)
            followWidth();
        else
            target.SetLeafSize(50);
        lastOverflow = true;
    }
    // Called directly, so the dirty flag is untouched, and while the members still hold the old
    // rectangle.
    UpdateState();
    target.UpdateDimensions();
}

HRESULT OruViewBase::SetModel(const OruIViewModel_var& model) {
    if (OruIsSameObject(model.Get(), _model.Get()))
        return S_OK;
    // The old model lets go first, or its later updates would still invalidate this view.
    if (_modelCallbackId != 0) {
        OruIViewModel_var old(_model.Get());
        if (old)
            old->UnRegisterUpdateEvent(this, _modelCallbackId);
        _modelCallbackId = 0;
    }
    _model = model.Get();
    if (model)
        _modelCallbackId = model->RegisterUpdateEvent(
            this,
            [this](const OruCallbackInfo&) {
                Invalidate();
                OnModelUpdate();
            },
            nullptr);
    OnModelChange();
    Invalidate();
    return S_OK;
}

void OruViewBase::SetController(const OruIViewController_var& controller) {
    // Unlike SetModel, this neither calls a hook nor marks the view dirty.
    _controller = controller.Get();
}

HRESULT OruViewBase::SetFocus(OruPathElement* path) {
    if (path == _focus)
        return S_OK;
    if (_focus)
        _focus->Release();
    _focus = path;
    // The view holds a reference of its own, given back at the next change or in the destructor.
    if (_focus)
        _focus->AddRef();
    OnFocusChange();
    Invalidate();
    return S_OK;
}

// Accessors --------------------------------------------------------------------------------------

void OruViewBase::GetPosition(int& x, int& y, int& width, int& height) const {
    x = _x;
    y = _y;
    width = _width;
    height = _height;
}

int OruViewBase::GetHeight() { return _height; }

OruViewBase* OruViewBase::GetChild(int index) const {
    if (index < 0 || index >= _children.Size())
        return nullptr;
    // The list counts from 1: GetChild(0) reads _children[1].
    return static_cast<OruViewBase*>(_children[index + 1]);
}

OruIViewModel_var OruViewBase::GetModel() const { return OruIViewModel_var(_model.Get()); }
OruIViewController_var OruViewBase::GetController() const {
    return OruIViewController_var(_controller.Get());
}

// Default pointer handling -----------------------------------------------------------------------

// A click of some kind on the object under the pointer: recorded as event, then handed to the
// controller's operation; nothing over an empty place or without a controller.
void OruViewBase::ActOnObjectAt(
    float x, float y, const char* event,
    HRESULT (OruIViewController::*operation)(const OruBaseUnknown_var&)) {
    OruIViewController_var controller = GetController();
    if (!controller)
        return;
    OruBaseUnknown_var object;
    if (AnalysePosition(x, y, object) == S_OK && object) {
        // Recorded first, so the id is taken before the controller has acted on the object.
        Record(event, object);
        (controller.Get()->*operation)(object);
    }
}

void OruViewBase::OnClick(float x, float y) {
    ActOnObjectAt(x, y, "OnClick", &OruIViewController::OnSelect);
}

void OruViewBase::OnDoubleClick(float x, float y) {
    ActOnObjectAt(x, y, "OnDoubleClick", &OruIViewController::OnActivate);
}

void OruViewBase::OnRightClick(float x, float y) {
    ActOnObjectAt(x, y, "OnRightClick", &OruIViewController::OnContext);
}

void OruViewBase::OnMoveOver(float x, float y) {
    OruIViewController_var controller = GetController();
    if (!controller)
        return;
    OruBaseUnknown_var object;
    // Unlike the clicks, a successful analysis without an object is passed on, so the controller
    // learns that the pointer is over nothing.
    if (AnalysePosition(x, y, object) == S_OK) {
        Record("OnMoveOver", object);
        controller->OnMoveOver(object);
    }
}

void OruViewBase::OnLeave() {
    OruIViewController_var controller = GetController();
    if (!controller)
        return;
    OruBaseUnknown_var none;
    // Leaving is recorded as a move over nothing, so it replays through the OnMoveOver entry.
    Record("OnMoveOver", none);
    controller->OnMoveOver(none);
}

void OruViewBase::OnRepeatClick(float x, float y) { OnClick(x, y); }

void OruViewBase::OnDrag(float, float, float, float, int) {}
void OruViewBase::OnResized() {}
void OruViewBase::OnFocusChange() {}
void OruViewBase::OnModelChange() {}
void OruViewBase::OnKey(const OruKeybdEvent&) {}
void OruViewBase::OnVisibility() {}
void OruViewBase::OnEndContext() {}
void OruViewBase::UpdateState() {}
void OruViewBase::CleanupState() {}
void OruViewBase::UpdateHightlight(OruBaseUnknown*) {}
void OruViewBase::DrawHighlight() {}
int OruViewBase::IsDrawHighlight(const OruBaseUnknown_var&) { return 0; }

// E_NOTIMPL sends OruDrawViewInput to its fallback: OnKey for a key, a plain 1 for the wheel.
HRESULT OruViewBase::OnKeyboardAction(const OruKeybdEvent&, unsigned&) { return E_NOTIMPL; }
HRESULT OruViewBase::OnDeviceAction(OruNotification*, unsigned&) { return E_NOTIMPL; }
void OruViewBase::OnModelUpdate() {}

HRESULT OruViewBase::AnalysePosition(float, float, OruBaseUnknown_var& object) {
    object = nullptr;
    return E_FAIL;
}

HRESULT OruViewBase::GetMousePosition(float& x, float& y) {
    x = 0;
    y = 0;
    return E_FAIL;
}

// Object paths -----------------------------------------------------------------------------------

OruPathElement* OruViewBase::CreateObjectPath(const OruBaseUnknown_var& object) {
    if (!object)
        return nullptr;
    if (!_focus)
        return new OruPathElement(object.Get());
    // The focus path is copied before the object is added, so that _focus itself stays as it was
    // set.
    auto* path = new OruPathElement(*_focus);
    path->AddChildElement(object.Get());
    return path;
}

OruPathElement* OruViewBase::CreateObjectPath() {
    // A replay does not ask for the live pointer; the object comes from ReplayEvent and serves one
    // call only, after which the path is null until the next event.
    if (IsReplay())
        return CreateObjectPath(TakeReplayObject());
    float x = 0, y = 0;
    if (GetMousePosition(x, y) != S_OK)
        return nullptr;
    OruBaseUnknown_var object;
    if (AnalysePosition(x, y, object) != S_OK || !object)
        return nullptr;
    return CreateObjectPath(object);
}

// Record and replay ------------------------------------------------------------------------------

OruBaseUnknown_var OruViewBase::TakeReplayObject() {
    OruBaseUnknown_var object = _replayObject;
    _replayObject = nullptr;
    return object;
}

bool OruViewBase::IsCapture() const {
    return !StandardRecordRequested() && OruCommand::IsCapture();
}
bool OruViewBase::IsReplay() const { return !StandardRecordRequested() && OruCommand::IsReplay(); }

HRESULT OruViewBase::Record(const char* event, const OruBaseUnknown_var& object) {
    if (!IsCapture())
        return E_FAIL;
    OruViewRecorder* recorder = OruViewRecorder::Get();
    OruUnicodeString id = GetRecordId(object);
    recorder->Record(this, event, id);
    return S_OK;
}

void OruViewBase::ReplayEvent(const OruString& event, const OruUnicodeString& id) {
    _replayObject = GetReplayObject(id);
    std::string idText = id.ToUTF8();
    // An empty id is valid and may replay with a null object, as for a move over nothing. Only a
    // non-empty id that finds no object drops the event.
    if (!id.IsEmpty() && !_replayObject) {
        std::printf("## OruView Record WARNING : Object [%s] not found in event [%s]\n",
                    idText.c_str(), event.c_str());
        return;
    }
    if (Replay(event.c_str(), _replayObject) != S_OK)
        std::printf("## OruView Record WARNING : failure in replay of event [%s] on object [%s]\n",
                    event.c_str(), idText.c_str());
}

HRESULT OruViewBase::Replay(const char* event, const OruBaseUnknown_var& object) {
    return OruReplayDispatch::Standard(*this).Run(event, object);
}

OruUnicodeString OruViewBase::GetRecordId(const OruBaseUnknown_var&) { return OruUnicodeString(); }
OruBaseUnknown_var OruViewBase::GetReplayObject(const OruUnicodeString&) {
    return OruBaseUnknown_var();
}

// The old format: an int count, then (event, id) pairs of counted strings. An entry longer than the
// format's buffers (255 and 1063 bytes) is skipped with a warning; the rest still replays.
int OruViewBase::RestoreState(OruNotification* notification, OruMarshal& marshal) {
    auto* record = dynamic_cast<OruNotificationRecord*>(notification);
    // The answer is 4 for a record that is not this view's and 3 once it is recognised, even if it
    // is empty or cut short.
    if (!record || std::string(record->GetName()) != GetRecordNotification()->GetName())
        return 4;
    static std::once_flag told;
    std::call_once(told, [] { std::printf("## OruView Record INFO : This is an old record\n"); });
    int count = 0;
    if (marshal.GetInt(count) != S_OK || count < 1)
        return 3;
    for (int i = 0; i < count; ++i) {
        std::string event, id;
        const size_t before = marshal.GetPosition();
        HRESULT eventRead = marshal.GetCountedString(event, kOldEventMax);
        // Read even if the event failed, so that both strings have been tried before the entry is
        // skipped.
        HRESULT idRead = marshal.GetCountedString(id, kOldIdMax);
        if (eventRead != S_OK || idRead != S_OK) {
            // An unmoved position means the following entries could not be reached either, so the
            // loop ends instead of warning for each.
            if (marshal.AtEnd() || marshal.GetPosition() == before)
                break; // truncated, or not an entry at all
            std::printf(
                "## OruView Record WARNING : entry %d of an old record is too long, skipped\n",
                i + 1);
            continue;
        }
        // Counted strings may include their NUL: the 8 bytes of OnClick with it become 7, or the
        // name would match no entry in the dispatch.
        if (!event.empty() && event.back() == '\0')
            event.pop_back();
        if (!id.empty() && id.back() == '\0')
            id.pop_back();
        ReplayEvent(OruString(event),
                    OruUnicodeString::BuildFromUTF8(id.c_str(), static_cast<int>(id.size())));
    }
    return 3;
}

OruBaseUnknown* OruViewBase::GetStablePointer(OruBaseUnknown* object) {
    if (!object)
        return nullptr;
    // The id is kept: a tree asks this for each node of every walk and expansion.
    static const OruGUID& baseId = OruBaseUnknown::ClassId();
    OruBaseUnknown* base = nullptr;
    if (object->QueryInterface(baseId, &base) != S_OK || !base)
        return nullptr;
    // The reference from QueryInterface is given back at once: the returned pointer is borrowed
    // and good only as long as something else keeps the object alive.
    base->Release();
    return base;
}

OruNotification* OruViewBase::GetVisibilityNotification() {
    return OruOruViewBaseVisibilityNotification::Shared();
}
OruNotification* OruViewBase::GetRecordNotification() {
    return OruOruViewBaseRecordNotification::Shared();
}
