/*
 * Prints failed checks to stderr and counts them; a null file is shown as a question mark.
 */
#include "OruCheck.h"

#include <cstdio>

namespace {
int failedChecks = 0;
}

void OruReportFailedCheck(const char* file, int line, const char* what) {
    ++failedChecks;
    std::fprintf(stderr, "check failed at %s line %d%s%s\n", file ? file : "?", line,
                 what ? ": " : "", what ? what : "");
}

int OruGetFailedCheckCount() { return failedChecks; }
