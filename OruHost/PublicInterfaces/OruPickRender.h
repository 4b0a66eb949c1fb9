// The pick pass: carries the picked pixel and tells whether a primitive covers it. Drawn in the
// same order as the redraw, the last representation that covers the pixel is the topmost.
// Coverage (pixels, boundaries included): a polygon contains the pixel or lies within half a
// pixel of it; a polyline passes within the aperture; a text or image box contains it. A clip in
// force must contain it too.
#pragma once

#include "OruRender.h"

class ORUHOST_API OruPickRender : public OruRender {
public:
    OruPickRender(int x, int y, float aperture = 1.5f);

    OruPickRender* AsPickRender() override { return this; }

    void GetPickPixel(int& x, int& y) const {
        x = _x;
        y = _y;
    }
    float GetAperture() const { return _aperture; }

    bool Covers(const OruRenderPrimitive& primitive) const;
    // True when the last primitive drawn covered the pixel.
    bool LastCovered() const { return _lastCovered; }

    // The topmost representation that covered the pixel and its viewpoint (not counted; valid
    // while the pass's objects live), or null.
    OruRep* GetHitRep() const { return _hitRep; }
    OruViewpoint* GetHitViewpoint() const { return _hitViewpoint; }
    int GetHitCount() const { return _hits; }

protected:
    void Emit(const OruRenderPrimitive& primitive) override;

private:
    int _x, _y;
    float _aperture;
    bool _lastCovered = false;
    OruRep* _hitRep = nullptr;
    OruViewpoint* _hitViewpoint = nullptr;
    int _hits = 0;
};
