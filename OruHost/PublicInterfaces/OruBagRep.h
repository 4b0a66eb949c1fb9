// A bag representation: a group of representations placed by a transformation (a uniform scale,
// then a translation) in the coordinates of the bag above it.
#pragma once

#include "OruMathPointf.h"
#include "OruMathVectorf.h"
#include "OruRep.h"

class ORUHOST_API OruBagRep : public OruRep {
    ORU_DECLARE_CLASS(OruBagRep)
public:
    OruBagRep() = default;
    void SetTransformation(const OruMathVectorf& translation, float scale = 1.0f) {
        _translation = translation;
        _scale = scale;
    }
    // The point of the bag's coordinates in the coordinates of its father.
    OruMathPointf Apply(const OruMathPointf& p) const {
        return OruMathPointf(p.x * _scale + _translation.x, p.y * _scale + _translation.y,
                             p.z * _scale + _translation.z);
    }

protected:
    ~OruBagRep() override = default;

private:
    OruMathVectorf _translation;
    float _scale = 1.0f;
};

using OruBagRep_var = OruVar<OruBagRep>;
