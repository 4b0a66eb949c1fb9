// The scrolling page's canvas: the grid of its model drawn as labelled cells on a content larger
// than the view, in a scrollable view with both bars. Cells under the pointer and clicked cells
// go to the controller; the selected and pre-selected ones are painted so.
#pragma once

#include "OruScrollableView.h"
#include "OruScrollingGridModel.h"

class OruScrollingCanvas : public OruScrollableView {
    ORU_DECLARE_CLASS(OruScrollingCanvas)
public:
    // One cell, in content pixels.
    static constexpr float CellWidth = 120.0f;
    static constexpr float CellHeight = 32.0f;

    OruScrollingCanvas(OruCommand* father, const char* name);

    HRESULT AnalysePosition(float x, float y, OruBaseUnknown_var& object) override;
    void UpdateState() override;
    void Paint() override;
    void PaintForPick() override;
    OruUnicodeString GetRecordId(const OruBaseUnknown_var& object) override;
    OruBaseUnknown_var GetReplayObject(const OruUnicodeString& id) override;
    OruUnicodeString GetTooltip() override;

protected:
    ~OruScrollingCanvas() override = default;

private:
    OruScrollingGridModel* Grid() const;
    // The item under view-local (x, y), or null.
    OruScrollingGridItem* ItemAt(float x, float y);
};
