// What the large sample trees cost to answer, so that tree benchmarks built on them measure the
// tree and not the model: the first listing (nodes made), later listings (nodes reused), and a
// walk of every node of the balanced tree and the chain.
#include "OruGeneratedTreeModel.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void FlatRootFirstListing(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto model = OruGeneratedTreeModel::MakeFlat();
        state.ResumeTiming();
        OruListValOruBaseUnknown_var children;
        model->GetChildren(model->Root(), children);
        benchmark::DoNotOptimize(children.Size());
        state.PauseTiming();
        children.RemoveAll();
        model = nullptr;
        state.ResumeTiming();
    }
    state.counters["nodes"] = 1000001;
}
BENCHMARK(FlatRootFirstListing)->Unit(benchmark::kMillisecond);

void FlatRootLaterListing(benchmark::State& state) {
    auto model = OruGeneratedTreeModel::MakeFlat();
    OruListValOruBaseUnknown_var warm;
    model->GetChildren(model->Root(), warm);
    for (auto _ : state) {
        OruListValOruBaseUnknown_var children;
        model->GetChildren(model->Root(), children);
        benchmark::DoNotOptimize(children.Size());
    }
}
BENCHMARK(FlatRootLaterListing)->Unit(benchmark::kMillisecond);

// Every node listed once, with an explicit stack: the chain is far too deep to recurse.
void WalkAll(benchmark::State& state, OruVar<OruGeneratedTreeModel> (*make)()) {
    auto model = make();
    long listed = 0;
    for (auto _ : state) {
        model->ResetCalls();
        std::vector<OruBaseUnknown_var> pending{model->Root()};
        OruListValOruBaseUnknown_var children;
        while (!pending.empty()) {
            OruBaseUnknown_var node = std::move(pending.back());
            pending.pop_back();
            children.RemoveAll();
            model->GetChildren(node, children);
            for (OruBaseUnknown_var& child : children)
                pending.push_back(std::move(child));
        }
        listed = model->Calls().getChildren;
    }
    state.counters["GetChildren calls"] = static_cast<double>(listed);
}
BENCHMARK_CAPTURE(WalkAll, Balanced, [] {
    return OruGeneratedTreeModel::MakeBalanced();
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkAll, Chain, [] {
    return OruGeneratedTreeModel::MakeChain();
})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
