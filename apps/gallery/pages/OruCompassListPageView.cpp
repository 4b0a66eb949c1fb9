/*
 * Builds a compass over a list of sample parts and feeds it in a chain: the row filter goes into
 * the model, the model into the compass. The page keeps the model for later updates, but looks the
 * compass up again through its reference at each use and tests for null before acting on it.
 * PlaceOverList gives the compass and its labels one rectangle, and Mutate turns a number into a
 * single change of the list, the compass or the model.
 */
#include "OruCompassListPageView.h"

#include "OruCompassRowFilter.h"
#include "OruCompassSampleModel.h"
#include "OruIAfrPLMCompass.h"
#include "OruListView.h"
#include "OruPLMCompassOnList.h"
#include "OruTextOverlayView.h"

namespace {
// Labelled rows; each quadrant labels every fourth of them, the simulation all.
const std::vector<int> kLabelledRows = {1, 3, 4, 6, 9, 11, 14, 17};
} // namespace

OruCompassListPageView::OruCompassListPageView(OruCommand* father, const char* name)
    : OruCaptionedListPage(father, name, kRows,
                           "A compass over a list: its filter labels chosen parts, and each "
                           "label stands beside its row at the list's right edge.",
                           "The compass, simulation on, labels every chosen part; a quadrant "
                           "labels its share. Its legend lists the labelled statuses.") {
    auto filter = OruAdopt(new OruCompassRowFilter(GetRows(), kLabelledRows));
    _compassModel = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
    auto* compass = new OruPLMCompassOnList(GetList(), "ListCompass");
    compass->SetModel(_compassModel.Get());
    compass->SetMode(OruPLMCompassMode(0, true));
    _compass = compass;
    // Comes after _compass is set, because PlaceOverList does nothing while GetCompass returns
    // null.
    PlaceViews();
}

OruPLMCompassOnList* OruCompassListPageView::GetCompass() const {
    return _compass.As<OruPLMCompassOnList>();
}

void OruCompassListPageView::PlaceOverList(int x, int y, int width, int height) {
    if (OruPLMCompassOnList* compass = GetCompass()) {
        compass->SetPosition(x, y, width, height);
        if (OruTextOverlayView* labels = compass->GetTextOverlay())
            labels->SetPosition(x, y, width, height);
    }
}

void OruCompassListPageView::Mutate(unsigned seed) {
    OruListView* list = GetList();
    // The frame drives the compass through its host interface.
    OruIAfrPLMCompass_var frame(GetCompass());
    // The remainder by 4 picks the action and the quotient supplies its values, so a seed always
    // picks the same change: 42 gives action 2 and step 10, which sets the player to 10 / 10 = 1.0
    // with 0 as the second value.
    const unsigned step = seed / 4;
    switch (seed % 4) {
    case 0:
        if (list)
            list->SetScrollY(static_cast<float>(step % 40) * 16);
        break;
    case 1:
        if (frame)
            frame->SetMode(OruPLMCompassMode(static_cast<int>(step % 5), seed % 2 == 0));
        break;
    case 2:
        if (frame)
            frame->SetPlayer(static_cast<float>(step % 11) / 10, static_cast<int>(step % 2));
        break;
    default:
        if (_compassModel)
            _compassModel->Update();
    }
}
