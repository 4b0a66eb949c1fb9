/*
 * Stacks a caption band above a list of sample rows and keeps both fitted to the page. The
 * constructor fills and connects the list but places nothing. PlaceViews does that, from the
 * subclass at first and then on every resize, and Paint draws only the band.
 */
#include "OruCaptionedListPage.h"

#include "OruBasicViewController.h"
#include "OruListView.h"

#include <algorithm>

OruCaptionedListPage::OruCaptionedListPage(OruCommand* father, const char* name, int rows,
                                           std::string caption1, std::string caption2)
    : OruDrawView(father, name), _rows(OruAdopt(new OruSampleListModel(rows))),
      _caption1(caption1.c_str()), _caption2(caption2.c_str()) {
    auto* list = new OruListView(this, "Parts", 2);
    OruIColumnModel_var columns;
    list->GetColumnModel(columns);
    for (const char* column : {"Name", "Type", "Status", "Owner", "Weight"})
        columns->AddColumn(column, column, column[0] == 'N' ? 130 : 100);
    list->SetModel(OruIViewModel_var(_rows.Get()));
    new OruBasicViewController(list);
    _list = list;
}

OruListView* OruCaptionedListPage::GetList() const { return _list.As<OruListView>(); }

// Not called in the constructor, because PlaceOverList is pure virtual there. A page 300 high
// leaves the list 252 below the band; one under 48 high gives 0, not a negative height.
void OruCaptionedListPage::PlaceViews() {
    int x = 0, y = 0, w = 0, h = 0;
    GetPosition(x, y, w, h);
    const int listHeight = std::max(0, h - kCaptionHeight);
    if (OruListView* list = GetList())
        list->SetPosition(x, y + kCaptionHeight, w, listHeight);
    PlaceOverList(x, y + kCaptionHeight, std::max(0, w - OruListView::BarThickness), listHeight);
}

void OruCaptionedListPage::OnAfterResized() {
    OruDrawView::OnAfterResized();
    PlaceViews();
}

void OruCaptionedListPage::Paint() {
    SetGAS(BackgroundGas());
    FillRect(0, 0, static_cast<float>(GetWidth()), kCaptionHeight);
    SetGAS(TextGas());
    DrawTextW(8, 6, _caption1);
    DrawTextW(8, 8 + GetTextSize(), _caption2);
}
