/*
 * Fills the selection with _selectionSize fresh empty paths; zero or less adds none.
 */
#include "OruCompassSampleModel.h"

ORU_IMPLEMENT_CLASS(OruCompassSampleModel, OruPLMCompassModel, "OruSamples");

void OruCompassSampleModel::GetSelectionPaths(OruListPtrOruPathElement& paths) {
    for (int i = 0; i < _selectionSize; ++i)
        paths.Append(new OruPathElement());
}
