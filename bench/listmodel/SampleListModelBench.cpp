// The sample list model at its full size: what a sort of 10,000,000 rows costs, what one frame of
// cell questions costs, and the generic text sort on a smaller list for comparison.
#include "OruListViewSort.h"
#include "OruSampleCells.h"
#include "OruSampleListModel.h"

#include <benchmark/benchmark.h>

namespace {

OruSampleListModel* FullModel() {
    static auto* model = new OruSampleListModel(OruSampleListModel::kDefaultRowCount);
    return model;
}

// A sort of every row on one column; the arguments are the column and the direction.
void BM_SampleSort(benchmark::State& state) {
    OruSampleListModel* model = FullModel();
    const OruString column(OruSampleCells::ColumnName(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(model->Sort(column, static_cast<int>(state.range(1))));
    state.SetLabel(column.Std());
    state.counters["rows"] = model->GetItemCount(OruBaseUnknown_var());
    // While a sort runs: the index array kept (4 bytes a row), the keyed copy and its radix
    // scratch (8 each). Computed, not measured: compare with the maximum resident size.
    state.counters["peak_bytes"] = 20.0 * model->GetItemCount(OruBaseUnknown_var());
}
BENCHMARK(BM_SampleSort)
    ->ArgsProduct({{OruSampleCells::Name, OruSampleCells::Size, OruSampleCells::Modified,
                    OruSampleCells::Owner},
                   {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One frame of a list view: the window of 50 rows, then text, icon and style of every cell.
void BM_SampleFrame(benchmark::State& state) {
    OruSampleListModel* model = FullModel();
    int first = 0, calls = 0;
    for (auto _ : state) {
        OruListValOruBaseUnknown_var window;
        model->GetItems(OruBaseUnknown_var(), first, 50, window);
        for (const OruBaseUnknown_var& row : window) {
            for (int c = 0; c < OruSampleCells::ColumnCount; ++c) {
                const OruString column(OruSampleCells::ColumnName(c));
                benchmark::DoNotOptimize(model->GetStyle(row, column));
                benchmark::DoNotOptimize(model->GetIcon(row, column));
                benchmark::DoNotOptimize(model->GetLabel(row, column));
                calls += 3;
            }
        }
        first = (first + 7919 * 50) % 9999950;
    }
    state.counters["model_calls_per_frame"] = 1 + 3 * 50 * OruSampleCells::ColumnCount;
    state.counters["live_rows"] = model->CountLiveRows();
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_SampleFrame)->Unit(benchmark::kMicrosecond);

// The generic sort, which reads and parses every row's text, on a list of range(0) rows.
void BM_ListViewSortTexts(benchmark::State& state) {
    auto model = OruAdopt(new OruSampleListModel(static_cast<int>(state.range(0))));
    OruIListViewModel_var list(OruBaseUnknown_var(model.Get()));
    const OruString column(OruSampleCells::ColumnName(static_cast<int>(state.range(1))));
    for (auto _ : state) {
        OruListValOruBaseUnknown_var result;
        benchmark::DoNotOptimize(OruListViewSort::Sort(list, column, 0, result));
    }
    state.SetLabel(column.Std());
}
BENCHMARK(BM_ListViewSortTexts)
    ->ArgsProduct({{100000}, {OruSampleCells::Size, OruSampleCells::Modified}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
