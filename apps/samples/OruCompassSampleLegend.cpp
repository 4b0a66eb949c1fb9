/*
 * Holds only the class macro; the methods are inline in the header.
 */
#include "OruCompassSampleLegend.h"

ORU_IMPLEMENT_CLASS(OruCompassSampleLegend, OruIPLMCompassLegend, "OruSamples");
