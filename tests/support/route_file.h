#pragma once
// Recorded routes: the replay tool's input format, read and written by the platform's script helpers.
#include <string>
#include <vector>

#include "platform/headless/input_script.h"

inline std::vector<plat::InputFrame> ReadRoute(const std::string& path) { return plat::ReadInputScript(path); }

inline void WriteRoute(const std::string& path, const std::vector<plat::InputFrame>& route) {
  plat::WriteInputScript(path, route);
}
