// The manipulator of a 2D representation. The two style words are kept for those who read them;
// every notification of OruManipulator is emitted whatever they hold.
#pragma once

#include "Oru2DRep.h"
#include "OruManipulator.h"

class ORUHOST_API Oru2DManipulator : public OruManipulator {
    ORU_DECLARE_CLASS(Oru2DManipulator)
public:
    Oru2DManipulator(OruCommand* father, const char* name, Oru2DRep* rep, int style, int style2);

    int GetStyle() const { return _style; }
    int GetStyle2() const { return _style2; }

protected:
    ~Oru2DManipulator() override = default;

private:
    int _style, _style2;
};
