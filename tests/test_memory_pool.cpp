#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/base/memory_pool.h"

namespace {

// Ten blocks fill the first chunk and the eleventh forces a second. The peak stays at 11 * 440 =
// 4840 bytes after everything is freed.
TEST(MemoryPool, ChunksGrowByTheCountAndCountersFollow) {
  cMemoryPool pool;
  std::vector<void*> blocks;
  for (int i = 0; i < 10; ++i) blocks.push_back(pool.Alloc(440, 10));
  ASSERT_NE(pool.FindPool(440), nullptr);
  EXPECT_EQ(pool.GetPoolCount(), 1u);
  EXPECT_EQ(pool.FindPool(440)->GetChunks(), 1u);
  blocks.push_back(pool.Alloc(440, 10));
  EXPECT_EQ(pool.FindPool(440)->GetChunks(), 2u);
  EXPECT_EQ(pool.GetLiveBlocks(), 11);
  EXPECT_EQ(pool.GetBytesInUse(), 11u * 440u);
  for (void* b : blocks) pool.Free(b, 440);
  EXPECT_EQ(pool.GetLiveBlocks(), 0);
  EXPECT_EQ(pool.GetPeakBytes(), 11u * 440u);
}

// The free list is a queue. With four blocks and two taken, c and d use up the untouched ones,
// then b and a return in the order they were freed, without a second chunk.
TEST(MemoryPool, FreedBlocksComeBackInFreeingOrderAfterUnusedOnes) {
  cBlockPool pool(16, 4);
  void* a = pool.Alloc();
  void* b = pool.Alloc();
  pool.Free(b);
  pool.Free(a);
  void* c = pool.Alloc();
  void* d = pool.Alloc();
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_NE(d, a);
  EXPECT_EQ(pool.Alloc(), b);
  EXPECT_EQ(pool.Alloc(), a);
  EXPECT_EQ(pool.GetChunks(), 1u);
}

TEST(MemoryPool, DoubleForeignAndMisalignedFreesAreIgnored) {
  cMemoryPool pool;
  char* block = static_cast<char*>(pool.Alloc(32, 4));
  pool.Free(block, 32);
  // The second free must not count again, or the live total would drop to -1.
  pool.Free(block, 32);
  EXPECT_EQ(pool.GetLiveBlocks(), 0);
  char* again = static_cast<char*>(pool.Alloc(32, 4));
  pool.Free(again + 1, 32);
  EXPECT_EQ(pool.GetLiveBlocks(), 1);
  int outside = 0;
  pool.Free(&outside, 32);
  // No pool for 64 bytes exists here, so the lookup by size finds nothing and the address belongs
  // to no other pool.
  pool.Free(&outside, 64);
  EXPECT_EQ(pool.GetLiveBlocks(), 1);
  // A block given back with the wrong size is still found by its owner.
  pool.Free(again, 64);
  EXPECT_EQ(pool.GetLiveBlocks(), 0);
}

// Whether a block is free is kept per chunk: it follows a block through every chunk, handed out, freed
// and handed out again.
TEST(MemoryPool, EveryChunkKnowsWhichOfItsBlocksAreFree) {
  cBlockPool pool(24, 3);
  std::vector<void*> blocks;
  for (int i = 0; i < 7; ++i) blocks.push_back(pool.Alloc());
  ASSERT_EQ(pool.GetChunks(), 3u);
  for (void* b : blocks) EXPECT_TRUE(pool.Owns(b));
  pool.Free(blocks[5]);
  pool.Free(blocks[5]);
  EXPECT_EQ(pool.GetFrees(), 1u) << "the second free of a block of the second chunk is refused";
  EXPECT_FALSE(pool.Owns(blocks[5]));
  void* unused1 = pool.Alloc();
  void* unused2 = pool.Alloc();
  EXPECT_TRUE(pool.Owns(unused1));
  EXPECT_TRUE(pool.Owns(unused2));
  EXPECT_EQ(pool.Alloc(), blocks[5]) << "after the two never used";
  EXPECT_TRUE(pool.Owns(blocks[5]));
  pool.Free(blocks[5]);
  EXPECT_EQ(pool.GetFrees(), 2u) << "handed out again, it can be freed again";
  EXPECT_FALSE(pool.Owns(static_cast<char*>(blocks[6]) + 3 * pool.GetBlockSize())) << "past its chunk's end";
  EXPECT_EQ(pool.GetBlocksInUse(), 8u);
}

TEST(MemoryPool, TinyPoolAndSingleFreeBlock) {
  // A count of 0 is raised to one block per chunk, and 2 bytes are raised to at least 4. With a
  // single block the free list runs empty and refills on each round.
  cBlockPool tiny(2, 0);
  EXPECT_EQ(tiny.GetBlocksPerChunk(), 1u);
  EXPECT_GE(tiny.GetBlockSize(), 4u);
  void* only = tiny.Alloc();
  tiny.Free(only);
  EXPECT_EQ(tiny.Alloc(), only);
  void* next = tiny.Alloc();
  EXPECT_NE(next, only);
  EXPECT_EQ(tiny.GetChunks(), 2u);
}

TEST(MemoryPool, BlocksOfAnySizeHoldTheirFreeListLinkAligned) {
  // Odd sizes once put the link of every other block at a misaligned address.
  for (std::uint32_t size : {1u, 12u, 13u, 440u}) {
    cBlockPool pool(size, 4);
    EXPECT_GE(pool.GetBlockSize(), size) << size;
    std::vector<void*> blocks;
    // Nine blocks at four per chunk need three chunks, with three blocks left unused in the last.
    for (int i = 0; i < 9; ++i) {
      void* block = pool.Alloc();
      ASSERT_NE(block, nullptr) << size;
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(void*), 0u) << size << " block " << i;
      std::memset(block, 0xA5, size);  // the caller owns every byte it asked for
      blocks.push_back(block);
    }
    EXPECT_EQ(pool.GetChunks(), 3u) << size;
    // Frees blocks 0, 2, 4, 6 and 8, leaving four in use. Three unused and five freed blocks then
    // bring the total to 12, exactly three full chunks.
    for (std::size_t i = 0; i < blocks.size(); i += 2) pool.Free(blocks[i]);
    EXPECT_EQ(pool.GetBlocksInUse(), 4u) << size;
    // The three unused blocks of the last chunk come first, then the freed ones in freeing order.
    for (int i = 0; i < 3; ++i) pool.Alloc();
    for (std::size_t i = 0; i < blocks.size(); i += 2) EXPECT_EQ(pool.Alloc(), blocks[i]) << size;
    EXPECT_EQ(pool.GetChunks(), 3u) << size;
    EXPECT_EQ(pool.GetBlocksInUse(), 12u) << size;
  }
}

}  // namespace
