#include "platform/peak_memory.h"

#include <gtest/gtest.h>

#include <memory>

// The peak is this process's own: memory it touches beyond its earlier peak raises it by as much.
TEST(PeakMemory, RisesWithTheMemoryThisProcessTouches)
{
    const long before = platform::peakResidentKilobytes();
    ASSERT_GT(before, 0);
    constexpr size_t kBytes = size_t(128) << 20;
    const auto block = std::make_unique<char[]>(kBytes);
    volatile char* pages = block.get();
    for (size_t at = 0; at < kBytes; at += 4096)
        pages[at] = 1;
    EXPECT_GE(platform::peakResidentKilobytes(), before + (64 << 10));
}
