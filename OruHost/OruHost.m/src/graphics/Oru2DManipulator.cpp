/*
 * Builds a manipulator around a 2D representation and keeps its two style values.
 */
#include "Oru2DManipulator.h"

ORU_IMPLEMENT_CLASS(Oru2DManipulator, OruManipulator, "OruHost");

Oru2DManipulator::Oru2DManipulator(OruCommand* father, const char* name, Oru2DRep* rep, int style,
                                   int style2)
    : OruManipulator(father, name, rep), _style(style), _style2(style2) {}
