// What the benchmarks share for their times: the median of a set of times, a console reporter
// that keeps each benchmark's time for the ratios a benchmark prints after its run, and a way to
// leave the caches as cold for one side as for the other.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// Writes a buffer larger than the caches, so that whatever ran before leaves nothing warm for the
// next measure: a cold measure of one side must not follow the other side's light work while the
// other follows heavy work.
inline void OruBenchFlushCaches() {
    static std::vector<char> buffer(64 << 20);
    static char round = 0;
    ++round;
    for (size_t i = 0; i < buffer.size(); i += 64)
        buffer[i] = static_cast<char>(round + i);
    benchmark::DoNotOptimize(buffer.data());
}

inline double OruBenchMedian(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Keeps each benchmark's time beside the usual output: the median of its repetitions when it has
// some (the machine may be busy with other work), else its one run.
class OruBenchTimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    _times[name] = run.GetAdjustedRealTime(), _medians[name] = true;
            } else if (!_medians[name]) {
                _times[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The time of the benchmark registered under name, in its unit; 0 when it did not run.
    double Time(const std::string& name) const {
        auto it = _times.find(name);
        return it == _times.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> _times;
    std::map<std::string, bool> _medians;
};
