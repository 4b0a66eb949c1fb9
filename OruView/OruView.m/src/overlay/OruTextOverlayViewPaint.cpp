// The text overlay's passes: every paint rebuilds and lays out the labels, then draws each one with
// its leader line; the highlight pass draws the selected labels again; the pick pass fills the
// labels' boxes, widened by the command icons on both sides.
#include "OruTextOverlayLayout.h"
#include "OruTextOverlayMeasure.h"
#include "OruTextOverlayView.h"

#include "OruPixelImage.h"

#include <algorithm>
#include <cmath>

namespace {
using Item = OruTextOverlayViewItem;

bool Shown(const Item& item) { return item.placement != Item::Hidden; }

// A line past the end of commandNames counts as unnamed, since that list may be shorter than the
// labels.
bool HasCommandName(const Item& item, int line) {
    return line <= item.commandNames.Size() && !item.commandNames[line].IsEmpty();
}
} // namespace

// Measures one item through a layout built for this call from the view's present size, so nothing
// has to be kept in step when the view is resized.
void OruTextOverlayView::ComputeLabelSize(OruTextOverlayViewItem& item) {
    OruTextOverlayLayout(*_measure, static_cast<float>(GetWidth()), static_cast<float>(GetHeight()))
        .MeasureCentred(item);
}

void OruTextOverlayView::Layout() {
    // Without a font the texts cannot be measured, so the boxes stay as they are.
    if (!_measure->HasFont())
        return;
    OruTextOverlayLayout layout(*_measure, static_cast<float>(GetWidth()),
                                static_cast<float>(GetHeight()));
    layout.Place(layout.Choose(_layout, _items), _items);
}

// The old state is cleaned up before the update, and the boxes are placed before any drawing,
// because DrawLabel draws at whatever box the item holds. The highlight and pick passes do no
// layout of their own: they reuse the items and boxes left by the last paint.
void OruTextOverlayView::Paint() {
    CleanupState();
    UpdateState();
    Layout();
    for (int i = 1; i <= _items.Size(); ++i) {
        Item& item = *_items[i];
        if (!Shown(item))
            continue;
        DrawLabel(item, 0);
        // A centred label has no attach point, so there is nothing to draw a leader line from.
        if (item.placement != Item::Centered)
            DrawArrow(item.attachX, item.attachY, item.anchorX, item.anchorY);
    }
}

void OruTextOverlayView::PaintForHighlight() {
    for (int i = 1; i <= _items.Size(); ++i)
        if (Shown(*_items[i]))
            DrawLabel(*_items[i], 1);
}

void OruTextOverlayView::PaintForPick() {
    for (int i = 1; i <= _items.Size(); ++i) {
        const Item& item = *_items[i];
        if (!Shown(item))
            continue;
        // cw stays 0 for an item without commands, so only its box can be picked. With boxX 50,
        // width 100 and an icon 16 wide, the fill starts at 34 and is 132 wide, ending at 166.
        float cw = 0;
        if (item.hasCommand)
            if (OruPixelImage* icon = _measure->CommandIcon(item, _properties.Size()))
                cw = static_cast<float>(icon->GetWidth());
        FillRect(item.boxX - cw, item.boxY, item.boxWidth + 2 * cw, item.boxHeight);
    }
}

// The ends are floored to whole pixels, then the halo goes down before the line it surrounds. The
// end mark is a 9 by 9 square with a 7 by 7 one on top: for an end at x 10 they start at 6 and 7,
// which leaves a border one pixel wide. Swapping the two fills would hide the inner square.
void OruTextOverlayView::DrawArrow(float x1, float y1, float x2, float y2) {
    const float line[4] = {std::floor(x1), std::floor(y1), std::floor(x2), std::floor(y2)};
    SetGAS(_arrowHaloGas);
    DrawLines(line, 2);
    SetGAS(_labelFillGas);
    FillRect(line[2] - 4, line[3] - 4, 9, 9);
    SetGAS(_labelTextGas);
    DrawLines(line, 2);
    FillRect(line[2] - 3, line[3] - 3, 7, 7);
}

