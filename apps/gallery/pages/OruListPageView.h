// The list page: a sortable list of the sample's 10,000,000 rows and 8 columns that selects rows,
// over a status line that tells what the last sort cost or what a menu entry told, and a second,
// smaller list with row headers that selects cells. Both lists have context menus on their
// headers and cells, with the model's entries and "More..." for the column chooser. The page view
// fills the viewer and places the two lists (its child views).
#pragma once

#include "OruListPageModel.h"

#include "OruBaseUnknown_WR.h"
#include "OruDrawView.h"

#include <string>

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
    OruListView* MakeList(const char* name, int style, OruSampleListModel* model, bool cells);
    void PlaceLists();
    // Shows what a menu entry told on the status line.
    void Tell(const std::string& text);

    OruBaseUnknown_WR _main, _second;
    OruVar<OruListPageModel> _mainModel;
    std::string _told; // by the last menu entry of a model
};
