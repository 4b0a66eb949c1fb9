// A drawn view that divides its rectangle between its first two child views with a divider that
// the user drags by its handle. A single child gets the whole rectangle; further children are
// ignored. The divider's position is clamped, and the children laid out, at each update.
#pragma once

#include "OruDrawView.h"
#include "OruViewExport.h"

class ORUVIEW_API OruSplitterView : public OruDrawView {
    ORU_DECLARE_CLASS(OruSplitterView)
public:
    // Style bits, tested in this order: a horizontal divider (top and bottom children), a
    // vertical one (left and right). With neither the splitter lays out one child and paints
    // nothing.
    static constexpr int StyleTopBottom = 0x10000;
    static constexpr int StyleLeftRight = 0x20000;

    OruSplitterView(OruCommand* father, const char* name, int style);

    // The divider's offset in pixels from the top (top/bottom) or left (left/right) edge.
    int GetSplitterPosition() const { return static_cast<int>(_splitterPosition); }
    // Clamps the divider and lays the children out.
    void Layout();

    // Always succeeds with the splitter itself, so a click reaches the controller with it.
    HRESULT AnalysePosition(float x, float y, OruBaseUnknown_var& object) override;
    // The pointer's current offset becomes the divider's position; clamped at the next update.
    void OnDrag(float x, float y, float dx, float dy, int phase) override;
    void Paint() override;
    // Only the handle at the divider's end can be grabbed.
    void PaintForPick() override;
    void UpdateState() override;
    // "Splitter.ShortHelp" of the message catalog "OruSplitterView" while the pointer is over it.
    OruUnicodeString GetTooltip() override;

protected:
    ~OruSplitterView() override = default;

private:
    float _splitterPosition = 250.0f;
};

using OruSplitterView_var = OruVar<OruSplitterView>;
