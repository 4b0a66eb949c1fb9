// Failed checks: a condition the program relies on did not hold. The report goes to standard
// error and is counted, and the program goes on.
#pragma once

#include "OruHostExport.h"

ORUHOST_API void OruReportFailedCheck(const char* file, int line, const char* what = nullptr);
ORUHOST_API int OruGetFailedCheckCount();
