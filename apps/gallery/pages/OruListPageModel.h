// The list page's model: the sample list, timing each sort so that the page can show what a sort
// of its rows cost.
#pragma once

#include "OruSampleListModel.h"

#include <functional>
#include <string>

class OruListPageModel : public OruSampleListModel {
public:
    explicit OruListPageModel(int rowCount) : OruSampleListModel(rowCount) {}

    HRESULT Sort(const OruString& column, int direction) override;

    // "Sorted on Size, descending, in 512 ms", empty before the first sort.
    const std::string& GetLastSort() const { return _lastSort; }
    // Called after each sort.
    std::function<void()> sorted;

protected:
    ~OruListPageModel() override = default;

private:
    std::string _lastSort;
};
