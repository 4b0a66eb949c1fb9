/*
 * Paints a text report that is put together anew at each paint, from a controller's selection and
 * a canvas's scroll state. Watch stores references to both, and Paint resolves them each time,
 * leaving out the part whose object it cannot get. No copy of the selection or the scroll position
 * is kept between paints.
 */
#include "OruScrollingDetailView.h"
#include "OruScrollingCanvas.h"
#include "OruScrollingGridModel.h"

#include "OruBasicViewController.h"

#include <algorithm>
#include <string>
#include <vector>

ORU_IMPLEMENT_CLASS(OruScrollingDetailView, OruDrawView, "OruGallery");

namespace {
constexpr int kShownNames = 12;
constexpr float kMargin = 10.0f;
} // namespace

OruScrollingDetailView::OruScrollingDetailView(OruCommand* father, const char* name)
    : OruDrawView(father, name) {}

void OruScrollingDetailView::Watch(OruScrollingCanvas* canvas, OruBasicViewController* controller) {
    _canvas = canvas;
    _controller = controller;
    Invalidate();
}

void OruScrollingDetailView::Paint() {
    std::vector<std::string> lines{"Selection"};
    if (auto* controller = _controller.As<OruBasicViewController>()) {
        OruListValOruBaseUnknown_var selection;
        controller->GetSelection(selection);
        std::vector<std::string> names;
        // Selected objects that are not grid items are passed over, so the counts below are of
        // grid items alone.
        for (const OruBaseUnknown_var& object : selection)
            if (auto* item = dynamic_cast<OruScrollingGridItem*>(object.Get()))
                names.push_back(item->GetName());
        // The order is that of text, not of numbers: "Cell 10.1" comes before "Cell 2.1".
        std::sort(names.begin(), names.end()); // the set's own order is its hashing's
        for (int i = 0; i < static_cast<int>(names.size()) && i < kShownNames; ++i)
            lines.push_back("  " + names[static_cast<size_t>(i)]);
        // With 15 names, 12 are listed and the last line says "and 3 more"; with exactly 12 there
        // is no such line.
        if (names.empty())
            lines.push_back("  (nothing)");
        else if (static_cast<int>(names.size()) > kShownNames)
            lines.push_back("  and " + std::to_string(names.size() - kShownNames) + " more");
    }
    if (auto* canvas = _canvas.As<OruScrollingCanvas>()) {
        lines.push_back("");
        // The casts drop the fraction, so a scroll of 16.7 is shown as 16.
        lines.push_back("Scrolled to " + std::to_string(static_cast<int>(canvas->GetScrollX())) +
                        ", " + std::to_string(static_cast<int>(canvas->GetScrollY())));
        lines.push_back("of " + std::to_string(static_cast<int>(canvas->GetVirtualWidth())) +
                        " x " + std::to_string(static_cast<int>(canvas->GetVirtualHeight())));
    }
    SetGAS(TextGas());
    const float lineHeight = GetTextSize() * 1.4f;
    for (size_t i = 0; i < lines.size(); ++i)
        DrawTextW(kMargin, kMargin + i * lineHeight, OruUnicodeString(lines[i].c_str()));
}

void OruScrollingDetailView::PaintForPick() {
    FillRect(0, 0, static_cast<float>(GetWidth()), static_cast<float>(GetHeight()));
}
