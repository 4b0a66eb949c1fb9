// The list page: a sortable list of the sample's 10,000,000 rows and 8 columns over a status line
// that tells what the last sort cost, and a second, smaller list with row headers. The page view
// fills the viewer and places the two lists (its child views).
#pragma once

#include "OruListPageModel.h"

#include "OruBaseUnknown_WR.h"
#include "OruDrawView.h"

class OruListView;

class OruListPageView : public OruDrawView {
public:
    static constexpr int kMainRows = 10000000;
    static constexpr int kSecondRows = 1000;
    static constexpr int kStatusHeight = 24;

    OruListPageView(OruCommand* father, const char* name);

    OruListView* GetMainList() const;
    OruListView* GetSecondList() const;

    // A model update of the random-event test: a sort of the second list, a new model for it, a
    // column hidden or shown again, or an update of the main model.
    void Mutate(unsigned seed);

    void OnAfterResized() override;
    void Paint() override;

protected:
    ~OruListPageView() override = default;

private:
    OruListView* MakeList(const char* name, int style, OruSampleListModel* model);
    void PlaceLists();

    OruBaseUnknown_WR _main, _second;
    OruVar<OruListPageModel> _mainModel;
};
