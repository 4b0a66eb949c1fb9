// The seam between the declarative widget toolkit and a windowing backend, as OruDialogBackend is
// for dialogs: widgets keep their state and tell the installed backend what changed; the backend
// builds the real widgets and reports user actions through the widgets' own operations (Click,
// UserScroll, PressButton, ...). Without a backend only the state is kept, and windows shown and
// hidden are written in OruDialogJournal.
#pragma once

#include "OruHostExport.h"

class OruVidTooltipFrame;
class OruVidWidget;

class ORUHOST_API OruVidBackend {
public:
    enum Change { Visibility, Geometry, Content, Text, State };

    virtual ~OruVidBackend() = default;
    virtual void WidgetChanged(OruVidWidget* widget, Change change) = 0;
    // From the widget's destructor; use the pointer as a key only.
    virtual void WidgetDestroyed(OruVidWidget* widget) = 0;
    // The tooltip frame was shown, moved or hidden; read it from the frame.
    virtual void TooltipFrameChanged(const OruVidTooltipFrame& frame) { (void)frame; }

    static void Install(OruVidBackend* backend);
    static OruVidBackend* Get();
};
