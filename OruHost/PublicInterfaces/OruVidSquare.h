// A square: a plain coloured rectangle that separates other widgets; it takes no click.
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
    ~OruVidSquare() override = default;

private:
    float _color[4] = {0, 0, 0, 1};
};
