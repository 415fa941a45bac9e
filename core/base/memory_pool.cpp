/*
 * Hands out fixed-size blocks from malloc'd chunks, with one cBlockPool per requested size inside
 * g_MemoryPool. A request finds or creates the pool for its size, and that pool takes the head of
 * its free list, adding a chunk when the list is empty. Freed blocks join the tail, and per-chunk
 * flags decide whether a pointer is a block in use. Chunks go back to the heap only when their
 * pool is destroyed.
 */
#include "core/base/memory_pool.h"

#include <cstdlib>

cMemoryPool g_MemoryPool;

// With 8-byte links, a request for 20 bytes gives blocks 24 bytes apart, and one for 4 bytes gives
// 8. Zero blocks per chunk becomes 1, so a chunk always has something to hand out.
cBlockPool::cBlockPool(std::uint32_t blockSize, std::uint32_t blocksPerChunk)
    : m_BlocksPerChunk(blocksPerChunk == 0 ? 1 : blocksPerChunk),
      // A free block holds its link to the next free block, so blocks are at least a link long and start
      // on the link's alignment.
      m_BlockSize(RoundToLink(blockSize < kLinkBytes ? kLinkBytes : blockSize)) {
  AddChunk();
}

cBlockPool::~cBlockPool() {
  Link* chunk = m_ChunkHead;
  while (chunk) {
    Link* next = chunk->next;
    std::free(chunk);
    chunk = next;
  }
}

// If malloc fails nothing changes, and Alloc sees the still empty free list.
void cBlockPool::AddChunk() {
  Link* chunk = static_cast<Link*>(std::malloc(ChunkBytes()));
  if (!chunk) return;
  chunk->next = nullptr;
  if (m_ChunkTail) {
    m_ChunkTail->next = chunk;
  } else {
    m_ChunkHead = chunk;
  }
  m_ChunkTail = chunk;
  m_FreeFlags[reinterpret_cast<std::uintptr_t>(chunk)].assign(m_BlocksPerChunk, true);
  // The chunk's own link fills its first bytes; blocks start right after it.
  char* first = reinterpret_cast<char*>(chunk) + kLinkBytes;
  for (std::uint32_t i = 0; i < m_BlocksPerChunk; ++i) {
    Link* block = reinterpret_cast<Link*>(first + static_cast<std::size_t>(i) * m_BlockSize);
    block->next = nullptr;
    if (m_FreeTail) {
      m_FreeTail->next = block;
    } else {
      m_FreeHead = block;
    }
    m_FreeTail = block;
  }
  ++m_Chunks;
}

// Returns null when the list is empty and no chunk could be added.
void* cBlockPool::Alloc() {
  if (!m_FreeHead) AddChunk();
  if (!m_FreeHead) return nullptr;
  Link* block = m_FreeHead;
  // The link must be read before the block is handed out, as the caller will overwrite it.
  m_FreeHead = block->next;
  // Taking the last free block must clear the tail too, or the next free would link onto a block
  // in use.
  if (block == m_FreeTail) m_FreeTail = nullptr;
  std::uintptr_t chunk = 0;
  std::size_t index = 0;
  if (Locate(block, chunk, index)) m_FreeFlags[chunk][index] = false;
  ++m_Allocations;
  ++m_BlocksInUse;
  return block;
}

// With 8-byte links, 24-byte blocks and a chunk at 1000, address 1032 has offset 32, so (32 - 8) /
// 24 gives index 1. Address 1040 leaves a remainder of 8 and is refused.
bool cBlockPool::Locate(const void* block, std::uintptr_t& chunk, std::size_t& index) const {
  const std::uintptr_t p = reinterpret_cast<std::uintptr_t>(block);
  auto holder = m_FreeFlags.lower_bound(p);  // the first chunk that starts at or past the block: not it
  if (holder == m_FreeFlags.begin()) return false;
  --holder;
  const std::uintptr_t start = holder->first;
  if (!(start < p && p < start + ChunkBytes())) return false;
  const std::uintptr_t offset = p - start;
  if (offset < kLinkBytes || (offset - kLinkBytes) % m_BlockSize != 0) return false;
  if ((offset - kLinkBytes) / m_BlockSize >= m_BlocksPerChunk) return false;
  chunk = start;
  index = static_cast<std::size_t>((offset - kLinkBytes) / m_BlockSize);
  return true;
}

bool cBlockPool::Owns(void* block) const {
  std::uintptr_t chunk = 0;
  std::size_t index = 0;
  // An already free block is refused: a second free changes nothing.
  return Locate(block, chunk, index) && !m_FreeFlags.at(chunk)[index];
}

// Null, foreign and already free blocks are ignored without touching the counters, which
// cMemoryPool::Free relies on.
void cBlockPool::Free(void* block) {
  std::uintptr_t chunk = 0;
  std::size_t index = 0;
  if (!block || !Locate(block, chunk, index)) return;
  std::vector<bool>::reference free = m_FreeFlags[chunk][index];
  if (free) return;
  free = true;
  Link* link = static_cast<Link*>(block);
  link->next = nullptr;
  if (m_FreeTail) {
    m_FreeTail->next = link;
  } else {
    m_FreeHead = link;
  }
  m_FreeTail = link;
  ++m_Frees;
  --m_BlocksInUse;
}

cMemoryPool::~cMemoryPool() {
  PoolRecord* record = m_Head;
  while (record) {
    PoolRecord* next = record->next;
    delete record->pool;
    delete record;
    record = next;
  }
}

cBlockPool* cMemoryPool::FindPool(std::uint32_t size) const {
  for (PoolRecord* record = m_Head; record; record = record->next) {
    if (record->size == size) return record->pool;
  }
  return nullptr;
}

cBlockPool* cMemoryPool::AddPool(std::uint32_t size, std::uint32_t count) {
  PoolRecord* record = new PoolRecord{new cBlockPool(size, count), size, nullptr};
  if (m_Tail) {
    m_Tail->next = record;
  } else {
    m_Head = record;
  }
  m_Tail = record;
  ++m_PoolCount;
  return record->pool;
}

// count matters only for the first request of a size, which creates the pool. The byte figures use
// the requested size, not the rounded block size.
void* cMemoryPool::Alloc(std::uint32_t size, std::uint32_t count) {
  cBlockPool* pool = FindPool(size);
  if (!pool) pool = AddPool(size, count);
  m_BytesInUse += size;
  ++m_Allocations;
  ++m_LiveBlocks;
  if (m_BytesInUse > m_PeakBytes) m_PeakBytes = m_BytesInUse;
  return pool->Alloc();
}

// Subtracts the size of the pool that took the block, matching what Alloc added, even if the
// caller passed another size.
void cMemoryPool::Took(const PoolRecord& record) {
  ++m_Frees;
  m_BytesInUse -= record.size;
  --m_LiveBlocks;
}

// A pool's free count moves only when it accepts the block, so comparing it before and after tells
// whether to update the totals. The search through all pools runs only when no pool has the given
// size.
void cMemoryPool::Free(void* block, std::uint32_t size) {
  for (PoolRecord* record = m_Head; record; record = record->next) {
    if (record->size != size) continue;
    const std::uint32_t before = record->pool->GetFrees();
    record->pool->Free(block);
    if (record->pool->GetFrees() != before) Took(*record);
    return;
  }
  for (PoolRecord* record = m_Head; record; record = record->next) {
    const std::uint32_t before = record->pool->GetFrees();
    record->pool->Free(block);
    if (record->pool->GetFrees() != before) {
      Took(*record);
      return;
    }
  }
}
