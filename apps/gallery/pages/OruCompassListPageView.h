// The compass-list page: a list of sample parts under a caption band, with a compass over the
// list whose filter labels chosen rows; the compass's labels stand beside their rows at the
// list's right edge. The compass and its labels take the list's rectangle.
#pragma once

#include "OruCaptionedListPage.h"
#include "OruPLMCompassModel.h"

class OruPLMCompassOnList;

class OruCompassListPageView : public OruCaptionedListPage {
public:
    static constexpr int kRows = 500;

    OruCompassListPageView(OruCommand* father, const char* name);

    OruPLMCompassOnList* GetCompass() const;
    // For the random-event test: a scroll of the list, a mode or a player position given through
    // the frame's interface, or a model update.
    void Mutate(unsigned seed);

protected:
    ~OruCompassListPageView() override = default;
    void PlaceOverList(int x, int y, int width, int height) override;

private:
    OruBaseUnknown_WR _compass;
    OruPLMCompassModel_var _compassModel;
};
