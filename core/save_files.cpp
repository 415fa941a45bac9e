// The three save slots: small text files of fourteen key-line and value-line pairs.
#include "core/save_files.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/game.h"
#include "platform/crt.h"
#include "platform/file_system.h"
#include "platform/platform.h"

namespace {

const char* const kKeys[kSaveRecords] = {"Score:",
                                         "Level 1-1 Beaten:",
                                         "Level 1-2 Beaten:",
                                         "Level 2-1 Beaten:",
                                         "Level 2-2 Beaten:",
                                         "Level 3-1 Beaten:",
                                         "Level 3-2 Beaten:",
                                         "Overworld Position:",
                                         "Overworld Background:",
                                         "First Time Through:",
                                         "Levels Beaten:",
                                         "Extra Lives:",
                                         "Lives:",
                                         "HighScore:"};

// Which records hold a 0/1 flag rather than an integer.
constexpr bool kIsFlag[kSaveRecords] = {false, true,  true, true,  true,  true,  true,
                                        false, false, true, false, false, false, false};

cSaveWriter g_RealWriter;
cSaveWriter* g_Writer = &g_RealWriter;

std::string SavePath(const char* fileName) {
  const std::string gamePath = plat::LowerAscii(std::string("assets\\saves\\") + fileName);
  return plat::Get().files->Resolve(gamePath);
}

// A save file read from its start, giving the end of the file after kMaxSaveBytes.
class cSaveReader {
 public:
  explicit cSaveReader(std::FILE* file) : m_File(file) {}
  int Get() {
    if (m_Left <= 0) return EOF;
    --m_Left;
    return std::fgetc(m_File);
  }

