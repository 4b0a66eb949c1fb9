/*
 * Shows two sortable lists with a status line between them. The constructor gives each list its
 * own model and controller; the models report back through callbacks, which store a text or just
 * ask for a redraw, and Paint then chooses what the status line says. PlaceLists divides the
 * page's height at construction and after each resize. Mutate works mostly on the second list and
 * gives the main model a plain update only.
 */
#include "OruListPageView.h"

#include "OruListPageController.h"
#include "OruListView.h"
#include "OruSampleCells.h"

#include <algorithm>

namespace {
// Sortable on a header click, the header to the right edge, the vertical bar at the right.
constexpr int kListStyle =
    OruListView::StyleSortOnHeaderClick | OruListView::StyleHeaderToRightEdge | 2;
} // namespace

OruListPageView::OruListPageView(OruCommand* father, const char* name) : OruDrawView(father, name) {
    _mainModel = OruAdopt(new OruListPageModel(kMainRows));
    _mainModel->sorted = [this] { Invalidate(); };
    // The models may outlive the page in a menu entry's action.
    OruBaseUnknown_WR self(this);
    auto tell = [self](const std::string& text) {
        if (auto* page = self.As<OruListPageView>())
            page->Tell(text);
    };
    _mainModel->told = tell;
    _main = MakeList("Rows", kListStyle, _mainModel, false);
    // The page keeps no reference of its own to this model, and Mutate replaces it with others. It
    // gets no sorted callback, so its sorts do not show on the status line.
    auto second = OruAdopt(new OruListPageModel(kSecondRows));
    OruListView* list =
        MakeList("RowHeaders", kListStyle | OruListView::StyleAutoSizeTitle, second, true);
    list->SetRowHeadersEnabled(true);
    // Shown sorted, newest first.
    list->SetSortDefinition("Modified", 1);
    // The list is told the sort definition and the model is sorted separately, so column and
    // direction must be the same in both calls.
    second->Sort("Modified", 1);
    second->told = tell;
    _second = list;
    PlaceLists();
}

OruListView* OruListPageView::MakeList(const char* name, int style, OruSampleListModel* model,
                                       bool cells) {
    auto* list = new OruListView(this, name, style);
    OruIColumnModel_var columns;
    list->GetColumnModel(columns);
    OruSampleListModel::AddColumnsTo(columns);
    list->SetModel(OruIViewModel_var(model));
    // Under the list, which it controls.
    if (cells)
        new OruListPageController<OruCellSelectionController>(list);
    else
        new OruListPageController<OruListViewController>(list);
    return list;
}

OruListView* OruListPageView::GetMainList() const { return _main.As<OruListView>(); }
OruListView* OruListPageView::GetSecondList() const { return _second.As<OruListView>(); }

// The main list takes five eighths of the height left beside the status line, and the second list
// the rest. A height of 824 gives 500 for the main list, 24 for the status line and 300 for the
// second list, which starts at 524. Heights are kept from going below 0 on a very low page.
void OruListPageView::PlaceLists() {
    int x = 0, y = 0, w = 0, h = 0;
    GetPosition(x, y, w, h);
    const int mainHeight = std::max(0, (h - kStatusHeight) * 5 / 8);
    if (OruListView* list = GetMainList())
        list->SetPosition(x, y, w, mainHeight);
    if (OruListView* list = GetSecondList())
        list->SetPosition(x, y + mainHeight + kStatusHeight, w,
                          std::max(0, h - mainHeight - kStatusHeight));
}

void OruListPageView::OnAfterResized() {
    OruDrawView::OnAfterResized();
    PlaceLists();
}

void OruListPageView::Paint() {
    int x = 0, y = 0, w = 0, h = 0;
    GetPosition(x, y, w, h);
    // The same formula as mainHeight in PlaceLists; the two must change together, or the status
    // line is drawn under a list or leaves a gap.
    const float top = static_cast<float>(std::max(0, (h - kStatusHeight) * 5 / 8));
    SetGAS(BackgroundGas());
    FillRect(0, top, static_cast<float>(w), kStatusHeight);
    SetGAS(TextGas());
    // A told text comes before the last sort's, and the hint shows when there is neither. The row
    // count is added to a sort's text only. It is written out in both strings, so they must follow
    // kMainRows.
    std::string status = _told.empty() ? _mainModel->GetLastSort() : _told;
    if (status.empty())
        status = "10,000,000 rows in 8 columns: click a header to sort, drag a separator to "
                 "resize, double-click it to fit";
    else if (_told.empty())
        status += " for 10,000,000 rows";
    DrawTextW(8, top + (kStatusHeight - GetTextSize()) / 2, OruUnicodeString(status.c_str()));
}

void OruListPageView::Tell(const std::string& text) {
    _told = text;
    Invalidate();
}

// The remainder of seed by 4 picks the action and seed / 4 its argument. Seed 13 gives action 1
// with 3, a new model of 3 rows; seed 1 gives a model of 0 rows, so an empty list occurs too.
void OruListPageView::Mutate(unsigned seed) {
    OruListView* second = GetSecondList();
    switch (seed % 4) {
    case 0:
        if (second)
            second->ToggleSort(OruSampleCells::ColumnName(static_cast<int>(seed / 4 % 8)));
        break;
    case 1:
        if (second) {
            auto model = OruAdopt(new OruListPageModel(static_cast<int>(seed / 4 % 2000)));
            second->SetModel(OruIViewModel_var(model.Get()));
        }
        break;
    case 2:
        if (second) {
            // Hides one column, or shows them all again.
            OruListValOruString order;
            // A column is left out when seed / 4 is a multiple of 3, and seed / 12 then picks
            // which. Seed 26 gives 6, so column 2 is hidden; seed 30 gives 7, so every column is
            // shown again.
            for (int c = 0; c < OruSampleCells::ColumnCount; ++c)
                if (seed / 4 % 3 != 0 || c != static_cast<int>(seed / 12 % 8))
                    order.Append(OruSampleCells::ColumnName(c));
            second->SetColumnOrder(order);
            second->Invalidate();
        }
        break;
    default:
        _mainModel->Update();
        break;
    }
}
