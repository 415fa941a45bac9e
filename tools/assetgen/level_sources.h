// The level sources the pictures are drawn from (the versus previews show the arenas as built): read
// once by main before the drawing threads start, from the folder given with --levels.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct LevelSource {
  std::vector<std::string> map;  // the Background grid, one character per cell
  std::map<char, std::string> legend;  // character -> kind ("solid", "block", "ledge", "open", an object name...)
  // The cell's kind: "solid", "block", "ledge", "tile", "open", "nodraw", "conveyor" or an object name; "" if unknown.
  std::string KindAt(int column, int row) const;
  int Width() const { return map.empty() ? 0 : static_cast<int>(map[0].size()); }
  int Height() const { return static_cast<int>(map.size()); }
};

// Reads the named sources (file names without folder, e.g. "multi1.lvl"); false, with a message on
// stderr, if one cannot be read or holds no map.
bool LoadLevelSources(const std::string& folder, const std::vector<std::string>& names);
// A source read by LoadLevelSources; a picture asking for one that was not read is a programming fault.
const LevelSource& Level(const std::string& name);

}  // namespace assetgen
