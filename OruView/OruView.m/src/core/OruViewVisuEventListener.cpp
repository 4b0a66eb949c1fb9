/*
 * Passes keyboard and device events from a viewer to the draw view, and keeps track of whether it
 * is registered with that viewer.
 */
#include "OruViewVisuEventListener.h"
#include "OruDrawView.h"

#include "OruVizViewer.h"

ORU_IMPLEMENT_CLASS(OruViewVisuEventListener, OruVisuEventListenerAdapter, ORUVIEW_FRAMEWORK);

OruViewVisuEventListener::~OruViewVisuEventListener() { Detach(); }

unsigned int OruViewVisuEventListener::KeyboardAction(OruKeybdEvent* event) {
    // Once detached, events are answered with 1 and go no further.
    return _view ? _view->KeyboardAction(event) : 1;
}

unsigned int OruViewVisuEventListener::DeviceAction(OruNotification* event) {
    return _view ? _view->DeviceAction(event) : 1;
}

void OruViewVisuEventListener::Register() {
    OruVizViewer* viewer = _view ? _view->GetViewer() : nullptr;
    if (!viewer || _registered)
        return;
    // The flag is set only on S_OK, so a failed attempt can be repeated.
    if (viewer->AddEventListener(OruIVisuEventListener_var(this), ListenerPosition) == S_OK)
        _registered = 1;
}

void OruViewVisuEventListener::Unregister() {
    OruVizViewer* viewer = _view ? _view->GetViewer() : nullptr;
    if (!viewer || !_registered)
        return;
    viewer->RemoveEventListener(OruIVisuEventListener_var(this));
    _registered = 0;
}

void OruViewVisuEventListener::Detach() {
    // Must precede clearing _view, because Unregister reaches the viewer through it.
    Unregister();
    _view = nullptr;
}
