#include "OruListPageModel.h"

#include <chrono>

HRESULT OruListPageModel::Sort(const OruString& column, int direction) {
    const auto start = std::chrono::steady_clock::now();
    HRESULT hr = OruSampleListModel::Sort(column, direction);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    if (hr == S_OK)
        _lastSort = "Sorted on " + column.Std() + (direction ? ", descending" : ", ascending") +
                    ", in " + std::to_string(ms) + " ms";
    if (sorted)
        sorted();
    return hr;
}
