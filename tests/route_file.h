/*
 * Turns a route into text and back, with the line's position as the frame number, so a frame
 * without keys still takes up an empty line.
 */
#pragma once
// Recorded routes in the replay tool's input format: one line per frame, the held keys as k<code>.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/scripted_input.h"

// A path that cannot be opened gives an empty route, the same as an empty file.
inline std::vector<plat::InputFrame> ReadRoute(const std::string& path) {
  std::vector<plat::InputFrame> frames;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    plat::InputFrame frame;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
      // Words without a leading k are skipped: "k87 x k68" gives 87 and 68.
      if (word.size() > 1 && word[0] == 'k') frame.keys.push_back(std::atoi(word.c_str() + 1));
    }
    frames.push_back(frame);
  }
  return frames;
}

inline void WriteRoute(const std::string& path, const std::vector<plat::InputFrame>& route) {
  std::ofstream out(path);
  for (const plat::InputFrame& f : route) {
    // Keys 87 and 68 become "k87 k68"; the space is what lets ReadRoute split them.
    for (std::size_t k = 0; k < f.keys.size(); ++k) out << (k ? " " : "") << 'k' << f.keys[k];
    out << '\n';
  }
}
