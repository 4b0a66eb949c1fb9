/*
 * Registers the class with the framework under OruBaseUnknown, without further behaviour.
 */
#include "OruDynamicGP.h"

ORU_IMPLEMENT_CLASS(OruDynamicGP, OruBaseUnknown, "OruHost");
