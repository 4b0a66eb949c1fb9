/*
 * Holds a rectangle whose corners may be given in any order: each axis is sorted into minimum and
 * maximum.
 */
#include "Oru2DViewport.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(Oru2DViewport, OruBaseUnknown, "OruHost");

Oru2DViewport::Oru2DViewport(const OruMathPoint2Df& min, const OruMathPoint2Df& max, int clip)
    : _min(std::min(min.x, max.x), std::min(min.y, max.y)),
      _max(std::max(min.x, max.x), std::max(min.y, max.y)), _clip(clip != 0) {}