 private:
  std::FILE* m_File;
  long m_Left = kMaxSaveBytes;
};

// Skips the key line: keys are labels the reader ignores, so nothing of the line is kept, however long it
// is. False at the end of the file.
bool ReadKeyLine(cSaveReader& file) {
  int c = file.Get();
  if (c == EOF) return false;
  while (c != EOF && c != '\n') c = file.Get();
  return true;
}

// Reads a decimal value within the i32 range (a flag: 0 or 1), then skips the rest of its line.
bool ReadValue(cSaveReader& file, bool flag, std::int32_t& value) {
  constexpr long long kLimit = 2147483648LL;  // the magnitude of the smallest i32
  int c = file.Get();
  while (c == ' ' || c == '\t') c = file.Get();
  bool negative = false;
  if (c == '-' || c == '+') {
    negative = c == '-';
    c = file.Get();
  }
  long long magnitude = 0;
  bool digits = false, tooLarge = false;
  while (c >= '0' && c <= '9') {
    digits = true;
    if (!tooLarge) {
      magnitude = magnitude * 10 + (c - '0');
      if (magnitude > kLimit) tooLarge = true;
    }
    c = file.Get();
  }
  while (c != EOF && c != '\n') c = file.Get();
  if (!digits || tooLarge) return false;
  const long long parsed = negative ? -magnitude : magnitude;
  if (parsed > 2147483647LL) return false;
  if (flag && parsed != 0 && parsed != 1) return false;
  value = static_cast<std::int32_t>(parsed);
  return true;
}

// Writes the text to a temporary file of its own beside the path, then puts it in the path's place. Any
// failure removes the temporary file and leaves the file at the path untouched. Nothing between the
// open and the replace allocates, so running out of memory cannot leave a save half done.
bool WriteReplacing(const std::string& path, const std::string records[kSaveRecords]) {
  std::string temporary;
  std::FILE* file = g_Writer->Open(path, temporary);
  if (!file) return false;
  bool written = true;
  for (int i = 0; i < kSaveRecords && written; ++i) {
    written = g_Writer->Write(file, records[i].data(), records[i].size()) == records[i].size();
  }
  const bool closed = g_Writer->Close(file);
  if (!written || !closed || !g_Writer->Replace(temporary, path)) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::FILE* cSaveWriter::Open(const std::string& path, std::string& temporary) {
  return plat::CreateFileBeside(path, temporary);
}

std::size_t cSaveWriter::Write(std::FILE* file, const char* data, std::size_t size) {
  return std::fwrite(data, 1, size, file);
}

bool cSaveWriter::Close(std::FILE* file) {
  bool ok = std::fflush(file) == 0;
  ok = ::fsync(::fileno(file)) == 0 && ok;
  return std::fclose(file) == 0 && ok;
}

bool cSaveWriter::Replace(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

void SetSaveWriter(cSaveWriter* writer) { g_Writer = writer ? writer : &g_RealWriter; }

std::string SaveRecordText(int record, std::int32_t value) {
  char line[24];
  plat::FormatInto(line, sizeof line, "%d", static_cast<int>(value));
  return std::string(kKeys[record]) + "\r\n" + line + "\r\n";
}

void ReadSaveValues(std::FILE* stream, std::int32_t values[kSaveRecords]) {
  cSaveReader file(stream);
  for (int i = 0; i < kSaveRecords; ++i) {
    if (!ReadKeyLine(file)) return;
    std::int32_t value = 0;
    if (!ReadValue(file, kIsFlag[i], value)) return;
    values[i] = value;
  }
}

bool IsEmptySavePattern(const std::int32_t v[kSaveRecords]) {
  const bool integersZero = v[0] == 0 && v[7] == 0 && v[8] == 0 && v[10] == 0 && v[11] == 0 && v[12] == 0 && v[13] == 0;
  const bool flagsOne = v[1] == 1 && v[2] == 1 && v[3] == 1 && v[4] == 1 && v[5] == 1 && v[6] == 1 && v[9] == 1;
  return integersZero && flagsOne;
}

// Nothing is reported when the save cannot be written: the slot keeps its earlier file.
void cGame::SaveGame() {
  const char* fileName = nullptr;
  switch (m_SaveSlot) {
    case 1:
      fileName = "file1.sav";
      break;
    case 2:
      fileName = "file2.sav";
      break;
    case 3:
      fileName = "file3.sav";
      break;
    default:
      return;
  }
  const std::int32_t values[kSaveRecords] = {m_Score,
                                             m_Completed[kTutorial],
                                             m_Completed[kGrass1],
                                             m_Completed[kGrass3],
                                             m_Completed[kDesert3],
                                             m_Completed[kDesert1],
                                             m_Completed[kSnow1],
                                             m_OverworldPosition,
                                             m_OverworldBackground,
                                             m_FirstTimeThrough,
                                             m_LevelsBeaten,
                                             m_ExtraLivesAwarded,
                                             m_Lives,
                                             m_HighScore};
  // Written in binary with explicit CR LF so the files are the same on every platform.
  std::string records[kSaveRecords];
  for (int i = 0; i < kSaveRecords; ++i) records[i] = SaveRecordText(i, values[i]);
  WriteReplacing(SavePath(fileName), records);
}

bool cGame::LoadGame(const char* fileName) {
  const std::string path = SavePath(fileName ? fileName : "");
  if (!plat::IsRegularFile(path)) return false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::int32_t values[kSaveRecords] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
  ReadSaveValues(file, values);
  std::fclose(file);

  m_Score = values[0];
  m_Completed[kTutorial] = static_cast<std::uint8_t>(values[1]);
  m_Completed[kGrass1] = static_cast<std::uint8_t>(values[2]);
  m_Completed[kGrass3] = static_cast<std::uint8_t>(values[3]);
  m_Completed[kDesert3] = static_cast<std::uint8_t>(values[4]);
  m_Completed[kDesert1] = static_cast<std::uint8_t>(values[5]);
  m_Completed[kSnow1] = static_cast<std::uint8_t>(values[6]);
  m_OverworldPosition = values[7];
  m_OverworldBackground = values[8];
  m_FirstTimeThrough = static_cast<std::uint8_t>(values[9]);
  m_LevelsBeaten = values[10];
  m_ExtraLivesAwarded = values[11];
  m_Lives = values[12];
  m_HighScore = values[13];
  return !IsEmptySavePattern(values);
}
