#include "platform/frame_scaler.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define PLUMQUILL_X86 1
#endif

namespace plat {

namespace {

// SDL's nearest sampling: steps of 16.16 fixed point, starting half a step in.
void SampleMap(int from, int to, std::vector<std::int32_t>& map) {
  const std::uint64_t step = (static_cast<std::uint64_t>(from) << 16) / static_cast<std::uint64_t>(to);
  map.resize(static_cast<std::size_t>(to));
  for (int i = 0; i < to; ++i)
    map[static_cast<std::size_t>(i)] =
        static_cast<std::int32_t>((step / 2 + step * static_cast<std::uint64_t>(i)) >> 16);
}

// Writes count pixels of from to to with stores that go past the cache: the window's pixels are many
// and are read next by the display, not by this thread.
void StreamRow(std::uint32_t* to, const std::uint32_t* from, int count) {
#ifdef PLUMQUILL_X86
  int i = 0;
  for (; i < count && (reinterpret_cast<std::uintptr_t>(to + i) & 15) != 0; ++i) to[i] = from[i];
  for (; i + 4 <= count; i += 4)
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
  for (; i < count; ++i) to[i] = from[i];
#else
  std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
#endif
}

void ScaleRowPlain(const std::uint32_t* from, const std::int32_t* columns, int count, std::uint32_t* to,
                   std::uint32_t keep) {
  for (int i = 0; i < count; ++i) to[i] = from[columns[i]] & keep;
}

#ifdef PLUMQUILL_X86
bool CpuHasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

// Eight picture pixels at once: eight neighbouring frame pixels loaded and moved to their lanes.
__attribute__((target("avx2"))) void ScaleRowBlocks(const std::uint32_t* from, const std::int32_t* base,
                                                    const std::int32_t* lanes, const std::int32_t* columns, int count,
                                                    std::uint32_t* to, std::uint32_t keep) {
  const __m256i mask = _mm256_set1_epi32(static_cast<int>(keep));
  const int blocks = count / 8;
  for (int b = 0; b < blocks; ++b) {
    const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + base[b]));
    const __m256i where = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lanes + 8 * b));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + 8 * b),
                        _mm256_and_si256(_mm256_permutevar8x32_epi32(pixels, where), mask));
  }
  for (int i = blocks * 8; i < count; ++i) to[i] = from[columns[i]] & keep;
}
#endif

}  // namespace

PresentArea LetterboxArea(int frameW, int frameH, int targetW, int targetH) {
  PresentArea area{0, 0, targetW, targetH};
  if (frameW <= 0 || frameH <= 0) return area;
  if (static_cast<long long>(targetW) * frameH > static_cast<long long>(targetH) * frameW)
    area.w = static_cast<int>(static_cast<long long>(targetH) * frameW / frameH);
  else
    area.h = static_cast<int>(static_cast<long long>(targetW) * frameH / frameW);
  area.w = std::max(area.w, 1);
  area.h = std::max(area.h, 1);
  area.x = (targetW - area.w) / 2;
  area.y = (targetH - area.h) / 2;
  return area;
}

void FrameScaler::Map(int frameW, int frameH, const PresentArea& area) {
  if (frameW == frameW_ && frameH == frameH_ && area.w == areaW_ && area.h == areaH_) return;
  frameW_ = frameW;
  frameH_ = frameH;
  areaW_ = area.w;
  areaH_ = area.h;
  SampleMap(frameW, area.w, columns_);
  SampleMap(frameH, area.h, rows_);
  // A block loads the eight frame pixels from its first column (or the last eight of the row), so it
  // needs all its columns within those.
  const int blocks = area.w / 8;
  blockBase_.assign(static_cast<std::size_t>(blocks), 0);
  blockLanes_.assign(static_cast<std::size_t>(blocks) * 8, 0);
  blocks_ = frameW >= 8;
  for (int b = 0; b < blocks && blocks_; ++b) {
    const int base = std::min(columns_[static_cast<std::size_t>(8 * b)], frameW - 8);
    blockBase_[static_cast<std::size_t>(b)] = base;
    for (int k = 0; k < 8; ++k) {
      const int lane = columns_[static_cast<std::size_t>(8 * b + k)] - base;
      if (lane < 0 || lane > 7) blocks_ = false;
      blockLanes_[static_cast<std::size_t>(8 * b + k)] = lane;
    }
  }
}

void FrameScaler::Present(const std::uint32_t* frame, int frameW, int frameH, std::uint32_t* target, int pitch,
                          int targetW, int targetH, std::uint32_t keep) {
  if (!frame || !target || frameW <= 0 || frameH <= 0 || targetW <= 0 || targetH <= 0) return;
  const PresentArea area = LetterboxArea(frameW, frameH, targetW, targetH);
  Map(frameW, frameH, area);
  const std::uint32_t black = 0xFF000000u & keep;
  auto row = [&](int y) { return target + static_cast<std::ptrdiff_t>(y) * pitch; };
  // One whole row is made here and written out to every window row that shows it: bars, then the
  // picture's row between them once per frame row it samples.
  line_.assign(static_cast<std::size_t>(targetW), black);
  for (int y = 0; y < area.y; ++y) StreamRow(row(y), line_.data(), targetW);
  for (int y = area.y + area.h; y < targetH; ++y) StreamRow(row(y), line_.data(), targetW);
#ifdef PLUMQUILL_X86
  static const bool avx2 = CpuHasAvx2();
  const bool blocks = avx2 && blocks_;
#endif
  std::uint32_t* picture = line_.data() + area.x;
  for (int j = 0; j < area.h;) {
    const std::int32_t sampled = rows_[static_cast<std::size_t>(j)];
    const std::uint32_t* from = frame + static_cast<std::ptrdiff_t>(sampled) * frameW;
#ifdef PLUMQUILL_X86
    if (blocks)
      ScaleRowBlocks(from, blockBase_.data(), blockLanes_.data(), columns_.data(), area.w, picture, keep);
    else
#endif
      ScaleRowPlain(from, columns_.data(), area.w, picture, keep);
    for (; j < area.h && rows_[static_cast<std::size_t>(j)] == sampled; ++j)
      StreamRow(row(area.y + j), line_.data(), targetW);
  }
#ifdef PLUMQUILL_X86
  _mm_sfence();
#endif
}

}  // namespace plat
