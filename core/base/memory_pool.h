#pragma once
// Fixed-size block pools keyed by block size, so that objects made and destroyed at every level load do
// not go through the general heap. Free blocks are kept in a list threaded through their first bytes.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

class cBlockPool {
 public:
  cBlockPool(std::uint32_t blockSize, std::uint32_t blocksPerChunk);
  ~cBlockPool();
  cBlockPool(const cBlockPool&) = delete;
  cBlockPool& operator=(const cBlockPool&) = delete;

  void* Alloc();
  void Free(void* block);
  bool Owns(void* block) const;
  void AddChunk();

  std::uint32_t GetAllocations() const { return m_Allocations; }
  std::uint32_t GetFrees() const { return m_Frees; }
  std::uint32_t GetChunks() const { return m_Chunks; }
  std::uint32_t GetBlocksInUse() const { return m_BlocksInUse; }
  std::uint32_t GetBlocksPerChunk() const { return m_BlocksPerChunk; }
  // Bytes from one block to the next: the size asked for, at least a link and rounded up to its alignment.
  std::uint32_t GetBlockSize() const { return m_BlockSize; }

 private:
  // A free block and a chunk both start with a link to the next one.
  struct Link {
    Link* next;
  };
  std::uint32_t ChunkBytes() const { return m_BlocksPerChunk * m_BlockSize + kLinkBytes; }
  static constexpr std::uint32_t kLinkBytes = sizeof(Link*);
  static constexpr std::uint32_t RoundToLink(std::uint32_t size) {
    return static_cast<std::uint32_t>((size + alignof(Link) - 1) / alignof(Link) * alignof(Link));
  }
  // The chunk holding the block at one of its block boundaries, and the block's place in it; false when
  // no chunk holds it so.
  bool Locate(const void* block, std::uintptr_t& chunk, std::size_t& index) const;

  // Which blocks of each chunk are free, by the chunk's address: ownership and a second free are told
  // without walking the chunks or the free list.
  std::map<std::uintptr_t, std::vector<bool>> m_FreeFlags;

  Link* m_FreeHead = nullptr;
  Link* m_FreeTail = nullptr;
  Link* m_ChunkHead = nullptr;
  Link* m_ChunkTail = nullptr;
  std::uint32_t m_Allocations = 0;
  std::uint32_t m_Frees = 0;
  std::uint32_t m_Chunks = 0;
  std::uint32_t m_BlocksInUse = 0;
  std::uint32_t m_BlocksPerChunk;
  std::uint32_t m_BlockSize;
};

class cMemoryPool {
 public:
  cMemoryPool() = default;
  ~cMemoryPool();
  cMemoryPool(const cMemoryPool&) = delete;
  cMemoryPool& operator=(const cMemoryPool&) = delete;

  void* Alloc(std::uint32_t size, std::uint32_t count);
  void Free(void* block, std::uint32_t size);
  cBlockPool* FindPool(std::uint32_t size) const;
  cBlockPool* AddPool(std::uint32_t size, std::uint32_t count);
  std::int32_t GetLiveBlocks() const { return m_LiveBlocks; }
  std::uint32_t GetPoolCount() const { return m_PoolCount; }
  std::uint32_t GetBytesInUse() const { return m_BytesInUse; }
  std::uint32_t GetPeakBytes() const { return m_PeakBytes; }

 private:
  struct PoolRecord {
    cBlockPool* pool;
    std::uint32_t size;
    PoolRecord* next;
  };
  void Took(const PoolRecord& record);

  std::uint32_t m_Allocations = 0;
  std::uint32_t m_Frees = 0;
  std::uint32_t m_PoolCount = 0;
  std::uint32_t m_BytesInUse = 0;
  std::uint32_t m_PeakBytes = 0;
  std::int32_t m_LiveBlocks = 0;
  PoolRecord* m_Head = nullptr;
  PoolRecord* m_Tail = nullptr;
};

extern cMemoryPool g_MemoryPool;
