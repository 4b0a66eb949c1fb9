// OruDynHashTable against std::unordered_set<void*>: one million pointers inserted into an empty
// set, then located, in shuffled order. Prints "ratio <what> ours/unordered_set: <number>".
#include "OruDynHashTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {
static size_t kCount = std::getenv("ORU_BENCH_COUNT")
                           ? std::strtoul(std::getenv("ORU_BENCH_COUNT"), nullptr, 10)
                           : 1000000;

struct Object {
    long payload[3];
};

// Addresses of objects of one allocation, visited in random order (so neither container sees
// them sorted), and a second random order for the lookups.
struct Pointers {
    std::unique_ptr<Object[]> objects{new Object[kCount]};
    std::vector<void*> insertOrder, locateOrder;
    Pointers() {
        for (size_t i = 0; i < kCount; ++i)
            insertOrder.push_back(&objects[i]);
        locateOrder = insertOrder;
        std::mt19937_64 random(42);
        std::shuffle(insertOrder.begin(), insertOrder.end(), random);
        std::shuffle(locateOrder.begin(), locateOrder.end(), random);
    }
};

const Pointers& Data() {
    static const Pointers data;
    return data;
}

void OursInsert(benchmark::State& state) {
    for (auto _ : state) {
        OruDynHashTable table;
        for (void* p : Data().insertOrder)
            table.Insert(p);
        benchmark::DoNotOptimize(table.Size());
    }
}

void StdInsert(benchmark::State& state) {
    for (auto _ : state) {
        std::unordered_set<void*> set;
        for (void* p : Data().insertOrder)
            set.insert(p);
        benchmark::DoNotOptimize(set.size());
    }
}

void OursLocate(benchmark::State& state) {
    OruDynHashTable table;
    for (void* p : Data().insertOrder)
        table.Insert(p);
    for (auto _ : state) {
        size_t found = 0;
        for (void* p : Data().locateOrder)
            found += table.Locate(p) != nullptr;
        benchmark::DoNotOptimize(found);
    }
}

void StdLocate(benchmark::State& state) {
    std::unordered_set<void*> set;
    for (void* p : Data().insertOrder)
        set.insert(p);
    for (auto _ : state) {
        size_t found = 0;
        for (void* p : Data().locateOrder)
            found += set.count(p);
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK(OursInsert)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(StdInsert)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(OursLocate)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(StdLocate)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Keeps the time of each run beside the usual console output.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Data();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* ours, const char* theirs) {
        auto a = reporter.times.find(ours), b = reporter.times.find(theirs);
        return a == reporter.times.end() || b == reporter.times.end() ? -1.0
                                                                      : a->second / b->second;
    };
    std::printf("ratio insert ours/unordered_set: %.3f\n",
                ratio("OursInsert/min_time:1.000", "StdInsert/min_time:1.000"));
    std::printf("ratio locate ours/unordered_set: %.3f\n",
                ratio("OursLocate/min_time:1.000", "StdLocate/min_time:1.000"));
    std::printf("pointers: %zu\n", kCount);
    return 0;
}
