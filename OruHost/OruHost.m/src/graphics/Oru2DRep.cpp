/*
 * Gives 2D representations their meta-class, derived from that of OruRep.
 */
#include "Oru2DRep.h"

ORU_IMPLEMENT_CLASS(Oru2DRep, OruRep, "OruHost");
