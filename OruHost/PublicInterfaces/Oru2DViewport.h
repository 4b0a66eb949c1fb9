// A rectangle of a 2D viewpoint's model space (y upwards) that a render clips its drawing to.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruMathPoint2Df.h"
#include "OruVar.h"

class ORUHOST_API Oru2DViewport : public OruBaseUnknown {
    ORU_DECLARE_CLASS(Oru2DViewport)
public:
    // The corners may come in any order; the viewport keeps min and max of each coordinate.
    Oru2DViewport(const OruMathPoint2Df& min, const OruMathPoint2Df& max, int clip);

    const OruMathPoint2Df& GetMin() const { return _min; }
    const OruMathPoint2Df& GetMax() const { return _max; }
    int IsClipping() const { return _clip ? 1 : 0; }

protected:
    ~Oru2DViewport() override = default;

private:
    OruMathPoint2Df _min, _max;
    bool _clip;
};

using Oru2DViewport_var = OruVar<Oru2DViewport>;
