/*
 * Registers the event listener interface under its fixed identifier.
 */
#include "OruIVisuEventListener.h"

ORU_IMPLEMENT_INTERFACE(OruIVisuEventListener, OruBaseUnknown, "OruHost",
                        "5B0C3E41-7A2D-4F06-9C1B-2E8D4A6F7B13");
