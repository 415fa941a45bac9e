// The three save slots: small text files of fourteen key-line and value-line pairs.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/game.h"
#include "platform/crt.h"
#include "platform/file_system.h"
#include "platform/platform.h"

namespace {

const char* const kKeys[14] = {
    "Score:",           "Level 1-1 Beaten:",     "Level 1-2 Beaten:",   "Level 2-1 Beaten:",
    "Level 2-2 Beaten:", "Level 3-1 Beaten:",    "Level 3-2 Beaten:",   "Overworld Position:",
    "Overworld Background:", "First Time Through:", "Levels Beaten:",   "Extra Lives:",
    "Lives:",           "HighScore:"};

// Which records hold a 0/1 flag rather than an integer.
constexpr bool kIsFlag[14] = {false, true, true, true, true, true, true, false, false, true, false, false, false, false};

std::string SavePath(const char* fileName) {
  const std::string gamePath = plat::LowerAscii(std::string("assets\\saves\\") + fileName);
  return plat::Get().files->Resolve(gamePath);
}

// Reads one line (the key) of up to 31 characters and drops it; false at the end of the file.
bool SkipKeyLine(std::FILE* file) {
  int c = std::fgetc(file);
  if (c == EOF) return false;
  while (c != EOF && c != '\n') c = std::fgetc(file);
  return true;
}

bool ReadValue(std::FILE* file, bool flag, std::int32_t& value) {
  char buffer[32];
  int length = 0;
  int c = std::fgetc(file);
  while (c == ' ' || c == '\t') c = std::fgetc(file);
  if (c == '-' || c == '+') {
    buffer[length++] = static_cast<char>(c);
    c = std::fgetc(file);
  }
  while (c >= '0' && c <= '9' && length < 31) {
    buffer[length++] = static_cast<char>(c);
    c = std::fgetc(file);
  }
  buffer[length] = '\0';
  // Skip the rest of the value line: blanks, carriage return, line feed.
  while (c != EOF && c != '\n') c = std::fgetc(file);
  const bool hasDigits = length > 0 && !(length == 1 && (buffer[0] == '-' || buffer[0] == '+'));
  if (!hasDigits) return false;
  const long long parsed = std::strtoll(buffer, nullptr, 10);
  if (flag && parsed != 0 && parsed != 1) return false;
  value = static_cast<std::int32_t>(parsed);
  return true;
}

}  // namespace

void cGame::SaveGame() {
  const char* fileName = nullptr;
  switch (m_SaveSlot) {
    case 1: fileName = "file1.sav"; break;
    case 2: fileName = "file2.sav"; break;
    case 3: fileName = "file3.sav"; break;
    default: return;
  }
  // Written in binary with explicit CR LF so the files are the same on every platform.
  std::FILE* file = std::fopen(SavePath(fileName).c_str(), "wb");
  if (!file) return;
  const std::int32_t values[14] = {m_Score,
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
  for (int i = 0; i < 14; ++i) std::fprintf(file, "%s\r\n%d\r\n", kKeys[i], values[i]);
  std::fclose(file);
}

bool cGame::LoadGame(const char* fileName) {
  std::FILE* file = std::fopen(SavePath(fileName ? fileName : "").c_str(), "rb");
  if (!file) return false;
  std::int32_t values[14] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
  for (int i = 0; i < 14; ++i) {
    if (!SkipKeyLine(file)) break;
    std::int32_t value = 0;
    if (!ReadValue(file, kIsFlag[i], value)) break;
    values[i] = value;
  }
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

  const bool integersZero = values[0] == 0 && values[7] == 0 && values[8] == 0 && values[10] == 0 &&
                            values[11] == 0 && values[12] == 0 && values[13] == 0;
  const bool flagsOne = values[1] == 1 && values[2] == 1 && values[3] == 1 && values[4] == 1 &&
                        values[5] == 1 && values[6] == 1 && values[9] == 1;
  return !(integersZero && flagsOne);
}
