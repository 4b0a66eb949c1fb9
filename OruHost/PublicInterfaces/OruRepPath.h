// A path of representations from the top of a scene to a leaf; the bags along it carry the
// transformations that place the leaf in model space. Not counted: the scene owns the reps.
#pragma once

#include "OruHostExport.h"

#include <vector>

class OruRep;

class ORUHOST_API OruRepPath {
public:
    OruRepPath() = default;
    explicit OruRepPath(std::vector<OruRep*> reps) : _reps(std::move(reps)) {}
    void Append(OruRep* rep) { _reps.push_back(rep); }
    int GetSize() const { return static_cast<int>(_reps.size()); }
    // 0-based from the top; null outside.
    OruRep* GetItem(int index) const {
        return index >= 0 && index < GetSize() ? _reps[static_cast<size_t>(index)] : nullptr;
    }

private:
    std::vector<OruRep*> _reps;
};
