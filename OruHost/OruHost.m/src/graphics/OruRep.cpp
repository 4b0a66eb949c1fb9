/*
 * Supplies a base representation with an empty draw and a manipulator lookup.
 */
#include "OruRep.h"
#include "OruManipulator.h"

ORU_IMPLEMENT_CLASS(OruRep, OruBaseUnknown, "OruHost");

OruManipulator* OruRep::GetManipulator() const { return _manipulator.As<OruManipulator>(); }

void OruRep::Draw(OruRender&) {}
