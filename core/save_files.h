#pragma once
// The save files' text form and the file steps a save goes through. A save is written to a temporary
// file beside the slot's file and then put in its place in one step, so a failed or interrupted save
// leaves the earlier file as it was.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

constexpr int kSaveRecords = 14;

// The file steps of a save; a test replaces them to make one of them fail.
class cSaveWriter {
 public:
  virtual ~cSaveWriter() = default;
  // Creates a new temporary file beside the path for binary writing, under a name of its own that no
  // other file or link has, and gives that name; null on failure.
  virtual std::FILE* Open(const std::string& path, std::string& temporary);
  // Writes the bytes; the number written (less than size on failure).
  virtual std::size_t Write(std::FILE* file, const char* data, std::size_t size);
  // Flushes the file to the disk and closes it; false when any of that failed (the file is closed anyway).
  virtual bool Close(std::FILE* file);
  // Puts the file 'from' in the place of 'to' in one step.
  virtual bool Replace(const std::string& from, const std::string& to);
};

// The writer the saves use from now on; null restores the real file steps.
void SetSaveWriter(cSaveWriter* writer);

// The text of one record: key, CR LF, value, CR LF.
std::string SaveRecordText(int record, std::int32_t value);

// The most of a save file that is read: a whole save is a few hundred bytes.
constexpr long kMaxSaveBytes = 4096;

// Reads the 14 values of a save file from the start of the stream, at most kMaxSaveBytes of it. values
// starts as the start values (all 0, the first-time-through flag 1); reading ends at the first value that
// cannot be read, which and every later value keep their start value.
void ReadSaveValues(std::FILE* file, std::int32_t values[kSaveRecords]);

// The empty pattern: no record at all (every integer 0, every stored flag 1).
bool IsEmptySavePattern(const std::int32_t values[kSaveRecords]);
