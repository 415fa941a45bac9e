#include <gtest/gtest.h>

#include <vector>

#include "core/memory_pool.h"

namespace {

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
  pool.Free(block, 32);
  EXPECT_EQ(pool.GetLiveBlocks(), 0);
  char* again = static_cast<char*>(pool.Alloc(32, 4));
  pool.Free(again + 1, 32);
  EXPECT_EQ(pool.GetLiveBlocks(), 1);
  int outside = 0;
  pool.Free(&outside, 32);
  pool.Free(&outside, 64);
  EXPECT_EQ(pool.GetLiveBlocks(), 1);
  // A block given back with the wrong size is still found by its owner.
  pool.Free(again, 64);
  EXPECT_EQ(pool.GetLiveBlocks(), 0);
}

TEST(MemoryPool, TinyPoolAndSingleFreeBlock) {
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

}  // namespace