// Draws the label in either pass and stores the line heights that GetOnClick reads, so lineHeights
// must already have an entry for each label line drawn. In the highlight pass an unselected label
// gets neither fill nor text, only its frame.
void OruTextOverlayView::DrawLabel(OruTextOverlayViewItem& item, int highlight) {
    OruBaseUnknown_var object(item.path ? item.path->GetLeaf() : nullptr);
    int selected = 0, preselected = 0;
    if (OruIViewController_var controller = GetController()) {
        selected = controller->IsSelected(object);
        preselected = controller->IsPreSelected(object);
    }
    if (!_measure->HasFont())
        return;
    if (!highlight || selected) {
        SetGAS(selected ? _labelSelectionGas : _labelFillGas);
        FillRect(item.boxX, item.boxY, item.boxWidth, item.boxHeight);
    }
    SetGAS(_labelTextGas);
    const float size = _measure->TextSize();
    const float bottom = item.boxY + item.boxHeight;
    float y = item.boxY;
    for (int k = 1; k <= item.labels.Size(); ++k) {
        OruTextOverlayMeasure::Text text = _measure->MeasureText(item.labels[k]);
        const float w = text.width;
        float h = text.height;
        item.lineHeights[k] = static_cast<int>(h);
        OruPixelImage* icon = k <= item.icons.Size() ? _measure->Icon(item.icons[k]) : nullptr;
        const float iw = icon ? static_cast<float>(icon->GetWidth()) : 0;
        const float ih = icon ? static_cast<float>(icon->GetHeight()) : 0;
        // An icon beside a text sets the line's advance: a text 12 high with an icon 16 high
        // stores 16 as line height and moves on by 18, unless the minimum is larger.
        if (icon && w > 0) {
            item.lineHeights[k] = std::max(static_cast<int>(h), icon->GetHeight());
            h = ih + 2;
        }
        h = std::max(h, _measure->MinLineHeight());
        // The first line is drawn even when it is higher than the box, so a label is not left
        // blank for want of room.
        if (k > 1 && y + h > bottom)
            break; // the line does not fit
        // A line without text draws nothing, not even its icon, and further down it does not
        // advance y either.
        if (w > 0 && (!highlight || selected)) {
            OruPixelImage* command = item.CommandOf(k) ? _measure->CommandIcon(item, k) : nullptr;
            const float cw = command ? static_cast<float>(command->GetWidth()) : 0;
            const float gap = icon ? 9.0f : 3.0f;
            float textX = 0;
            // A label on the left is mirrored: icon at the right edge, command at the left, text
            // ending before the icon. With boxX 0, width 100, an icon 16 wide and a text 40 wide,
            // textX is 35, so the text ends at 75 and the icon starts at 81.
            if (item.placement == Item::Left) {
                if (icon)
                    DrawImage(item.boxX + item.boxWidth - iw - 3, y + (h - ih) / 2, icon, 0.5f);
                if (command)
                    DrawImage(item.boxX + 2, y + 2, command, 0.5f);
                textX = item.boxX + item.boxWidth - iw - gap - w;
            } else {
                if (icon)
                    DrawImage(item.boxX + 3, y + (h - ih) / 2, icon, 0.5f);
                if (command)
                    DrawImage(item.boxX + item.boxWidth - cw - 2, y + 2, command, 0.5f);
                textX = item.boxX + iw + gap;
            }
            // Set after the images and again for each line, since a named command has its own text
            // attributes.
            SetGAS(HasCommandName(item, k) ? _commandTextGas : _labelTextGas);
            DrawTextW(textX, y + (h - size) / 2, text.text, size);
        }
        if (w > 0)
            y += h;
    }
    // Preselection shows in the frame alone, while selection shows in the fill, so both can be
    // seen together.
    if (preselected) {
        SetGAS(_labelSelectionGas);
    } else {
        // Changed on a copy, so the fill attributes used for other labels keep their transparency.
        OruGraphicAttributeSet frame = _labelFillGas;
        if (_look != LookDefault)
            frame.SetTransparencyFlag(0);
        SetGAS(frame);
    }
    DrawRect(item.boxX, item.boxY, item.boxWidth, item.boxHeight);
}
