// The list view's passes: rows, headers and row headers for the paint pass, the selected cells
// for the highlight pass, the list's area for the pick pass; and the tooltip of a cell.
#include "OruListCellLayout.h"
#include "OruListView.h"
#include "OruListViewColors.h"
#include "OruListViewLayout.h"
#include "OruListViewLooks.h"

#include "OruGetStaticIcon.h"
#include "OruICellSelectionController.h"
#include "OruIListColorModel.h"
#include "OruIListViewModel.h"

#include "OruPixelImage.h"
#include "OruVidWidget.h"
#include "OruVizViewer.h"

#include <algorithm>
#include <optional>

namespace {
using Rgba = OruListViewColors::Rgba;

// The cell's background and text colours as the model gives them; false when neither of its two
// questions is answered.
bool ModelColour(const OruIListColorModel_var& colors, bool background, int style,
                 const OruBaseUnknown_var& object, const OruString& column, Rgba& out) {
    // The style is asked first and the cell second, so an answer for the single cell replaces the
    // one for its style. The alpha stays at 255 unless the model changes it.
    int r = 0, g = 0, b = 0, a = 255;
    bool answered = false;
    if ((background ? colors->GetStyleBackgroundColor(style, r, g, b, a)
                    : colors->GetStyleTextColor(style, r, g, b, a)) >= 0) {
        answered = true;
        out = {r, g, b, a};
    }
    if ((background ? colors->GetCellBackgroundColor(object, column, r, g, b, a)
                    : colors->GetCellTextColor(object, column, r, g, b, a)) >= 0) {
        answered = true;
        out = {r, g, b, a};
    }
    return answered;
}

// Looks the pass's interfaces up for its duration; gives back what was there before.
class PassInterfacesScope {
public:
    // The old interfaces are copied in the initialiser list, before the body overwrites them.
    // Either looked-up interface may be null: without colors the cells take their style's colours,
    // and without cells the selection goes by whole rows.
    PassInterfacesScope(OruListViewLooks& looks, const OruIListViewModel_var& model,
                        const OruIViewController_var& controller)
        : _looks(looks), _saved(looks.pass), _wasInPass(looks.inPass) {
        _looks.pass.model = model;
        _looks.pass.colors = OruIListColorModel_var(model.Get());
        _looks.pass.controller = controller;
        _looks.pass.cells = OruICellSelectionController_var(controller.Get());
        _looks.inPass = true;
    }
    // Putting the earlier state back, rather than clearing it, lets scopes nest. It runs on early
    // returns too, which Paint and DrawItem rely on.
    ~PassInterfacesScope() {
        _looks.pass = _saved;
        _looks.inPass = _wasInPass;
    }
    PassInterfacesScope(const PassInterfacesScope&) = delete;
    PassInterfacesScope& operator=(const PassInterfacesScope&) = delete;

private:
    OruListViewLooks& _looks;
    const OruListViewPassInterfaces _saved;
    const bool _wasInPass;
};

// The set is taken by value, so the shared one in the looks keeps its colour for the next cell.
OruGraphicAttributeSet WithOwnColour(OruGraphicAttributeSet gas, const Rgba& c) {
    gas.SetColor(c.r, c.g, c.b, c.a);
    gas.SetAttributeByte(OruGraphicAttributeSet::OwnColor);
    return gas;
}
} // namespace

bool OruListView::GetUnderColor(float& r, float& g, float& b) const {
    OruVizViewer* viewer = GetViewer();
    if (!viewer)
        return false;
    // Inside an adaptor or a container the list lies on a widget, so the nearest enclosing widget
    // that answers gives the colour. If none does, the viewer's background is used.
    if (GetVIDAdaptorFlag() || GetViewContainer()) {
        for (OruCommand* f = GetFather(); f; f = f->GetFather())
            if (auto* widget = dynamic_cast<OruVidWidget*>(f))
                if (widget->GetPaletteColor(1, r, g, b) == S_OK)
                    return true;
    }
    viewer->GetBackgroundColor(r, g, b);
    return true;
}

// Paint pass -------------------------------------------------------------------------------------

