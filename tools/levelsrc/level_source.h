// The readable level source (.lvl), read the same way by the level converter and the picture generator.
//
// A source is a list of lines; '#' starts a comment only at the start of a line.
//   file NAME              the stored (lower-case) file name, checked against the output's name
//   tileset / background / music NAME
//   legend C solid         autotiled ground: each cell gets the piece whose edges face its open neighbours
//   legend C block         autotiled like solid, with the block material's interior cells
//   legend C ledge         a jump-through floor (top edge only)
//   legend C tile N        an explicit tile number in the Background layer
//   legend C open / nodraw an empty cell (256, drawing allowed / 257, drawing refused)
//   legend C NAME [COLOR] [text...]   an object standing in an open cell (see ObjectKind for its position);
//                          '<' and '>' runs are conveyors
//   map ... end            the Background grid, one character per cell; its size is the level's size
//   fore ... end           optional Foreground grid of the same size: '.' nothing, a legend 'tile' char drawn
//   object NAME X Y [COLOR] [text...]   an object at explicit pixel coordinates; "exit" before NAME
//                          marks the power-up that must come first among the power-ups
#pragma once

#include <map>
#include <string>
#include <vector>

namespace levelsrc {

enum class Cell { kOpen, kNoDraw, kSolid, kBlock, kLedge, kTile, kObject, kConveyor };

struct Legend {
  Cell cell = Cell::kOpen;
  int tile = 256;
  std::string name;    // object element name
  std::string colour;  // Zave / Powerup
  std::string text;    // hint hover text
};

struct Object {
  std::string name, colour, text;
  long x = 0, y = 0;
  int length = 0;
  bool left = false;
  bool exit = false;
};

// An object the format knows: where it stands in its cell, and whether it carries a colour. Hints (any
// name ending in "Hint") stand at the cell's corner and carry their hover text.
struct ObjectKind {
  const char* name;
  int dx, dy;  // pixel anchor of an object in cell (c, r): (32 c + dx, 32 r + dy)
  bool coloured;
};
const ObjectKind* FindObjectKind(const std::string& name);  // nullptr for hints and unknown names
bool IsHint(const std::string& name);
bool IsKnownObject(const std::string& name);

struct Source {
  std::string file, tileset, background, music;
  std::map<char, Legend> legend;
  std::vector<std::string> map, fore;
  std::vector<Object> explicitObjects;

  int Width() const { return map.empty() ? 0 : static_cast<int>(map[0].size()); }
  int Height() const { return static_cast<int>(map.size()); }
  // The kind of map cell (column, row); cells outside the map are open.
  Cell KindAt(int column, int row) const;
  // The legend of map cell (column, row), which must be inside the map and not a conveyor.
  const Legend& LegendAt(int column, int row) const { return legend.at(map[row][column]); }
};

// Reads and checks the source at `path`; false with `error` ("where: why") if it cannot be read or is broken.
bool ReadSource(const std::string& path, Source& source, std::string& error);

}  // namespace levelsrc
