// Over a long seeded run every gallery page keeps its live heap within a bound: once the page has
// been used for a while (its caches filled, the dialog journal at its length), what is still
// allocated stops growing. The second half of the run may not go past the first half's peak by
// more than a margin. ORU_MONKEY_HEAP_EVENTS sets the events per page (default short, for
// the suite; the long run is the test MonkeyHeap.LongRun, built with ORU_LONG_TESTS) and
// ORU_MONKEY_HEAP_PAGE runs one page only.
#include "OruMonkey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORU_HEAP_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORU_HEAP_UNDER_ASAN 1
#endif
#ifdef ORU_HEAP_UNDER_ASAN
// The sanitizer runtime's count (its header is not shipped with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {
// Bytes the program holds allocated now.
long long LiveHeapBytes() {
#ifdef ORU_HEAP_UNDER_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#endif
}

int EventsPerPage() {
    const char* text = std::getenv("ORU_MONKEY_HEAP_EVENTS");
    return text && *text ? std::atoi(text) : 6000;
}

TEST(MonkeyHeap, LiveHeapStaysBoundedOverASeededRun) {
    const int events = EventsPerPage();
    const char* only = std::getenv("ORU_MONKEY_HEAP_PAGE");
    for (const OruGalleryPage& page : OruGalleryPages()) {
        if (only && *only && page.name != std::string(only))
            continue;
        OruMonkey::Options options = OruMonkey::OptionsFor(page);
        options.seed += 2;
        options.events = events;
        // 40 samples; the first half of the run is the warm-up.
        options.sampleEvery = std::max(1, events / 40);
        std::vector<long long> samples;
        options.sample = [&](int) { samples.push_back(LiveHeapBytes()); };
        SCOPED_TRACE(std::string("page ") + page.name + ", stream seed " +
                     std::to_string(options.seed) + ", " + std::to_string(events) + " events");
        OruMonkey::Report report = OruMonkey::Run(page, options);
        ASSERT_EQ(report.events, events);
        ASSERT_GE(samples.size(), 8u);
        const size_t warm = samples.size() / 2;
        const long long warmPeak = *std::max_element(samples.begin(), samples.begin() + warm);
        const long long laterPeak = *std::max_element(samples.begin() + warm, samples.end());
        // Room for what still settles past the warm-up (allocator slack, a cache's last entries).
        const long long bound = warmPeak + (2LL << 20) + warmPeak / 16;
        EXPECT_LE(laterPeak, bound) << "the live heap grew from " << warmPeak << " to " << laterPeak
                                    << " bytes (last " << samples.back() << ")";
        std::printf("heap %-12s %d events: warm-up peak %lld, later peak %lld, last %lld bytes\n",
                    page.name, events, warmPeak, laterPeak, samples.back());
    }
}
} // namespace
