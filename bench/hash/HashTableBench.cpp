// OruDynHashTable against std::unordered_set<void*> (left to grow, and reserved for the count
// first) and absl::flat_hash_set<void*>: one million pointers inserted into an empty set, then
// located in shuffled order, pointers that are in the set (hit) and pointers that are not (miss).
// The repetitions of all sides run interleaved in a random order, so that a burst of load from
// other processes falls on every side alike, not on whichever side runs then.
// Prints "ratio <what> ours/<peer>: <number>".
#include "OruBenchTimes.h"
#include "OruDynHashTable.h"

#include <absl/container/flat_hash_set.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// Addresses of objects of one allocation, visited in random order (so no container sees them
// sorted), a second random order for the lookups, and as many addresses of other objects, never
// inserted, for the lookups that miss.
struct Pointers {
    std::unique_ptr<Object[]> objects{new Object[kCount]};
    std::unique_ptr<Object[]> others{new Object[kCount]};
    std::vector<void*> insertOrder, locateOrder, missOrder;
    Pointers() {
        for (size_t i = 0; i < kCount; ++i) {
            insertOrder.push_back(&objects[i]);
            missOrder.push_back(&others[i]);
        }
        locateOrder = insertOrder;
        std::mt19937_64 random(42);
        std::shuffle(insertOrder.begin(), insertOrder.end(), random);
        std::shuffle(locateOrder.begin(), locateOrder.end(), random);
        std::shuffle(missOrder.begin(), missOrder.end(), random);
    }
};

const Pointers& Data() {
    static const Pointers data;
    return data;
}

// The sets compared, each with the calls the benchmarks make.
struct Ours {
    OruDynHashTable table;
    void Insert(void* p) { table.Insert(p); }
    bool Has(void* p) const { return table.Locate(p) != nullptr; }
    size_t Size() const { return static_cast<size_t>(table.Size()); }
};
struct Std {
    std::unordered_set<void*> set;
    void Insert(void* p) { set.insert(p); }
    bool Has(void* p) const { return set.count(p) != 0; }
    size_t Size() const { return set.size(); }
};
struct StdReserved : Std {
    StdReserved() { set.reserve(kCount); }
};
struct Absl {
    absl::flat_hash_set<void*> set;
    void Insert(void* p) { set.insert(p); }
    bool Has(void* p) const { return set.contains(p); }
    size_t Size() const { return set.size(); }
};

template <class Set> void Insert(benchmark::State& state) {
    for (auto _ : state) {
        Set set;
        for (void* p : Data().insertOrder)
            set.Insert(p);
        benchmark::DoNotOptimize(set.Size());
    }
}

// Lookups of pointers that are all in the set (hit) or none (miss).
template <class Set> void Locate(benchmark::State& state, bool hit) {
    Set set;
    for (void* p : Data().insertOrder)
        set.Insert(p);
    const std::vector<void*>& keys = hit ? Data().locateOrder : Data().missOrder;
    for (auto _ : state) {
        size_t found = 0;
        for (void* p : keys)
            found += set.Has(p);
        benchmark::DoNotOptimize(found);
    }
}

const char* const kPeers[] = {"unordered_set", "unordered_set-reserved", "flat_hash_set"};

} // namespace

int main(int argc, char** argv) {
    // Put first, so that the same flag given on the command line still decides.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    Data();
    auto add = [](const std::string& name, auto function) {
        benchmark::RegisterBenchmark(name.c_str(), function)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5)
            ->Repetitions(3);
    };
    const std::string names[] = {"ours", kPeers[0], kPeers[1], kPeers[2]};
    const std::vector<void (*)(benchmark::State&)> inserts = {Insert<Ours>, Insert<Std>,
                                                              Insert<StdReserved>, Insert<Absl>};
    const std::vector<void (*)(benchmark::State&, bool)> locates = {
        Locate<Ours>, Locate<Std>, Locate<StdReserved>, Locate<Absl>};
    for (size_t i = 0; i < 4; ++i) {
        add("insert/" + names[i], inserts[i]);
        add("locate-hit/" + names[i], [f = locates[i]](benchmark::State& s) { f(s, true); });
        add("locate-miss/" + names[i], [f = locates[i]](benchmark::State& s) { f(s, false); });
    }
    OruBenchTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* what : {"insert", "locate-hit", "locate-miss"}) {
        const double ours = reporter.Time(std::string(what) + "/ours");
        for (const char* peer : kPeers) {
            const double theirs = reporter.Time(std::string(what) + "/" + peer);
            if (ours > 0 && theirs > 0)
                std::printf("ratio %s ours/%s: %.3f\n", what, peer, ours / theirs);
        }
    }
    std::printf("pointers: %zu\n", kCount);
    return 0;
}
