// A gallery page of a list of sample parts (five columns, rows selectable) under a band of two
// caption lines. A subclass puts its own views over the list: PlaceOverList gives them the list's
// rectangle left of its vertical bar, at construction (the subclass calls PlaceViews) and after
// every resize.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruDrawView.h"
#include "OruSampleListModel.h"
#include "OruUnicodeString.h"

#include <string>

class OruListView;

class OruCaptionedListPage : public OruDrawView {
public:
    static constexpr int kCaptionHeight = 48;

    OruCaptionedListPage(OruCommand* father, const char* name, int rows, std::string caption1,
                         std::string caption2);

    OruListView* GetList() const;
    OruSampleListModel* GetRows() const { return _rows.Get(); }

    void OnAfterResized() override;
    void Paint() override;

protected:
    ~OruCaptionedListPage() override = default;
    void PlaceViews();
    // Viewer pixels.
    virtual void PlaceOverList(int x, int y, int width, int height) = 0;

private:
    OruBaseUnknown_WR _list;
    OruVar<OruSampleListModel> _rows;
    OruUnicodeString _caption1, _caption2;
};
