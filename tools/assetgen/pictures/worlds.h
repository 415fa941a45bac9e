// The looks of the game's worlds, shared by their tilesets, level backgrounds and sign minis.
#pragma once

#include <string>
#include <vector>

#include "kit/canvas.h"

namespace assetgen {

enum class CapKind { kGrass, kSand, kSnow, kPencil, kCandy };
enum class BlockKind { kStone, kBrick, kIce, kPlank, kEraser };

struct WorldLook {
  std::string key;   // file names: <key>_tiles.png and <key>_sky.png
  Rgba ground;       // main ground fill
  Rgba ground_dark;  // hatching, walls, undersides
  Rgba cap;          // the surface band along top edges
  Rgba cap_dark;
  Rgba cap_light;
  CapKind cap_kind;
  Rgba block;  // second material (platform and block kits)
  Rgba block_dark;
  BlockKind block_kind;
  Rgba outline;  // crayon rim along collision edges
  Rgba sky_top, sky_bottom;
  Rgba hills_far, hills_near;
};

const std::vector<WorldLook>& Worlds();
const WorldLook& World(const std::string& key);

}  // namespace assetgen
