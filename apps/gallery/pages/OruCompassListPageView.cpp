#include "OruCompassListPageView.h"

#include "OruBasicViewController.h"
#include "OruCompassRowFilter.h"
#include "OruCompassSampleModel.h"
#include "OruListView.h"
#include "OruPLMCompassOnList.h"
#include "OruSampleListModel.h"
#include "OruTextOverlayView.h"

#include <algorithm>

namespace {
// Labelled rows; each quadrant labels every fourth of them, the simulation all.
const std::vector<int> kLabelledRows = {1, 3, 4, 6, 9, 11, 14, 17};
} // namespace

OruCompassListPageView::OruCompassListPageView(OruCommand* father, const char* name)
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
    auto filter = OruAdopt(new OruCompassRowFilter(rows.Get(), kLabelledRows));
    _compassModel = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
    auto* compass = new OruPLMCompassOnList(list, "ListCompass");
    compass->SetModel(_compassModel.Get());
    compass->SetMode(OruPLMCompassMode(0, true));
    _compass = compass;
    PlaceViews();
}

OruListView* OruCompassListPageView::GetList() const { return _list.As<OruListView>(); }
OruPLMCompassOnList* OruCompassListPageView::GetCompass() const {
    return _compass.As<OruPLMCompassOnList>();
}

void OruCompassListPageView::PlaceViews() {
    int x = 0, y = 0, w = 0, h = 0;
    GetPosition(x, y, w, h);
    const int listHeight = std::max(0, h - kCaptionHeight);
    if (OruListView* list = GetList())
        list->SetPosition(x, y + kCaptionHeight, w, listHeight);
    // The compass and its labels stand left of the list's vertical bar.
    const int width = std::max(0, w - OruListView::BarThickness);
    if (OruPLMCompassOnList* compass = GetCompass()) {
        compass->SetPosition(x, y + kCaptionHeight, width, listHeight);
        if (OruTextOverlayView* labels = compass->GetTextOverlay())
            labels->SetPosition(x, y + kCaptionHeight, width, listHeight);
    }
}

void OruCompassListPageView::OnAfterResized() {
    OruDrawView::OnAfterResized();
    PlaceViews();
}

void OruCompassListPageView::Paint() {
    SetGAS(BackgroundGas());
    FillRect(0, 0, static_cast<float>(GetWidth()), kCaptionHeight);
    SetGAS(TextGas());
    DrawTextW(8, 6,
              "A compass over a list: its filter labels chosen parts, and each label stands "
              "beside its row at the list's right edge.");
    DrawTextW(8, 8 + GetTextSize(),
              "The compass, simulation on, labels every chosen part; a quadrant labels its share. "
              "Its legend lists the labelled statuses.");
}

void OruCompassListPageView::Mutate(unsigned seed) {
    OruListView* list = GetList();
    OruPLMCompassOnList* compass = GetCompass();
    if (seed % 3 == 0 && list)
        list->SetScrollY(static_cast<float>(seed / 3 % 40) * 16);
    else if (seed % 3 == 1 && compass)
        compass->SetMode(OruPLMCompassMode(static_cast<int>(seed / 3 % 5), seed % 2 == 0));
    else if (_compassModel)
        _compassModel->Update();
}
