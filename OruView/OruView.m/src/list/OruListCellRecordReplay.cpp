/*
 * Registers OruListCellRecordReplay with the framework as a component based on OruBaseUnknown.
 */
#include "OruListCellRecordReplay.h"

#include "OruEnvironment.h"

ORU_IMPLEMENT_CLASS(OruListCellRecordReplay, OruBaseUnknown, ORUVIEW_FRAMEWORK);
ORU_DECLARE_COMPONENT(OruListCellRecordReplay);
