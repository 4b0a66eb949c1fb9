// A representation: something a viewpoint draws. Visible by default. A manipulator attached to it
// (Oru2DManipulator) receives the pointer events that the pick pass routes to it.
#pragma once

#include "OruBaseUnknown.h"
#include "OruBaseUnknown_WR.h"
#include "OruHostExport.h"
#include "OruVar.h"

class OruManipulator;
class OruRender;

class ORUHOST_API OruRep : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruRep)
public:
    OruRep() = default;

    void SetVisibility(int visible) { _visible = visible != 0; }
    int GetVisibility() const { return _visible ? 1 : 0; }

    // The manipulator attached to the representation (not counted), or null.
    OruManipulator* GetManipulator() const;

    // Called by the redraw and pick passes; nothing here.
    virtual void Draw(OruRender& render);

protected:
    ~OruRep() override = default;

private:
    friend class OruManipulator;
    OruBaseUnknown_WR _manipulator;
    bool _visible = true;
};

using OruRep_var = OruVar<OruRep>;
