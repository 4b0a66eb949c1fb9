// A representation drawn as one shape in model units of its 2D viewpoint: a filled rectangle, or
// only its outline. It has a manipulator and a log of the manipulator's notifications, so a test
// can drive a viewer and see which representation got what.
#pragma once

#include "Oru2DCustomRep.h"
#include "Oru2DManipulator.h"
#include "Oru2DViewpoint.h"
#include "OruManipulatorLog.h"

#include <memory>

class OruTestBox {
public:
    enum Shape { Filled, Outline };

    // Adds the representation to viewpoint; the manipulator lives under father.
    OruTestBox(OruCommand* father, const char* name, Oru2DViewpoint* viewpoint, float xmin,
               float ymin, float xmax, float ymax, Shape shape = Filled);
    ~OruTestBox();

    Oru2DCustomRep* GetRep() const { return _rep; }
    Oru2DManipulator* GetManipulator() const { return _manipulator; }
    OruManipulatorLog& GetLog() const { return *_log; }
    int GetDrawCount() const;

private:
    class Primitive;
    OruVar<Primitive> _primitive;
    Oru2DCustomRep_var _rep;
    Oru2DViewpoint_var _viewpoint;
    OruVar<Oru2DManipulator> _manipulator;
    std::unique_ptr<OruManipulatorLog> _log;
};
