// A representation of 2D model space with a bounding box (model units, y upwards). The box
// frames its viewpoint (Oru2DViewpoint::Reframe); drawing and picking go by the primitives drawn.
#pragma once

#include "Oru2DBoundingBox.h"
#include "OruRep.h"

class ORUHOST_API Oru2DRep : public OruRep {
    ORU_DECLARE_CLASS(Oru2DRep)
public:
    Oru2DRep() = default;

    void SetBoundingElement(const Oru2DBoundingBox& box) {
        _box = box;
        _hasBox = true;
    }
    // False when no box was set.
    bool GetBoundingElement(Oru2DBoundingBox& box) const {
        box = _box;
        return _hasBox;
    }

protected:
    ~Oru2DRep() override = default;

private:
    Oru2DBoundingBox _box;
    bool _hasBox = false;
};

using Oru2DRep_var = OruVar<Oru2DRep>;