void OruListView::Paint() {
    // Stops a Paint entered again from one of the calls below. The flag is cleared by hand, so
    // each return after this point has to reset it.
    if (_paintInProgress)
        return;
    _paintInProgress = true;
    Update();
    // Has to come before any drawing, since the rows and headers take their attributes from
    // _looks.
    _looks->Reset(*this, HasPointerInside());
    const PassInterfacesScope scope(*_looks, ListModel(), GetController());
    float y = _layout->metrics.headerHeight;
    // DrawHeaders shifts its top by the same scroll offset, which keeps rows and headers together.
    if (_inAdaptor)
        y += GetScrollY();
    const int firstRow = GetFirstRow();
    for (int position : _shown.lines) {
        // The row number counts from the start of the list, so the stripes move with the rows
        // while scrolling. Only the drawn y is cut to whole pixels, not the sum: from 24 with
        // rowHeight 20.5 the lines start at 24, 44 and 65.
        DrawItem(static_cast<int>(y), _shown.objects[position], 0, firstRow + position);
        y += _layout->metrics.rowHeight;
    }
    // PaintForPick makes the same test, so an empty list without headers cannot be picked either;
    // the two must stay alike.
    if (_shown.objects.IsEmpty() && !HasStyle(StyleHeadersWhenEmpty)) {
        _paintInProgress = false;
        return;
    }
    // After the rows, so that the headers cover rows scrolled under them.
    if (!HasStyle(StyleNoHeader))
        DrawHeaders();
    _paintInProgress = false;
}

void OruListView::SetContrastText(const OruGraphicAttributeSet& base, int r, int g, int b, int a) {
    SetGAS(WithOwnColour(base, {r, g, b, a}));
}

void OruListView::DrawHeaderRect(float x, float y, float w, float h) {
    // The fill goes first, or it would cover the frame.
    SetGAS(_looks->headerFill);
    FillRect(x, y, w, h);
    SetGAS(_looks->headerFrame);
    DrawRect(x, y, w, h);
}

void OruListView::DrawHeaders() {
    if (!_columnModel)
        return;
    const OruListViewMetrics& m = _layout->metrics;
    const float top = _inAdaptor ? GetScrollY() : 0;
    OruString sortColumn;
    int direction = 0;
    _columnModel->GetSortDefinition(sortColumn, direction);
    const OruListViewLooks& looks = *_looks;
    const Rgba title = OruListViewColors::ContrastText(looks.underR, looks.underG, looks.underB);
    for (const OruListViewLayout::Placed& p : looks.placed) {
        // The names are read from index 1 while columns count from 0, which is why this test fits
        // the access below: with 3 names, columns 0 to 2 read names 1 to 3.
        if (p.column >= looks.names.Size())
            break;
        const OruString& column = looks.names[p.column + 1];
        float x = p.x;
        DrawHeaderRect(x + 1, top + 1, p.w - 2, m.headerHeight - 2);
        if (looks.hasUnder)
            SetContrastText(_looks->contrastText, title.r, title.g, title.b, title.a);
        else
            SetGAS(_looks->contrastText);
        const bool sorted = column == sortColumn;
        // 16 pixels are kept free beside the title, and a sorted column also gives up room for its
        // arrow. With a width of 120 and rowHeight 20 the limit is 104, or 80 when sorted.
        float limit = p.w - 16;
        if (sorted)
            limit -= m.rowHeight + 4;
        OruUnicodeString iconName;
        if (GetIconHeaders(column, iconName) == S_OK) {
            if (OruPixelImage* icon =
                    OruGetStaticIcon(iconName, static_cast<int>(m.iconSize), GetViewerDensity())) {
                DrawImage(x + 2, top + 1 + (m.rowHeight - icon->GetHeight()) / 2, icon, 0.5f);
                // Moves both the title and the sort arrow to the right of the icon.
                x += icon->GetWidth();
            }
        }
        const OruUnicodeString text = _columnModel->GetColumnTitle(column);
        DrawTextW(x + 8, top + 3, CropString(text, ListFontIndex(), limit), TitleSize());
        if (sorted) {
            // The width is measured on the uncropped title, so it is capped at the limit to keep
            // the arrow next to the cropped one. A title of 200 with limit 80 puts the arrow at x
            // + 87.
            float tw = std::min(
                static_cast<float>(static_cast<int>(GetTextWidth(text, TitleSize()))), limit);
            DrawArrow(x + tw + 7, top + (m.headerHeight - m.rowHeight) / 2, m.rowHeight,
                      direction == 1 ? 2 : 3);
        }
    }
    const float xe = _layout->EndOfColumns();
    // Fills the gap between the last column and the right edge. With columns ending at 300 in a
    // width of 400, the box runs from 301 to 399.
    if (HasStyle(StyleHeaderToRightEdge) && GetWidth() > xe)
        DrawHeaderRect(xe + 1, top + 1, GetWidth() - xe - 2, m.headerHeight - 2);
    if (_rowHeadersEnabled) {
        // Line -1 is the corner box in the header. These boxes come last so that they cover cells
        // and titles scrolled under them.
        for (int line = -1; line < _shown.visibleRowCount; ++line) {
            float bx = 0, by = 0, bw = 0, bh = 0;
            _layout->RowHeaderBox(line, bx, by, bw, bh);
            DrawHeaderRect(bx, by, bw, bh);
        }
    }
}

