// Live heap bytes of the process, split into what the list model allocates (while one of its
// operations runs, marked with a Scope) and everything else. The benchmark replaces the global
// operator new and delete to count them.
#pragma once

#include <cstddef>

class OruBenchAllocations {
public:
    // Allocations made while a scope lives are the model's.
    class ModelScope {
    public:
        ModelScope();
        ~ModelScope();
        ModelScope(const ModelScope&) = delete;
        ModelScope& operator=(const ModelScope&) = delete;
    };

    static long long LiveModelBytes();
    static long long LiveOtherBytes();
};
