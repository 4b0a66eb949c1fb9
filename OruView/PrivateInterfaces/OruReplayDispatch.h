// What replaying a recorded event does on a view: a table from the event's name to its handler.
// The view base fills the controller calls every view replays alike (Standard); a view adds or
// replaces the events it records itself, so no view repeats the dispatch of another.
#pragma once

#include "OruBaseUnknown.h"
#include "OruVar.h"
#include "OruViewExport.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class OruViewBase;

class ORUVIEW_API OruReplayDispatch {
public:
    using Handler = std::function<void(const OruBaseUnknown_var& object)>;

    // The events of the view base: "OnClick" selects, "OnDoubleClick" activates, "OnMoveOver"
    // pre-selects and "OnRightClick" asks for a context, each through the view's controller and
    // nothing without one.
    static OruReplayDispatch Standard(OruViewBase& view);

    // Adds the handler of an event, replacing the one it had.
    OruReplayDispatch& On(const char* event, Handler handler);
    // Runs the event's handler on object: S_OK, or E_FAIL for an event the table does not hold.
    HRESULT Run(const char* event, const OruBaseUnknown_var& object) const;

    // Handlers that call the view's controller, shared by the tables of every view.
    static Handler Select(OruViewBase& view);
    static Handler Activate(OruViewBase& view);
    static Handler MoveOver(OruViewBase& view);
    static Handler Context(OruViewBase& view);

private:
    std::vector<std::pair<std::string, Handler>> _handlers;
};
