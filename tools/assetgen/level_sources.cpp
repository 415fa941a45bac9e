/*
 * Parses level text files into character grids with legends and keeps them in one map shared by
 * the process. LoadLevelSources fills that map and Level only looks names up in it, so loading has
 * to finish before the lookups begin. No lock guards the map.
 */
#include "level_sources.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace assetgen {

namespace {

std::map<std::string, LevelSource>& Sources() {
  static std::map<std::string, LevelSource> sources;
  return sources;
}

}  // namespace

std::string LevelSource::KindAt(int column, int row) const {
  // Rows may differ in length, so the column is checked against its own row, after the row check
  // has made that index valid.
  if (row < 0 || row >= Height() || column < 0 || column >= static_cast<int>(map[row].size())) return "open";
  const char ch = map[row][column];
  if (ch == '<' || ch == '>') return "conveyor";  // conveyor runs need no legend line
  const auto it = legend.find(ch);
  return it == legend.end() ? "" : it->second;
}

bool LoadLevelSources(const std::string& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    std::ifstream in(folder + "/" + name);
    if (!in) {
      std::fprintf(stderr, "plumquill-assetgen: cannot read level source %s/%s\n", folder.c_str(), name.c_str());
      return false;
    }
    LevelSource source;
    std::string line;
    bool inMap = false;
    while (std::getline(in, line)) {
      if (inMap) {
        if (line == "end") break;
        source.map.push_back(line);
        continue;
      }
      std::istringstream words(line);
      std::string word;
      words >> word;
      // The layout is fixed: in "legend # solid" the character is at index 7 and the kind starts
      // at 9.
      if (word == "legend" && line.size() > 9) {
        std::string kind;
        std::istringstream rest(line.substr(9));
        rest >> kind;
        source.legend[line[7]] = kind;
      } else if (word == "map") {
        inMap = true;
      }
    }
    if (source.map.empty()) {
      std::fprintf(stderr, "plumquill-assetgen: level source %s holds no map\n", name.c_str());
      return false;
    }
    // A name read again replaces its earlier entry.
    Sources()[name] = std::move(source);
  }
  return true;
}

const LevelSource& Level(const std::string& name) {
  const auto it = Sources().find(name);
  if (it == Sources().end()) {
    std::fprintf(stderr, "plumquill-assetgen: level source %s was not read\n", name.c_str());
    std::abort();
  }
  return it->second;
}

}  // namespace assetgen
