/*
 * Finds the handler for a recorded event name and runs it on the replayed object. Standard fills
 * the table with four pointer events, each leading to one operation of the view's controller; On
 * can replace or add entries before Run is called.
 */
#include "OruReplayDispatch.h"

#include "OruViewBase.h"

namespace {
using Operation = HRESULT (OruIViewController::*)(const OruBaseUnknown_var&);

// The view is held by reference, so a handler must not outlive it. The controller is fetched at
// each call; without one the handler does nothing.
OruReplayDispatch::Handler ControllerCall(OruViewBase& view, Operation operation) {
    return [&view, operation](const OruBaseUnknown_var& object) {
        if (OruIViewController_var controller = view.GetController())
            (controller.Get()->*operation)(object);
    };
}
} // namespace

OruReplayDispatch OruReplayDispatch::Standard(OruViewBase& view) {
    OruReplayDispatch dispatch;
    dispatch.On("OnClick", Select(view))
        .On("OnDoubleClick", Activate(view))
        .On("OnMoveOver", MoveOver(view))
        .On("OnRightClick", Context(view));
    return dispatch;
}

OruReplayDispatch& OruReplayDispatch::On(const char* event, Handler handler) {
    for (auto& entry : _handlers) {
        if (entry.first == event) {
            entry.second = std::move(handler);
            return *this;
        }
    }
    _handlers.emplace_back(event, std::move(handler));
    return *this;
}

HRESULT OruReplayDispatch::Run(const char* event, const OruBaseUnknown_var& object) const {
    if (!event)
        return E_FAIL;
    for (const auto& entry : _handlers) {
        if (entry.first == event) {
            // The handler's outcome is not reported: S_OK says only that the event name was known.
            entry.second(object);
            return S_OK;
        }
    }
    return E_FAIL;
}

OruReplayDispatch::Handler OruReplayDispatch::Select(OruViewBase& view) {
    return ControllerCall(view, &OruIViewController::OnSelect);
}
OruReplayDispatch::Handler OruReplayDispatch::Activate(OruViewBase& view) {
    return ControllerCall(view, &OruIViewController::OnActivate);
}
OruReplayDispatch::Handler OruReplayDispatch::MoveOver(OruViewBase& view) {
    return ControllerCall(view, &OruIViewController::OnMoveOver);
}
OruReplayDispatch::Handler OruReplayDispatch::Context(OruViewBase& view) {
    return ControllerCall(view, &OruIViewController::OnContext);
}
