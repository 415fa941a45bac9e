#pragma once
// Scripted input as text, the format of recorded routes and of the replay tool's input. Each line is a
// run of identical frames: the frame's words, then *N when the run is N frames long (no count: one
// frame). The words are the held keys joined by '+' (the names in kKeyNames, or k<code> for any key
// code), mouse motion dx=<n> and dy=<n>, and held mouse buttons b<n> (0..7); '-' or an empty line is a
// frame with nothing held. For example `-*30`, `D*120`, `D+W*20`, `dx=32 b0*2`. The older form, one line
// per frame with keys as k<code> words, is this form without counts, so both read alike. A file that
// cannot be read, or has a line that does not parse, gives no frames.
#include <charconv>
#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/scripted_input.h"
#include "platform/key_codes.h"

namespace plat {

struct KeyName {
  int code;
  const char* name;
};

// The script's name for each key code of the game's key table.
inline constexpr KeyName kKeyNames[] = {
    {keys::kKeyEscape, "Escape"},
    {keys::kKey1, "1"},
    {keys::kKey2, "2"},
    {keys::kKey3, "3"},
    {keys::kKey4, "4"},
    {keys::kKey5, "5"},
    {keys::kKey6, "6"},
    {keys::kKey7, "7"},
    {keys::kKey8, "8"},
    {keys::kKey9, "9"},
    {keys::kKey0, "0"},
    {keys::kKeyMinus, "Minus"},
    {keys::kKeyEquals, "Equals"},
    {keys::kKeyBackspace, "Backspace"},
    {keys::kKeyTab, "Tab"},
    {keys::kKeyQ, "Q"},
    {keys::kKeyW, "W"},
    {keys::kKeyE, "E"},
    {keys::kKeyR, "R"},
    {keys::kKeyT, "T"},
    {keys::kKeyY, "Y"},
    {keys::kKeyU, "U"},
    {keys::kKeyI, "I"},
    {keys::kKeyO, "O"},
    {keys::kKeyP, "P"},
    {keys::kKeyLeftBracket, "LBracket"},
    {keys::kKeyRightBracket, "RBracket"},
    {keys::kKeyReturn, "Enter"},
    {keys::kKeyLeftControl, "LCtrl"},
    {keys::kKeyA, "A"},
    {keys::kKeyS, "S"},
    {keys::kKeyD, "D"},
    {keys::kKeyF, "F"},
    {keys::kKeyG, "G"},
    {keys::kKeyH, "H"},
    {keys::kKeyJ, "J"},
    {keys::kKeyK, "K"},
    {keys::kKeyL, "L"},
    {keys::kKeySemicolon, "Semicolon"},
    {keys::kKeyApostrophe, "Apostrophe"},
    {keys::kKeyGrave, "Grave"},
    {keys::kKeyLeftShift, "LShift"},
    {keys::kKeyBackslash, "Backslash"},
    {keys::kKeyZ, "Z"},
    {keys::kKeyX, "X"},
    {keys::kKeyC, "C"},
    {keys::kKeyV, "V"},
    {keys::kKeyB, "B"},
    {keys::kKeyN, "N"},
    {keys::kKeyM, "M"},
    {keys::kKeyComma, "Comma"},
    {keys::kKeyPeriod, "Period"},
    {keys::kKeySlash, "Slash"},
    {keys::kKeyRightShift, "RShift"},
    {keys::kKeyPadMultiply, "NumStar"},
    {keys::kKeyLeftAlt, "LAlt"},
    {keys::kKeySpace, "Space"},
    {keys::kKeyPad8, "Num8"},
    {keys::kKeyPad4, "Num4"},
    {keys::kKeyPad5, "Num5"},
    {keys::kKeyPad6, "Num6"},
    {keys::kKeyPadEnter, "NumEnter"},
    {keys::kKeyUp, "Up"},
    {keys::kKeyPageUp, "PageUp"},
    {keys::kKeyLeft, "Left"},
    {keys::kKeyRight, "Right"},
    {keys::kKeyDown, "Down"},
    {keys::kKeyPageDown, "PageDown"},
};

// The longest run one line may give, so a mistyped count cannot fill the memory.
constexpr int kMaxInputRun = 1 << 20;

namespace script_text {

// A whole decimal number within [min, max].
inline bool ParseNumber(std::string_view text, int min, int max, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && value >= min && value <= max;
}

inline bool ParseKey(std::string_view word, int& code) {
  for (const KeyName& key : kKeyNames) {
    if (word == key.name) {
      code = key.code;
      return true;
    }
  }
  return word.size() > 1 && word[0] == 'k' && ParseNumber(word.substr(1), 0, 255, code);
}

inline bool ParseWord(std::string_view word, InputFrame& frame) {
  if (word == "-") return true;
  const std::string_view head = word.substr(0, 3);
  if (head == "dx=") return ParseNumber(word.substr(3), -65535, 65535, frame.dx);
  if (head == "dy=") return ParseNumber(word.substr(3), -65535, 65535, frame.dy);
  int code = 0;
  if (word[0] == 'b') {
    if (!ParseNumber(word.substr(1), 0, 7, code)) return false;
    frame.buttons.push_back(code);
    return true;
  }
  for (std::size_t start = 0;;) {
    const std::size_t plus = word.find('+', start);
    if (!ParseKey(word.substr(start, plus - start), code)) return false;
    frame.keys.push_back(code);
    if (plus == std::string_view::npos) return true;
    start = plus + 1;
  }
}

// Appends the line's run of frames; false when the line does not parse.
inline bool ParseLine(std::string_view line, std::vector<InputFrame>& frames) {
  int count = 1;
  const std::size_t star = line.rfind('*');
  if (star != std::string_view::npos) {
    if (!ParseNumber(line.substr(star + 1), 1, kMaxInputRun, count)) return false;
    line = line.substr(0, star);
  }
  InputFrame frame;
  constexpr const char* kSpaces = " \t\r";
  for (std::size_t start = line.find_first_not_of(kSpaces); start != std::string_view::npos;) {
    const std::size_t end = line.find_first_of(kSpaces, start);
    if (!ParseWord(line.substr(start, end - start), frame)) return false;
    start = line.find_first_not_of(kSpaces, end);
  }
  frames.insert(frames.end(), static_cast<std::size_t>(count), frame);
  return true;
}

inline std::string KeyWord(int code) {
  for (const KeyName& key : kKeyNames) {
    if (key.code == code) return key.name;
  }
  return "k" + std::to_string(code);
}

// The frame's words as a line without its count.
inline std::string FrameWords(const InputFrame& frame) {
  std::string words;
  for (int code : frame.keys) words += (words.empty() ? "" : "+") + KeyWord(code);
  const auto add = [&words](const std::string& word) { words += (words.empty() ? "" : " ") + word; };
  if (frame.dx) add("dx=" + std::to_string(frame.dx));
  if (frame.dy) add("dy=" + std::to_string(frame.dy));
  for (int button : frame.buttons) add("b" + std::to_string(button));
  return words.empty() ? "-" : words;
}

}  // namespace script_text

// False, with no frames, when the file cannot be opened or one of its lines does not parse.
inline bool ReadInputScript(const std::string& path, std::vector<InputFrame>& frames) {
  frames.clear();
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    if (!script_text::ParseLine(line, frames)) {
      frames.clear();
      return false;
    }
  }
  return true;
}

inline std::vector<InputFrame> ReadInputScript(const std::string& path) {
  std::vector<InputFrame> frames;
  ReadInputScript(path, frames);
  return frames;
}

// Queues the file's frames and then one with nothing held, so every key and mouse button is released
// once the script has ended. False when the file cannot be read.
inline bool QueueInputScript(const std::string& path, ScriptedInput& input) {
  std::vector<InputFrame> frames;
  if (!ReadInputScript(path, frames)) return false;
  for (const InputFrame& frame : frames) input.Queue(frame);
  input.QueueIdle(1);
  return true;
}

// Writes the frames a line per run of identical frames.
inline void WriteInputScript(const std::string& path, const std::vector<InputFrame>& frames) {
  std::ofstream out(path);
  for (std::size_t i = 0; i < frames.size();) {
    const std::string words = script_text::FrameWords(frames[i]);
    std::size_t run = 1;
    while (i + run < frames.size() && run < static_cast<std::size_t>(kMaxInputRun) &&
           script_text::FrameWords(frames[i + run]) == words)
      ++run;
    out << words;
    if (run > 1) out << '*' << run;
    out << '\n';
    i += run;
  }
}

}  // namespace plat
