#include "kit/level_sources.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace assetgen {

namespace {

// Every source asked for, read or not yet.
std::map<std::string, levelsrc::Source>& Sources() {
  static std::map<std::string, levelsrc::Source> sources;
  return sources;
}

}  // namespace

void NeedLevelSource(const std::string& name) { Sources()[name]; }

bool LoadLevelSources(const std::string& folder) {
  for (auto& [name, source] : Sources()) {
    std::string error;
    if (!levelsrc::ReadSource(folder + "/" + name, source, error)) {
      std::fprintf(stderr, "plumquill-assetgen: level source %s\n", error.c_str());
      return false;
    }
  }
  return true;
}

const levelsrc::Source& Level(const std::string& name) {
  const auto it = Sources().find(name);
  if (it == Sources().end() || it->second.map.empty()) {
    std::fprintf(stderr, "plumquill-assetgen: level source %s was not read\n", name.c_str());
    std::abort();
  }
  return it->second;
}

}  // namespace assetgen
