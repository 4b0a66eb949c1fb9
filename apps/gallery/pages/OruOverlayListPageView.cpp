/*
 * Lays text labels for chosen rows over a captioned list. The list and its rows come from the base
 * class; the constructor adds an overlay on that list, a model that labels the chosen rows, and
 * the list's own controller for the overlay. PlaceOverList keeps the overlay on the rectangle it
 * is given.
 */
#include "OruOverlayListPageView.h"
#include "OruOverlayRowsModel.h"

#include "OruListView.h"
#include "OruTextOverlayOnList.h"

namespace {
// Labelled rows: single ones and runs of neighbours, whose labels cascade.
const std::vector<int> kLabelledRows = {1, 4, 5, 6, 11, 15, 16, 22, 27, 28, 34, 41, 60, 75, 76};
} // namespace

OruOverlayListPageView::OruOverlayListPageView(OruCommand* father, const char* name)
    : OruCaptionedListPage(father, name, kRows,
                           "Labels beside list rows: each labelled part shows its name and "
                           "status at the list's right edge, with a leader to its row.",
                           "Labels of neighbouring rows step left so that none hides another; "
                           "scroll the list and a row scrolled out loses its label.") {
    OruListView* list = GetList();
    auto* labels = new OruTextOverlayOnList(this, "RowLabels", list);
    _labelsModel = OruAdopt(new OruOverlayRowsModel(GetRows(), kLabelledRows));
    labels->SetModel(OruIViewModel_var(_labelsModel.Get()));
    // A click on a label selects its row.
    labels->SetController(list->GetController());
    _labels = labels;
    // Placed only now that _labels is set: without it PlaceOverList does nothing, and a call made
    // while the base constructor ran could not have reached this class's override.
    PlaceViews();
}

OruTextOverlayOnList* OruOverlayListPageView::GetLabels() const {
    return _labels.As<OruTextOverlayOnList>();
}

void OruOverlayListPageView::PlaceOverList(int x, int y, int width, int height) {
    if (OruTextOverlayOnList* labels = GetLabels())
        labels->SetPosition(x, y, width, height);
}

// Seeds divisible by 3 scroll the list in steps of 16, from 0 to 1904: seed 15 gives step 5, a
// scroll to 80. Other seeds update the labels' model, as does any seed once the list is gone.
void OruOverlayListPageView::Mutate(unsigned seed) {
    OruListView* list = GetList();
    if (seed % 3 == 0 && list)
        list->SetScrollY(static_cast<float>(seed / 3 % 120) * 16);
    else if (_labelsModel)
        _labelsModel->Update();
}
