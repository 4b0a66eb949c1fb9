#include "OruViewExport.h"

// The library's presence in the process; the classes register themselves at load.
extern "C" ORUVIEW_API const char* OruViewFrameworkName() { return ORUVIEW_FRAMEWORK; }
