// The compass samples' model: its selection is one path per box of the scene.
#pragma once

#include "OruPLMCompassModel.h"

class OruCompassSampleModel : public OruPLMCompassModel {
    ORU_DECLARE_CLASS(OruCompassSampleModel)
public:
    explicit OruCompassSampleModel(const OruBaseUnknown_var& filter, int selectionSize = 1)
        : OruPLMCompassModel(filter), _selectionSize(selectionSize) {}
    void SetSelectionSize(int size) { _selectionSize = size; }
    void GetSelectionPaths(OruListPtrOruPathElement& paths) override;

protected:
    ~OruCompassSampleModel() override = default;

private:
    int _selectionSize;
};
