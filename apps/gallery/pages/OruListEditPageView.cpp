/*
 * Shows a list whose cells can be edited in place, below a caption strip that explains how. The
 * constructor creates the model, the editor with its columns and the controller that edits cells,
 * then places the editor. A resize places it again, while Paint draws the caption strip only.
 * Mutate changes the sort or the model's contents and has the editor redrawn.
 */
#include "OruListEditPageView.h"

#include "OruCellEditController.h"
#include "OruListEditor.h"

#include <algorithm>

namespace {
// Sortable on a header click, the header to the right edge, the vertical bar at the right.
constexpr int kListStyle =
    OruListView::StyleSortOnHeaderClick | OruListView::StyleHeaderToRightEdge | 2;
} // namespace

OruListEditPageView::OruListEditPageView(OruCommand* father, const char* name)
    : OruDrawView(father, name) {
    _model = OruAdopt(new OruEditableListModel(kRows));
    auto* editor = new OruListEditor(this, "Parts", kListStyle);
    OruIColumnModel_var columns;
    editor->GetColumnModel(columns);
    OruEditableListModel::AddColumnsTo(columns);
    editor->SetRowHeadersEnabled(true);
    editor->SetModel(OruIViewModel_var(_model.Get()));
    new OruCellEditController(editor); // under the editor, which it controls
    _editor = editor;
    PlaceEditor();
}

OruListEditor* OruListEditPageView::GetEditor() const { return _editor.As<OruListEditor>(); }

// The editor takes the page's own rectangle less the caption: a page 100 high gives an editor 76
// high, 24 below the page's top. A page lower than the caption gives height 0, not a negative one.
// Positions here include the page's x and y, whereas Paint draws from the page's own origin.
void OruListEditPageView::PlaceEditor() {
    int x = 0, y = 0, w = 0, h = 0;
    GetPosition(x, y, w, h);
    if (OruListEditor* editor = GetEditor())
        editor->SetPosition(x, y + kCaptionHeight, w, std::max(0, h - kCaptionHeight));
}

void OruListEditPageView::OnAfterResized() {
    OruDrawView::OnAfterResized();
    PlaceEditor();
}

void OruListEditPageView::Paint() {
    int x = 0, y = 0, w = 0, h = 0;
    GetPosition(x, y, w, h);
    SetGAS(BackgroundGas());
    FillRect(0, 0, static_cast<float>(w), kCaptionHeight);
    SetGAS(TextGas());
    DrawTextW(8, (kCaptionHeight - GetTextSize()) / 2,
              OruUnicodeString("Double-click or type over a cell to edit it: Enter, Tab or a click "
                               "elsewhere keeps the text, Escape drops it. Right-click a row "
                               "header to undo."));
}

// The remainder of seed by 4 picks the action and seed / 4 its argument: seed 9 gives action 1 on
// row 2, so that row's edits are reverted. One row is fetched beforehand and read as rows[1],
// since these lists count from 1; the size check covers a fetch that returned nothing.
void OruListEditPageView::Mutate(unsigned seed) {
    OruListEditor* editor = GetEditor();
    OruListValOruBaseUnknown_var rows;
    _model->GetItems(OruBaseUnknown_var(), static_cast<int>(seed / 4 % kRows), 1, rows);
    switch (seed % 4) {
    case 0:
        if (editor)
            editor->ToggleSort(OruEditableListModel::ColumnName(static_cast<int>(seed / 4 % 5)));
        break;
    case 1:
        if (rows.Size())
            _model->RevertRow(rows[1]);
        break;
    case 2:
        _model->RevertAll();
        break;
    default:
        if (rows.Size())
            _model->SetLabel(rows[1], "Part", "Edited");
        break;
    }
    if (editor)
        editor->Invalidate();
}
