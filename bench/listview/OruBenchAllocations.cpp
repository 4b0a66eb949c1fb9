/*
 * Counts live heap bytes by putting a header before each block these operators hand out and
 * keeping two running totals. operator new goes through Allocate, which notes in the header
 * whether a ModelScope is alive on the calling thread. operator delete goes through Free, which
 * reads that note back, so a block leaves the total it entered even when it is freed outside the
 * scope or on another thread.
 */
#include "OruBenchAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// A depth and not a flag, so that scopes can nest; per thread, so that a scope does not claim what
// other threads allocate meanwhile.
thread_local int modelDepth = 0;
std::atomic<long long> modelBytes{0}, otherBytes{0};

// Each block starts with its size and owner, 16 bytes so that the rest stays aligned for any
// ordinary type.
struct alignas(16) Header {
    std::size_t size;
    bool model;
};

void* Allocate(std::size_t size) {
    // Taken with malloc, since new would come back here. A request for 100 bytes takes 116 and
    // counts as 100.
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (!header)
        throw std::bad_alloc();
    header->size = size;
    header->model = modelDepth > 0;
    (header->model ? modelBytes : otherBytes) += static_cast<long long>(size);
    return header + 1;
}

void Free(void* p) noexcept {
    if (!p)
        return;
    Header* header = static_cast<Header*>(p) - 1;
    (header->model ? modelBytes : otherBytes) -= static_cast<long long>(header->size);
    std::free(header);
}
} // namespace

OruBenchAllocations::ModelScope::ModelScope() { ++modelDepth; }
OruBenchAllocations::ModelScope::~ModelScope() { --modelDepth; }
long long OruBenchAllocations::LiveModelBytes() { return modelBytes; }
long long OruBenchAllocations::LiveOtherBytes() { return otherBytes; }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
// The size passed in is not needed, as the header holds it.
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
