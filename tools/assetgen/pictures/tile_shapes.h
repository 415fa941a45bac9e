// Collision shapes of the 256 tile types, as pictures need them: the solid area of each shape
// (what a tileset cell must paint opaque) and its collision edges (where surfaces, undersides
// and walls get their crayon rims).
#pragma once

#include <vector>

#include "kit/crayon.h"

namespace assetgen {

enum class EdgeRole { kTop, kBottom, kLeftWall, kRightWall };

struct TileEdge {
  EdgeRole role;
  Pt a, b;  // cell coordinates, 0..32, y down
};

struct TileShape {
  int id;                       // 0..47, the order of the shape table
  std::vector<Pt> solid;        // empty for the empty shape
  std::vector<TileEdge> edges;  // the shape's collision edges
};

// Shape of tile type t (0..255).
int ShapeOfType(int type);
const TileShape& Shape(int shape_id);

}  // namespace assetgen
