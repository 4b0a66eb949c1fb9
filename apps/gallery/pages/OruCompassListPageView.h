// The compass-list page: a list of sample parts under a caption band, with a compass over the
// list whose filter labels chosen rows; the compass's labels stand beside their rows at the
// list's right edge. The page view fills the viewer and places the list, the compass and its
// labels on the same rectangle.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruDrawView.h"
#include "OruPLMCompassModel.h"

class OruListView;
class OruPLMCompassOnList;

class OruCompassListPageView : public OruDrawView {
public:
    static constexpr int kRows = 500;
    static constexpr int kCaptionHeight = 48;

    OruCompassListPageView(OruCommand* father, const char* name);

    OruListView* GetList() const;
    OruPLMCompassOnList* GetCompass() const;
    // For the random-event test: a mode of the compass, a scroll of the list or a model update.
    void Mutate(unsigned seed);

    void OnAfterResized() override;
    void Paint() override;

protected:
    ~OruCompassListPageView() override = default;

private:
    void PlaceViews();

    OruBaseUnknown_WR _list, _compass;
    OruPLMCompassModel_var _compassModel;
};
