// The viewer event listener of a drawn view: while the pointer acts on the view it hands the
// viewer's wheel and keyboard events to the view. It is added to the viewer at listener position
// 2 by Register() and taken off by Unregister(); Detach() forgets the view for good.
#pragma once

#include "OruViewExport.h"
#include "OruVisuEventListenerAdapter.h"

class OruDrawView;

class ORUVIEW_API OruViewVisuEventListener : public OruVisuEventListenerAdapter {
    ORU_DECLARE_CLASS(OruViewVisuEventListener)
public:
    static constexpr int ListenerPosition = 2;

    explicit OruViewVisuEventListener(OruDrawView* view) : _view(view) {}

    // The view's answer, or 1 (pass the event on) once the view is gone.
    unsigned int KeyboardAction(OruKeybdEvent* event) override;
    unsigned int DeviceAction(OruNotification* event) override;

    void Register();
    void Unregister();
    void Detach();
    bool IsRegistered() const { return _registered != 0; }

protected:
    ~OruViewVisuEventListener() override;

private:
    OruDrawView* _view; // not owned; null once detached
    int _registered = 0;
};