// One row ----------------------------------------------------------------------------------------

void OruListView::DrawItem(int y, const OruBaseUnknown_var& object, int highlightPass, int row) {
    std::optional<PassInterfacesScope> own; // when called outside a pass
    if (!_looks->inPass)
        own.emplace(*_looks, ListModel(), GetController());
    const OruListViewPassInterfaces& pass = _looks->pass;
    const OruIViewController_var& controller = pass.controller;
    if (!_columnModel || !pass.model || !controller)
        return;
    const OruICellSelectionController_var& cells = pass.cells;
    bool selected = false, preSelected = false;
    // Without a cell controller the selection belongs to the whole row, so it is asked once here
    // and shared by its cells. The identity is tried as well, in case the controller knows the
    // object by that; the null test guards the call on it.
    if (!cells) {
        selected = controller->IsSelected(object) ||
                   (object && controller->IsSelected(OruBaseUnknown_var(object->GetIdentity())));
        preSelected = controller->IsPreSelected(object) != 0;
    }
    const bool rowSelected = cells && GetLowlight() && controller->IsSelected(object);
    for (const OruListViewLayout::Placed& p : _looks->placed) {
        if (p.column >= _looks->names.Size())
            break;
        const OruString& column = _looks->names[p.column + 1];
        bool lowlit = false;
        if (cells) {
            selected = cells->IsSelected(object, column) != 0;
            preSelected = cells->IsPreSelected(object, column) != 0;
            // A selected cell thus marks its column too. DrawCell tests the selection before this
            // flag, so a selected cell keeps its own look.
            lowlit = rowSelected || cells->ACellIsSelectedInTheColumn(column);
        }
        DrawCell(pass, object, column, row, p.x, static_cast<float>(y), p.w, highlightPass,
                 selected, preSelected, lowlit);
    }
}

