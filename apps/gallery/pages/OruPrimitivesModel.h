// The model of the primitives page: its tiles, in order, and what mutations change: a variant
// number that the drawings follow and the viewer's anti-aliasing of outlines.
#pragma once

#include "OruPrimitivesTile.h"

#include "OruVar.h"
#include "OruViewModel.h"

#include <vector>

class OruPrimitivesModel : public OruViewModel {
    ORU_DECLARE_CLASS(OruPrimitivesModel)
public:
    OruPrimitivesModel();

    int GetTileCount() const { return static_cast<int>(_tiles.size()); }
    // 0-based; null out of range.
    OruPrimitivesTile* GetTile(int index) const;
    OruPrimitivesTile* FindTile(const OruString& name) const;

    unsigned GetVariant() const { return _variant; }
    bool IsAntiAliased() const { return _antiAliased; }

    // A new variant from seed (odd seeds switch anti-aliasing on), then Update().
    void Mutate(unsigned seed);
    void ToggleAntiAliasing();

protected:
    ~OruPrimitivesModel() override = default;

private:
    std::vector<OruVar<OruPrimitivesTile>> _tiles;
    unsigned _variant = 0;
    bool _antiAliased = false;
};
