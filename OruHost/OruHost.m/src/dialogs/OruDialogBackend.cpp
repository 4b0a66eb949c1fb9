/*
 * Keeps one process-wide backend pointer, null until Install sets it.
 */
#include "OruDialogBackend.h"

namespace {
OruDialogBackend* g_backend = nullptr;
}

void OruDialogBackend::Install(OruDialogBackend* backend) { g_backend = backend; }
OruDialogBackend* OruDialogBackend::Get() { return g_backend; }
