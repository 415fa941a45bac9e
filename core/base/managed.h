#pragma once
// A class allocator: objects of T take fixed-size blocks from the program's block pool, ten blocks to a
// chunk, and give them back on deletion.
#include <cstddef>
#include <cstdint>

#include "core/base/memory_pool.h"

template <typename T>
class cManaged {
 public:
  static constexpr std::uint32_t kBlocksPerChunk = 10;

  // The size of one block: the size of a T object.
  static std::uint32_t BlockSize() { return static_cast<std::uint32_t>(sizeof(T)); }

  static void* operator new(std::size_t size) {
    return g_MemoryPool.Alloc(static_cast<std::uint32_t>(size), kBlocksPerChunk);
  }
  static void operator delete(void* block) {
    if (block) g_MemoryPool.Free(block, BlockSize());
  }
};
