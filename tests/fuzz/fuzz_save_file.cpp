// Fuzz target: arbitrary bytes as a save file given to the save reader. Every value read must be in its
// range, and the values read must survive being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/save_files.h"

namespace {

constexpr bool kFlag[kSaveRecords] = {false, true,  true, true,  true,  true,  true,
                                      false, false, true, false, false, false, false};

void Read(const void* data, std::size_t size, std::int32_t values[kSaveRecords]) {
  for (int i = 0; i < kSaveRecords; ++i) values[i] = i == 9 ? 1 : 0;
  // fmemopen refuses an empty buffer: an empty file reads as the start values anyway.
  if (size == 0) return;
  std::FILE* file = ::fmemopen(const_cast<void*>(data), size, "rb");
  if (!file) std::abort();
  ReadSaveValues(file, values);
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::int32_t values[kSaveRecords];
  Read(data, size, values);
  for (int i = 0; i < kSaveRecords; ++i) {
    if (kFlag[i] && values[i] != 0 && values[i] != 1) std::abort();
  }
  std::string text;
  for (int i = 0; i < kSaveRecords; ++i) text += SaveRecordText(i, values[i]);
  std::int32_t again[kSaveRecords];
  Read(text.data(), text.size(), again);
  for (int i = 0; i < kSaveRecords; ++i) {
    if (again[i] != values[i]) std::abort();
  }
  return 0;
}
