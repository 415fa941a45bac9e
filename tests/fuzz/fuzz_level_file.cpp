// Fuzz target: arbitrary bytes as a level file and as a tile layer. Nothing may crash, read out of bounds
// or overflow, and whatever is accepted must hold what the level builder relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_max_len.h"
#include "levels/level_file.h"
#include "levels/tile_text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  AddDefaultMaxLen(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The bytes as one tile layer of a small level: exactly count cells, whatever the text holds.
  std::vector<std::int32_t> cells;
  const std::size_t count = size % 37;
  const std::size_t read = ReadTileLayer(bytes, count, cells);
  Check(cells.size() == count && read <= count);

  // The bytes as a whole level file.
  cLevelFile level;
  const eLevelFileResult result = ReadLevelText(std::string(bytes), level);
  if (result == eLevelFileResult::kOk) {
    Check(level.width >= 1 && level.width <= kMaxLevelCells);
    Check(level.height >= 1 && level.height <= kMaxLevelCells);
    const std::size_t cellCount = static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height);
    Check(level.foreground.size() == cellCount && level.backgroundLayer.size() == cellCount);
    for (const cMapObjectDesc& object : level.objects) {
      Check(object.direction == 0 || object.direction == 1);
      if (object.kind == eMapObjectKind::kHint) Check(object.hintKind >= 0 && object.hintKind <= 12);
    }
  } else {
    Check(level.objects.empty() && level.foreground.empty() && level.backgroundLayer.empty());
  }
  return 0;
}
