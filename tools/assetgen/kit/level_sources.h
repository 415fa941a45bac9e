// The level sources pictures are drawn from (the versus previews show the arenas as built). A picture
// file names the sources it needs while it registers; main reads them all, once, before the drawing
// threads start, from the folder given with --levels.
#pragma once

#include <string>

#include "levelsrc/level_source.h"

namespace assetgen {

// Asks for the source `name` (a file name without folder, e.g. "multi1.lvl") to be read; called at registration.
void NeedLevelSource(const std::string& name);
// Reads every source asked for; false, with a message on stderr, if one cannot be read or is broken.
bool LoadLevelSources(const std::string& folder);
// A source read by LoadLevelSources; a picture asking for one that was not read is a programming fault.
const levelsrc::Source& Level(const std::string& name);

}  // namespace assetgen
