#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "common/SmallObjectPool.h"

namespace {

using common::SmallBlocks;

constexpr std::size_t kPage = 4096;

// Pages of [start, start + bytes) the system holds, by mincore.
std::size_t ResidentPages(const void* start, std::size_t bytes)
{
    std::vector<unsigned char> present((bytes + kPage - 1) / kPage);
    if (mincore(const_cast<void*>(start), bytes, present.data()) != 0)
        return SIZE_MAX;
    return static_cast<std::size_t>(std::count_if(present.begin(), present.end(), [](unsigned char p) { return p & 1; }));
}

// Slots carved in sizes of every kind past the blocks of small pages into
// huge ones: aligned, apart, and each keeps what was written into it.
TEST(SmallObjectPool, SlotsAreAlignedApartAndKeepTheirBytes)
{
    SmallBlocks blocks;
    struct Slot {
        unsigned char* at;
        std::size_t bytes;
    };
    std::vector<Slot> slots;
    const std::size_t sizes[] = {16, 32, 48, 128, 208, 1024, 16, 992, 64};
    const std::size_t total = (SmallBlocks::kSmallPageBlocks + 1) * SmallBlocks::kBlockBytes + 12345;
    std::size_t carved = 0;
    for (std::size_t i = 0; carved < total; ++i) {
        const std::size_t bytes = sizes[i % std::size(sizes)];
        auto* at = static_cast<unsigned char*>(blocks.Carve(bytes));
        std::memset(at, static_cast<int>(i & 0xFF), bytes);
        slots.push_back({at, bytes});
        carved += bytes;
    }
    EXPECT_EQ(blocks.Blocks(), SmallBlocks::kSmallPageBlocks + 2);
    int wrong = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        if (reinterpret_cast<std::uintptr_t>(slot.at) % 16 != 0)
            ++wrong;
        for (std::size_t b = 0; b < slot.bytes; ++b)
            if (slot.at[b] != (i & 0xFF))
                ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    std::sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.at < b.at; });
    for (std::size_t i = 1; i < slots.size(); ++i)
        ASSERT_LE(slots[i - 1].at + slots[i - 1].bytes, slots[i].at) << i;
}

// A block of small pages holds what was carved from it and at most one step
// made ready ahead, not the whole block.
TEST(SmallObjectPool, SmallPageBlocksHoldOnlyWhatIsCarved)
{
    for (const std::size_t wanted : {std::size_t{16}, std::size_t{100000}, SmallBlocks::kBlockBytes / 2}) {
        SCOPED_TRACE(wanted);
        SmallBlocks blocks;
        auto* first = static_cast<unsigned char*>(blocks.Carve(16));
        for (std::size_t carved = 16; carved < wanted; carved += 512)
            std::memset(blocks.Carve(512), 1, 512);
        EXPECT_EQ(blocks.Blocks(), 1u);
        const std::size_t resident = ResidentPages(first, SmallBlocks::kBlockBytes);
        EXPECT_GE(resident, wanted / kPage);
        EXPECT_LE(resident, (wanted + SmallBlocks::kReadyStep) / kPage + 1);
    }
}

// Objects made on one thread and let go on another, step after step, as a
// playback step's tweens are: the making thread takes back what the other let
// go instead of carving fresh memory each step, in every size.
TEST(SmallObjectPool, SlotsLetGoOnAnotherThreadServeTheThreadThatMakesThem)
{
    // The test's own code is built without the sanitizers; the pool's is not.
#ifdef PELLWICK_SANITIZED_PROGRAM
    GTEST_SKIP() << "the ordinary heap serves sanitizer builds";
#endif
    constexpr int kRounds = 30;
    constexpr std::size_t kObjects = 5000;
    for (const std::size_t bytes : {std::size_t{16}, std::size_t{48}, std::size_t{1000}}) {
        SCOPED_TRACE(bytes);
        std::set<void*> seen;
        for (int round = 0; round < kRounds; ++round) {
            std::vector<void*> made;
            std::thread maker([&] {
                for (std::size_t i = 0; i < kObjects; ++i) {
                    made.push_back(common::AllocateSmall(bytes));
                    std::memset(made.back(), 0x5A, bytes);
                }
            });
            maker.join();
            for (void* object : made) {
                seen.insert(object);
                common::ReleaseSmall(object, bytes);
            }
        }
        // A new thread each round, as a worst case: what one thread was
        // given, the next finds. Carved afresh, 150,000 addresses.
        EXPECT_LT(seen.size(), 3 * kObjects);
    }
}

}  // namespace
