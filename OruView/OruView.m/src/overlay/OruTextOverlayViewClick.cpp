// A click on a label line that carries a command launches the model's command for that line; any
// other click selects the labelled object, as every view does.
#include "OruTextOverlayMeasure.h"
#include "OruTextOverlayView.h"

#include "OruITextOverlayViewModel3.h"
#include "OruITextOverlayViewModel4.h"
#include "OruPixelImage.h"

#include <algorithm>

namespace {
using Item = OruTextOverlayViewItem;
} // namespace

// Labels are only tested when the model answers one of the two command interfaces. S_OK from
// GetOnClick means the launch has already been made, so selection is skipped for that click.
void OruTextOverlayView::OnClick(float x, float y) {
    OruIViewModel_var model = GetModel();
    if (OruITextOverlayViewModel4_var(model.Get()) || OruITextOverlayViewModel3_var(model.Get())) {
        OruBaseUnknown_var object;
        OruString property;
        OruUnicodeString commandName;
        if (GetOnClick(x, y, object, property, commandName) == S_OK)
            return;
    }
    OruDrawView::OnClick(x, y);
}

// Asking through this form still launches the command; it only drops the command name that the
// longer form finds.
HRESULT OruTextOverlayView::GetOnClick(float x, float y, OruBaseUnknown_var& object,
                                       OruString& property) {
    OruUnicodeString commandName;
    return GetOnClick(x, y, object, property, commandName);
}

// Lists count from 1, and the first item in list order with a command under the point wins. A
// label hit beside its commands does not end the search, so a later label overlapping it can still
// answer. DrawLabel refreshes the line heights read here.
HRESULT OruTextOverlayView::GetOnClick(float x, float y, OruBaseUnknown_var& object,
                                       OruString& property, OruUnicodeString& commandName) {
    const float minLine = _measure->MinLineHeight();
    for (int i = 1; i <= _items.Size(); ++i) {
        Item& item = *_items[i];
        OruPixelImage* last = _measure->CommandIcon(item, _properties.Size());
        const float cw = last ? static_cast<float>(last->GetWidth()) : 0;
        // For an item with commands this is the area PaintForPick fills: boxX 50, width 100 and an
        // icon 16 wide accept x between 34 and 166, both ends excluded.
        if (!(item.boxX - cw < x && x < item.boxX + item.boxWidth + cw && item.boxY < y &&
              y < item.boxY + item.boxHeight))
            continue;
        bool hit = false;
        float y0 = item.boxY, step = 0;
        const int lines = std::min(_properties.Size(), item.lineHeights.Size());
        for (int k = 1; k <= lines && !hit; ++k) {
            const int lineHeight = item.lineHeights[k];
            // A line of height 0 takes no room, so y0 stays put for the next one.
            if (lineHeight == 0)
                continue;
            const bool named = k <= item.commandNames.Size() && !item.commandNames[k].IsEmpty();
            // The first two pixels of a line do not answer: y0 100 and height 16 accept y from 102
            // to 116.
            if (y >= y0 + 2 && y <= y0 + lineHeight) {
                // A named command answers across the whole line, an unnamed one only on the side
                // where its icon is drawn. Without an icon cw is 0 and that strip is empty.
                if (named) {
                    hit = true;
                    commandName = item.commandNames[k];
                } else if (k <= item.commands.Size() && item.commands[k] == 1) {
                    hit = item.placement == Item::Left ? item.boxX <= x && x < item.boxX + cw
                                                       : item.boxX + item.boxWidth - cw < x;
                }
                if (hit)
                    property = _properties[k];
            }
            // The height of a line for hit testing: its command icon's, else the last one found.
            if (named)
                if (OruPixelImage* icon = _measure->Icon(item.commandNames[k]))
                    step = static_cast<float>(icon->GetHeight() + 2);
            // An icon 16 high gives step 18, so with a minimum of 14 the next line starts 18
            // lower.
            y0 += std::max(step, minLine);
        }
        if (!hit)
            continue;
        object = item.object;
        // A centred label has no attach point: its command starts at the label's centre.
        float launchX = item.attachX, launchY = item.attachY;
        if (item.placement == Item::Centered) {
            launchX = item.boxX + item.boxWidth / 2;
            launchY = item.boxY + item.boxHeight / 2;
        }
        // The model gets a copy of the path, or an empty path when the item has none, so the
        // item's own path is not handed out.
        auto path = OruAdopt(item.path ? new OruPathElement(*item.path) : new OruPathElement());
        OruIViewModel_var model = GetModel();
        // Interface 4 is tried first because its launch is the one that takes the command name.
        if (OruITextOverlayViewModel4_var v4 = OruITextOverlayViewModel4_var(model.Get()))
            v4->LaunchCommand(object, property, *path, launchX, launchY, commandName);
        else if (OruITextOverlayViewModel3_var v3 = OruITextOverlayViewModel3_var(model.Get()))
            v3->LaunchCommand(object, property, *path, launchX, launchY);
        return S_OK;
    }
    // On a miss the outputs are cleared, so a caller does not go on with values from an earlier
    // call.
    object = nullptr;
    property = OruString();
    commandName = OruUnicodeString();
    return E_FAIL;
}
