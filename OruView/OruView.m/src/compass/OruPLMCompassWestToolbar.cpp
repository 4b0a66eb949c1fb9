/*
 * Builds the row of tools to the left of the compass from the headers an extension offers, and
 * places and shows them. UpdateToolbar replaces the whole row and then tells the compass, whose
 * west icon depends on whether there are tools. On each layout the compass first has the positions
 * computed from its centre and radius, then has the tools shown according to the animation's
 * progress. The outline of the bar is kept from the last computation for GetGeometry.
 */
#include "OruPLMCompassWestToolbar.h"

#include "OruEnvironment.h"
#include "OruIPLMCompassToolbar.h"
#include "OruPLMCompass.h"
#include "OruPLMCompassWidgetTool.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruPLMCompassWestToolbar, OruBaseUnknown, ORUVIEW_FRAMEWORK);

namespace {
// Tooltips of tools ("Balloons" of "FrameGeneral"): on unless set to 0.
bool BalloonsOn() {
    // A missing repository or setting counts as on; of the stored values only 1 does.
    OruSettingRepository* repository = OruSettingRepository::GetRepository("FrameGeneral");
    return !repository || repository->ReadInt("Balloons", 1) == 1;
}
} // namespace

OruPLMCompassWestToolbar::OruPLMCompassWestToolbar(OruPLMCompass* compass) : _compass(compass) {}

OruPLMCompassWestToolbar::~OruPLMCompassWestToolbar() = default;

// The compass skips the computation for an empty row, so the height is zeroed here; position and
// width keep their last values.
void OruPLMCompassWestToolbar::EmptyToolbar() {
    for (OruPLMCompassWidgetTool* tool : _tools)
        tool->RequestDelayedDestruction();
    _tools.clear();
    _height = 0;
}

// A null list means the extension's own header names. The old row goes first, so without an
// extension the bar ends up empty.
void OruPLMCompassWestToolbar::UpdateToolbar(const OruListValOruUnicodeString* headers) {
    EmptyToolbar();
    OruIPLMCompassToolbar_var extension(this);
    if (extension && _compass) {
        OruListValOruUnicodeString names = headers ? *headers : extension->GetHeaderNames();
        bool balloons = BalloonsOn();
        for (int i = 1; i <= names.Size(); ++i) {
            OruString normal, highlighted, pressed;
            // A header without icons gets no tool, but the numbering goes on: if the second is
            // skipped, the third is still Tool3.
            if (!extension->GetHeaderIcons(names[i], normal, highlighted, pressed))
                continue;
            OruString header = names[i].ConvertToUTF8();
            auto* tool = new OruPLMCompassWidgetTool(_compass, OruString::Format("Tool%d", i),
                                                     header, normal, highlighted, pressed);
            extension->SubscribeToHeader(
                header, tool, [tool](const OruCallbackInfo& info) { tool->CommandHeaderCB(info); });
            if (balloons) {
                OruUnicodeString help = extension->GetHeaderShortHelp(names[i]);
                if (!help.IsEmpty())
                    tool->SetShortHelp(help);
            }
            // Tools start hidden; UpdateToolsVisibility shows them as the bar slides in.
            tool->SetVisibility(0);
            _tools.push_back(tool);
            if (!extension->IsHeaderAvailable(names[i]))
                tool->SetState(OruPLMCompassWidget::Unavailable, true);
        }
    }
    extension = nullptr;
    // Runs after the refill, and also when the row stayed empty, because UpdateModeWest looks at
    // the tool list to choose the icon.
    if (_compass)
        _compass->UpdateModeWest();
}

void OruPLMCompassWestToolbar::GetGeometry(float& x, float& y, float& width, float& height) const {
    x = _x, y = _y, width = _width, height = _height;
}

void OruPLMCompassWestToolbar::ComputeToolbarSizeAndPosition(int cx, int cy, int radius) {
    float base = static_cast<float>(cx - radius), diameter = 2.0f * radius;
    size_t n = _tools.size();
    std::vector<float> widths(n, 0), heights(n, 0);
    float run = -4, H = 0;
    if (n) {
        // The run is the sum of widths and gaps without a gap at the end: two tools 24 wide give
        // -4 + 28 + 28 = 52.
        run = -12 + 8;
        for (size_t i = 0; i < n; ++i) {
            _tools[i]->GetMinSize(_compass, widths[i], heights[i]);
            run += widths[i] + 4;
            H = std::max(H, heights[i]);
        }
        // The cap bears on the common top line and the bar's height; each tool still keeps its own
        // height.
        H = std::min(diameter, H);
    }
    float top = cy - H / 2;
    float offset = -12;
    for (size_t i = 0; i < n; ++i) {
        // With centre x 100, radius 40 and the run of 52, the base is 60 and the tools start at -4
        // and 24. The last one ends at 48, 12 short of the compass's left edge.
        _tools[i]->SetPosition(base - run + offset, top, widths[i], heights[i]);
        offset += widths[i] + 4;
    }
    _height = H + 8;
    _width = (n + 1) * 4 + run;
    _x = base - run - 12;
    _y = top;
}

void OruPLMCompassWestToolbar::UpdateToolsVisibility(int progress) {
    int n = static_cast<int>(_tools.size());
    // k counts from the right, so k = 1 is the last tool, the one next to the compass.
    for (int k = 1; k <= n; ++k)
        _tools[n - k]->SetVisibility(IsToolShown(progress, k, n) ? 1 : 0);
}
