/*
 * Keeps one process-wide backend pointer, null until Install; callers must test Get().
 */
#include "OruVidBackend.h"

namespace {
OruVidBackend* g_backend = nullptr;
}

void OruVidBackend::Install(OruVidBackend* backend) { g_backend = backend; }
OruVidBackend* OruVidBackend::Get() { return g_backend; }
