#include "OruOverlayListPageView.h"
#include "OruOverlayRowsModel.h"

#include "OruBasicViewController.h"
#include "OruListView.h"
#include "OruSampleListModel.h"
#include "OruTextOverlayOnList.h"

#include <algorithm>

namespace {
// Labelled rows: single ones and runs of neighbours, whose labels cascade.
const std::vector<int> kLabelledRows = {1, 4, 5, 6, 11, 15, 16, 22, 27, 28, 34, 41, 60, 75, 76};
} // namespace

OruOverlayListPageView::OruOverlayListPageView(OruCommand* father, const char* name)
    : OruDrawView(father, name) {
    auto rows = OruAdopt(new OruSampleListModel(kRows));
    auto* list = new OruListView(this, "Parts", 2);
    OruIColumnModel_var columns;
    list->GetColumnModel(columns);
    for (const char* column : {"Name", "Type", "Status", "Owner", "Weight"})
        columns->AddColumn(column, column, column[0] == 'N' ? 130 : 100);
    list->SetModel(OruIViewModel_var(rows.Get()));
    new OruBasicViewController(list);
    _list = list;
    auto* labels = new OruTextOverlayOnList(this, "RowLabels", list);
    _labelsModel = OruAdopt(new OruOverlayRowsModel(rows.Get(), kLabelledRows));
    labels->SetModel(OruIViewModel_var(_labelsModel.Get()));
    // A click on a label selects its row.
    labels->SetController(list->GetController());
    _labels = labels;
    PlaceViews();
}

OruListView* OruOverlayListPageView::GetList() const { return _list.As<OruListView>(); }
OruTextOverlayOnList* OruOverlayListPageView::GetLabels() const {
    return _labels.As<OruTextOverlayOnList>();
}

void OruOverlayListPageView::PlaceViews() {
    int x = 0, y = 0, w = 0, h = 0;
    GetPosition(x, y, w, h);
    const int listHeight = std::max(0, h - kCaptionHeight);
    if (OruListView* list = GetList())
        list->SetPosition(x, y + kCaptionHeight, w, listHeight);
    // The labels stand left of the list's vertical bar.
    if (OruTextOverlayOnList* labels = GetLabels())
        labels->SetPosition(x, y + kCaptionHeight, std::max(0, w - OruListView::BarThickness),
                            listHeight);
}

void OruOverlayListPageView::OnAfterResized() {
    OruDrawView::OnAfterResized();
    PlaceViews();
}

void OruOverlayListPageView::Paint() {
    SetGAS(BackgroundGas());
    FillRect(0, 0, static_cast<float>(GetWidth()), kCaptionHeight);
    SetGAS(TextGas());
    DrawTextW(8, 6,
              "Labels beside list rows: each labelled part shows its name and status at the "
              "list's right edge, with a leader to its row.");
    DrawTextW(8, 8 + GetTextSize(),
              "Labels of neighbouring rows step left so that none hides another; scroll the "
              "list and a row scrolled out loses its label.");
}

void OruOverlayListPageView::Mutate(unsigned seed) {
    OruListView* list = GetList();
    if (seed % 3 == 0 && list)
        list->SetScrollY(static_cast<float>(seed / 3 % 120) * 16);
    else if (_labelsModel)
        _labelsModel->Update();
}
