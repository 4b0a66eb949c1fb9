// The overlay-list page: a list of sample parts under a caption, and a text overlay on the list
// (same rectangle) that labels chosen rows at the list's right edge. The page view fills the
// viewer and places its two child views.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruDrawView.h"
#include "OruViewModel.h"

class OruListView;
class OruTextOverlayOnList;

class OruOverlayListPageView : public OruDrawView {
public:
    static constexpr int kRows = 2000;
    static constexpr int kCaptionHeight = 48;

    OruOverlayListPageView(OruCommand* father, const char* name);

    OruListView* GetList() const;
    OruTextOverlayOnList* GetLabels() const;
    // For the random-event test: a scroll of the list, or an update of the labels' model.
    void Mutate(unsigned seed);

    void OnAfterResized() override;
    void Paint() override;

protected:
    ~OruOverlayListPageView() override = default;

private:
    void PlaceViews();

    OruBaseUnknown_WR _list, _labels;
    OruVar<OruViewModel> _labelsModel;
};
