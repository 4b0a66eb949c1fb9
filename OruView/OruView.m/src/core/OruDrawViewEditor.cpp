/*
 * Registers the runtime class OruDrawViewEditor with the framework, derived from OruCommand.
 */
#include "OruDrawViewEditor.h"

ORU_IMPLEMENT_CLASS(OruDrawViewEditor, OruCommand, ORUVIEW_FRAMEWORK);
