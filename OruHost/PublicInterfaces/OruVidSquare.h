// A square: a plain coloured rectangle that separates other widgets; it takes no click. Opaque
// black until coloured.
#pragma once

#include "OruVidWidget.h"

class ORUHOST_API OruVidSquare : public OruVidWidget {
    ORU_DECLARE_CLASS(OruVidSquare)
public:
    OruVidSquare(OruCommand* father, const char* name);

    // Channels 0..1.
    void SetColor(float r, float g, float b, float a);
    void GetColor(float& r, float& g, float& b, float& a) const;

protected:
    // With a first colour, set without telling the backend.
    OruVidSquare(OruCommand* father, const char* name, float r, float g, float b, float a);
    ~OruVidSquare() override = default;

private:
    float _color[4] = {0, 0, 0, 1};
};
