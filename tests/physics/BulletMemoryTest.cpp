/*
 * Checks the recycling allocator installed into Bullet's process-wide allocation hooks, going
 * through Bullet's own aligned calls. Blocks are allocated, dirtied, freed and allocated again to
 * see that they come back aligned and cleared, and that repeated use takes no new slabs. Switching
 * allocators while blocks are alive is covered as well.
 */
#include <LinearMath/btAlignedAllocator.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/physics/BulletMemory.h"

namespace rn::test {
namespace {

bool AlignedTo(const void* block, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(block) % alignment == 0;
}

bool AllZero(const void* block, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(block);
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != 0) {
            return false;
        }
    }
    return true;
}

TEST(BulletMemoryTest, BlocksBulletMadeBeforeTheFreeListsAreStillFreedItsWay) {
    // The hooks outlive a single test, so an earlier one may have installed the free lists
    // already; null puts the defaults back.
    btAlignedAllocSetCustomAligned(nullptr, nullptr);  // Bullet's own allocator
    std::vector<void*> older;
    for (const std::size_t size : {16u, 48u, 300u, 5000u}) {
        older.push_back(btAlignedAlloc(size, 16));
    }
    UseRecyclingBulletMemory();
    for (void* block : older) {
        btAlignedFree(block);  // a wrong free is caught by the sanitized build and by glibc
    }
    // Freeing null must do nothing, as with Bullet's own allocator.
    btAlignedFree(nullptr);
}

TEST(BulletMemoryTest, FreedBlocksAreReusedWithoutNewSlabs) {
    UseRecyclingBulletMemory();
    std::vector<void*> blocks;
    for (int i = 0; i < 2000; ++i) {  // more than one slab's worth
        blocks.push_back(btAlignedAlloc(48, 16));
    }
    for (void* block : blocks) {
        // Fills the block with junk, so zeros found later prove that it was cleared on reuse.
        std::memset(block, 0xab, 48);
        btAlignedFree(block);
    }
    // Taken once the 2000 blocks are back on the free lists, so each round can be served from
    // them.
    const BulletMemoryUse before = CurrentBulletMemoryUse();
    for (int round = 0; round < 50; ++round) {
        for (void*& block : blocks) {
            block = btAlignedAlloc(48, 16);
            ASSERT_TRUE(AllZero(block, 48)) << "a reused block comes back cleared, as Bullet's own do";
        }
        for (void* block : blocks) {
            btAlignedFree(block);
        }
    }
    const BulletMemoryUse after = CurrentBulletMemoryUse();
    EXPECT_EQ(after.slabs, before.slabs);
    // An equal count shows that no block was lost or returned twice.
    EXPECT_EQ(after.freeBlocks, before.freeBlocks);
}

TEST(BulletMemoryTest, EverySizeAndAlignmentIsServedAlignedClearedAndWritable) {
    UseRecyclingBulletMemory();
    struct Request {
        std::size_t size;
        int alignment;
    };
    // Sizes sit on both sides of likely limits, such as 16 and 17 or 1024 and 1025. Zero bytes
    // must still give a real block.
    const Request requests[] = {{0, 16},    {1, 16},    {16, 16}, {17, 16}, {880, 16}, {1024, 16},
                                {1025, 16}, {4096, 16}, {24, 4},  {64, 64}, {200, 128}};
    for (const Request& request : requests) {
        SCOPED_TRACE(::testing::Message() << request.size << " bytes at " << request.alignment);
        void* block = btAlignedAlloc(request.size, request.alignment);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(AlignedTo(block, static_cast<std::size_t>(request.alignment)));
        EXPECT_TRUE(AllZero(block, request.size));
        // Writing the full size lets a memory checker notice a block that is too small.
        std::memset(block, 0x5a, request.size);
        btAlignedFree(block);
    }
}

}  // namespace
}  // namespace rn::test