void OruListView::DrawCell(const OruListViewPassInterfaces& pass, const OruBaseUnknown_var& object,
                           const OruString& column, int row, float x, float y, float w,
                           int highlightPass, bool selected, bool preSelected, bool lowlit) {
    const OruIListViewModel_var& model = pass.model;
    const OruListViewMetrics& m = _layout->metrics;
    const OruListViewLooks& looks = *_looks;
    OruListCellLayout cell;
    cell.metrics = m;
    cell.x = x;
    cell.y = y;
    cell.w = w;
    // In the highlight pass an unselected cell gets no background, icon or text, only the frame
    // further down.
    if (!highlightPass || selected) {
        const int style = model->GetStyle(object, column);
        cell.style = style;
        const OruIListColorModel_var& colors = pass.colors;
        const bool under = looks.hasUnder;
        const float ur = looks.underR, ug = looks.underG, ub = looks.underB;

        // Background.
        if (selected) {
            SetGAS(looks.Selection());
        } else if (lowlit) {
            // The order of these branches is the priority: selection, lowlight, stripes, then the
            // cell's own colour. That last one is adjusted to the colour under the list, so
            // stripes are used when it is unknown or the style has no colour bits.
            SetGAS(looks.lowlight);
        } else if (!under || !(style & OruListViewColors::ColourBits)) {
            SetGAS(row % 2 == 1 ? looks.oddRow : looks.evenRow);
        } else {
            const bool lighten = OruListViewColors::Lightens(style, ur, ug, ub);
            Rgba c;
            // The model's colour goes first; the style's own colour is the fallback when there is
            // no colour model or it answers neither question.
            if (colors && ModelColour(colors, true, style, object, column, c))
                c = OruListViewColors::ModelBackground(c.r, c.g, c.b, c.a, lighten);
            else
                c = OruListViewColors::StyleBackground(style, lighten);
            SetGAS(WithOwnColour(looks.oddRow, c));
        }
        const OruListCellLayout::Box background = cell.Background();
        FillRect(background.x, background.y, background.w, background.h);

        // Text colour.
        Rgba c;
        if (selected || lowlit) {
            int r = 0, g = 0, b = 0, a = 255;
            // A column may have its own text colour for marked cells; otherwise the plain cell
            // text is used, and the model's text colour is not asked.
            if (GetCellSelectedColor(column, &r, &g, &b, &a) == S_OK)
                SetGAS(WithOwnColour(looks.cellText, OruListViewColors::ModelText(r, g, b, a)));
            else
                SetGAS(looks.cellText);
        } else if (colors && ModelColour(colors, false, style, object, column, c)) {
            SetGAS(WithOwnColour(looks.cellText, OruListViewColors::ModelText(c.r, c.g, c.b, c.a)));
        } else if (!under) {
            // A contrast colour can only be worked out from a known colour under the list.
            SetGAS(looks.cellText);
        } else {
            SetGAS(WithOwnColour(looks.contrastText, OruListViewColors::ContrastText(ur, ug, ub)));
        }

        // Icon and text.
        OruPixelImage* icon = OruGetStaticIcon(model->GetIcon(object, column),
                                               static_cast<int>(m.iconSize), GetViewerDensity());
        // The cell has to know about its icon before TextLimit, Icon and Text are called on it.
        cell.hasIcon = icon != nullptr;
        cell.iconHeight = icon ? static_cast<float>(icon->GetHeight()) : 0;
        const OruUnicodeString text =
            CropString(model->GetLabel(object, column), ListFontIndex(), cell.TextLimit());
        // Only a right-aligned text is placed by its width.
        const float tw = (style & CellRightAligned) ? GetTextWidth(text, m.textHeight) : 0;
        if (icon) {
            // Drawing the icon may change the current attributes, so the text colour chosen above
            // is kept and set again.
            const OruGraphicAttributeSet textGas = GetGAS();
            const OruListCellLayout::Box iconBox = cell.Icon(tw);
            DrawImage(iconBox.x, iconBox.y, icon, 0.5f);
            SetGAS(textGas);
        }
        const OruListCellLayout::Box textBox = cell.Text(tw);
        DrawTextW(textBox.x, textBox.y, text, m.textHeight);
    }
    // The frame is drawn in both passes and after the background, which would otherwise cover it.
    // A pre-selected cell shows only here.
    SetGAS(preSelected ? looks.cellSelection : looks.oddRow);
    const OruListCellLayout::Box frame = cell.Frame();
    DrawRect(frame.x, frame.y, frame.w, frame.h);
    // The cell the keys move from, framed inside while the list takes the keys.
    if (looks.focused && !highlightPass && IsKeyCursorCell(row - 1, column)) {
        SetGAS(looks.focusFrame);
        const OruListCellLayout::Box focus = cell.FocusFrame();
        DrawRect(focus.x, focus.y, focus.w, focus.h);
    }
}

// Highlight and pick passes ----------------------------------------------------------------------

void OruListView::PaintForHighlight() {
    Update();
    // Only the interfaces are renewed here; without a call to Reset, the attributes are used as
    // they stand in the looks.
    const PassInterfacesScope scope(*_looks, ListModel(), GetController());
    float y = _layout->metrics.headerHeight;
    if (_inAdaptor)
        y += GetScrollY();
    const int firstRow = GetFirstRow();
    for (int position : _shown.lines) {
        if (IsDrawHighlight(_shown.objects[position]))
            DrawItem(static_cast<int>(y), _shown.objects[position], 1, firstRow + position);
        // Moves on for lines that are not highlighted too, so that each drawn row lies exactly
        // over the one from Paint.
        y += _layout->metrics.rowHeight;
    }
}

void OruListView::PaintForPick() {
    Update();
    if (_shown.objects.IsEmpty() && !HasStyle(StyleHeadersWhenEmpty))
        return;
    float h = _layout->PickHeight();
    if (HasStyle(StyleHeaderToRightEdge))
        FillRect(0, 0, static_cast<float>(GetWidth()), h);
    else
        FillRect(0, 0, GetVirtualWidth() + 4, h);
}

// Tooltip ----------------------------------------------------------------------------------------

OruUnicodeString OruListView::GetTooltip() {
    float x = 0, y = 0;
    if (GetMousePosition(x, y) != S_OK)
        return OruUnicodeString();
    // AnalysePosition works on content coordinates, so the mouse position is converted first.
    ToContent(x, y);
    OruBaseUnknown_var object;
    OruString column;
    int inHeader = 0, onSeparator = 0, inRowHeader = 0;
    if (AnalysePosition(x, y, object, column, inHeader, onSeparator, inRowHeader) != S_OK ||
        inHeader || inRowHeader || !object)
        return OruUnicodeString();
    // The label is given in full, so the tooltip shows text that DrawCell had to crop. The base
    // interface is enough, since only the label is read.
    OruIObjectViewModel_var cells(GetModel().Get());
    return cells ? cells->GetLabel(object, column) : OruUnicodeString();
}
