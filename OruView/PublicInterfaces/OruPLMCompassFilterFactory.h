// The default filter of a compass model: the frame's component "OruPLMCompassFilterBase", or the
// class named by the environment variable "OruPLMCompass" when that is set.
#pragma once

#include "OruBaseUnknown.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruPLMCompassFilterFactory {
public:
    // A new filter, or null when its class cannot be made. A record made before compasses had a
    // default filter (level of "PLMCompass" below 1) replays without one; a capture records
    // level 1.
    static OruBaseUnknown_var CreateFilter();
};
