#pragma once
// Scripted input as text, the format of recorded routes and of the replay tool's input: one line per
// frame, the held keys as k<code>, mouse motion as dx=<n> dy=<n>, held mouse buttons as b<n>. A file
// that cannot be read gives no frames.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/scripted_input.h"

namespace plat {

inline std::vector<InputFrame> ReadInputScript(const std::string& path) {
  std::vector<InputFrame> frames;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    InputFrame frame;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
      if (word.rfind("dx=", 0) == 0) {
        frame.dx = std::atoi(word.c_str() + 3);
      } else if (word.rfind("dy=", 0) == 0) {
        frame.dy = std::atoi(word.c_str() + 3);
      } else if (word.size() > 1 && word[0] == 'k') {
        frame.keys.push_back(std::atoi(word.c_str() + 1));
      } else if (word.size() > 1 && word[0] == 'b') {
        frame.buttons.push_back(std::atoi(word.c_str() + 1));
      }
    }
    frames.push_back(frame);
  }
  return frames;
}

// Queues the file's frames and then one with nothing held, so every key and mouse button is released
// once the script has ended. False when the file cannot be read.
inline bool QueueInputScript(const std::string& path, ScriptedInput& input) {
  if (!std::ifstream(path)) return false;
  for (const InputFrame& frame : ReadInputScript(path)) input.Queue(frame);
  input.QueueIdle(1);
  return true;
}

inline void WriteInputScript(const std::string& path, const std::vector<InputFrame>& frames) {
  std::ofstream out(path);
  for (const InputFrame& f : frames) {
    std::string line;
    for (int k : f.keys) line += (line.empty() ? "k" : " k") + std::to_string(k);
    if (f.dx) line += (line.empty() ? "dx=" : " dx=") + std::to_string(f.dx);
    if (f.dy) line += (line.empty() ? "dy=" : " dy=") + std::to_string(f.dy);
    for (int b : f.buttons) line += (line.empty() ? "b" : " b") + std::to_string(b);
    out << line << '\n';
  }
}

}  // namespace plat
