// The overlay-list page: a list of sample parts under a caption, and a text overlay on the list
// (same rectangle) that labels chosen rows at the list's right edge.
#pragma once

#include "OruCaptionedListPage.h"
#include "OruViewModel.h"

class OruTextOverlayOnList;

class OruOverlayListPageView : public OruCaptionedListPage {
public:
    static constexpr int kRows = 2000;

    OruOverlayListPageView(OruCommand* father, const char* name);

    OruTextOverlayOnList* GetLabels() const;
    // For the random-event test: a scroll of the list, or an update of the labels' model.
    void Mutate(unsigned seed);

protected:
    ~OruOverlayListPageView() override = default;
    void PlaceOverList(int x, int y, int width, int height) override;

private:
    OruBaseUnknown_WR _labels;
    OruVar<OruViewModel> _labelsModel;
};
