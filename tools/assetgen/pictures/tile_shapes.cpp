/*
 * Turns a tile type into the geometry of its 32 by 32 cell in two steps: a table gives the shape
 * number, and a list of shapes gives the outline and edges for that number. The list is built
 * once, on first use, by three helpers that fill the id ranges 0 to 15, 16 to 43 and 44 to 47.
 * Solid outlines run clockwise as seen on screen and edges run the other way, so the solid lies on
 * the left when walking from a to b.
 */
#include "pictures/tile_shapes.h"

#include <array>

namespace assetgen {
namespace {

// Shape number of every tile type, row t / 16, column t % 16.
constexpr std::array<int, 256> kShapeOfType = {
    28, 46, 32, 2,  35, 31, 6,  7,  6,  7,  16, 19, 16, 19, 16, 19,  //
    29, 33, 3,  34, 47, 30, 8,  9,  8,  9,  17, 18, 17, 18, 17, 18,  //
    28, 46, 32, 35, 31, 36, 39, 36, 39, 36, 39, 36, 39, 36, 39, 16,  //
    29, 33, 34, 47, 30, 40, 45, 40, 45, 40, 45, 41, 45, 40, 45, 17,  //
    28, 46, 32, 35, 31, 4,  43, 41, 43, 41, 43, 44, 42, 44, 43, 19,  //
    29, 33, 34, 47, 30, 41, 5,  44, 42, 44, 42, 37, 38, 37, 38, 18,  //
    28, 46, 32, 31, 0,  44, 42, 37, 38, 37, 38, 0,  0,  0,  0,  0,   //
    29, 33, 47, 30, 0,  37, 38, 0,  0,  0,  0,  0,  0,  0,  0,  0,   //
    28, 46, 35, 31, 20, 23, 20, 23, 20, 23, 20, 23, 20, 23, 20, 23,  //
    29, 34, 47, 30, 21, 22, 21, 22, 21, 22, 21, 22, 21, 22, 21, 22,  //
    1,  13, 15, 11, 10, 10, 13, 11, 26, 25, 26, 25, 26, 25, 26, 25,  //
    1,  13, 15, 11, 14, 14, 0,  0,  27, 24, 27, 24, 27, 24, 27, 24,  //
    6,  7,  4,  5,  12, 12, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   //
    8,  9,  4,  5,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   //
    6,  7,  2,  2,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   //
    8,  9,  3,  3,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   //
};

using R = EdgeRole;

// The 48 shapes, filled in by id.
struct Shapes {
  // Sized up front because Set writes by index without a bounds check; ids must stay within 0 to
  // 47.
  std::vector<TileShape> list = std::vector<TileShape>(48);
  void Set(int id, std::vector<Pt> solid, std::vector<TileEdge> edges) {
    list[id] = TileShape{id, std::move(solid), std::move(edges)};
  }
};

// Shape 0 (empty) and the pieces of larger blocks: the whole cell is solid; the edges say which sides are
// outer sides.
void AddBlockPieces(Shapes& s) {
  const std::vector<Pt> full = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
  // The top edge goes from right to left, which leaves the solid below it on the walker's left.
  // New edges need the same sense to match the others.
  const TileEdge top{R::kTop, {32, 0}, {0, 0}}, bottom{R::kBottom, {0, 32}, {32, 32}};
  const TileEdge left{R::kLeftWall, {0, 0}, {0, 32}}, right{R::kRightWall, {32, 32}, {32, 0}};
  s.Set(0, {}, {});
  s.Set(1, full, {top, bottom, left, right});
  s.Set(2, full, {top});
  s.Set(3, full, {bottom});
  s.Set(4, full, {left});
  s.Set(5, full, {right});
  s.Set(6, full, {top, left});
  s.Set(7, full, {top, right});
  s.Set(8, full, {bottom, left});
  s.Set(9, full, {bottom, right});
  // Shapes 10, 14 and 12 stack into a column one cell wide: top, middle and foot. Shapes 13, 15
  // and 11 do the same for a platform one cell high, from left to right.
  s.Set(10, full, {top, left, right});
  s.Set(11, full, {top, bottom, right});
  s.Set(12, full, {bottom, left, right});
  s.Set(13, full, {top, bottom, left});
  s.Set(14, full, {left, right});
  s.Set(15, full, {top, bottom});
}

void AddSlopes(Shapes& s) {
  // 45-degree slopes and undersides.
  s.Set(16, {{32, 0}, {32, 32}, {0, 32}}, {{R::kTop, {32, 0}, {0, 32}}});
  // In each sloped piece only the slanted side is an edge; the straight sides lie on the cell
  // border and carry none.
  s.Set(17, {{0, 0}, {32, 0}, {32, 32}}, {{R::kBottom, {0, 0}, {32, 32}}});
  s.Set(18, {{0, 0}, {32, 0}, {0, 32}}, {{R::kBottom, {0, 32}, {32, 0}}});
  s.Set(19, {{0, 0}, {32, 32}, {0, 32}}, {{R::kTop, {32, 32}, {0, 0}}});
  // Half 45-degree pieces.
  s.Set(20, {{32, 16}, {32, 32}, {16, 32}}, {{R::kTop, {32, 16}, {16, 32}}});
  s.Set(21, {{16, 0}, {32, 0}, {32, 16}}, {{R::kBottom, {16, 0}, {32, 16}}});
  s.Set(22, {{0, 0}, {16, 0}, {0, 16}}, {{R::kBottom, {0, 16}, {16, 0}}});
  s.Set(23, {{0, 16}, {16, 32}, {0, 32}}, {{R::kTop, {16, 32}, {0, 16}}});
  s.Set(24, {{16, 0}, {32, 0}, {32, 32}, {0, 32}, {0, 16}}, {{R::kTop, {16, 0}, {0, 16}}});
  s.Set(25, {{0, 0}, {32, 0}, {32, 32}, {16, 32}, {0, 16}}, {{R::kBottom, {0, 16}, {16, 32}}});
  s.Set(26, {{0, 0}, {32, 0}, {32, 16}, {16, 32}, {0, 32}}, {{R::kBottom, {16, 32}, {32, 16}}});
  s.Set(27, {{0, 0}, {16, 0}, {32, 16}, {32, 32}, {0, 32}}, {{R::kTop, {32, 16}, {16, 0}}});
  // Gentle slopes (rise 16 over 32) and their undersides.
  s.Set(28, {{32, 16}, {32, 32}, {0, 32}}, {{R::kTop, {32, 16}, {0, 32}}});
  s.Set(29, {{0, 0}, {32, 0}, {32, 16}}, {{R::kBottom, {0, 0}, {32, 16}}});
  s.Set(30, {{0, 0}, {32, 0}, {0, 16}}, {{R::kBottom, {0, 16}, {32, 0}}});
  s.Set(31, {{0, 16}, {32, 32}, {0, 32}}, {{R::kTop, {32, 32}, {0, 16}}});
  // Second half of a gentle climb. Shape 28 rises from y = 32 to 16 and this one from 16 to 0, so
  // the pair gains one cell over two. The flat shape 46 fits between them because its surface is
  // also at y = 16.
  s.Set(32, {{32, 0}, {32, 32}, {0, 32}, {0, 16}}, {{R::kTop, {32, 0}, {0, 16}}});
  s.Set(33, {{0, 0}, {32, 0}, {32, 32}, {0, 16}}, {{R::kBottom, {0, 16}, {32, 32}}});
  s.Set(34, {{0, 0}, {32, 0}, {32, 16}, {0, 32}}, {{R::kBottom, {0, 32}, {32, 16}}});
  s.Set(35, {{0, 0}, {32, 16}, {32, 32}, {0, 32}}, {{R::kTop, {32, 16}, {0, 0}}});
  // Steep slopes (rise 32 over 16) and their undersides.
  s.Set(36, {{32, 0}, {32, 32}, {16, 32}}, {{R::kTop, {32, 0}, {16, 32}}});
  s.Set(37, {{16, 0}, {32, 0}, {32, 32}}, {{R::kBottom, {16, 0}, {32, 32}}});
  s.Set(38, {{0, 0}, {16, 0}, {0, 32}}, {{R::kBottom, {0, 32}, {16, 0}}});
  s.Set(39, {{0, 0}, {16, 32}, {0, 32}}, {{R::kTop, {16, 32}, {0, 0}}});
  // Lower half of a steep climb: it goes from (0, 32) to (16, 0), and shape 36 in the cell above
  // picks up at (16, 32) and reaches (32, 0).
  s.Set(40, {{16, 0}, {32, 0}, {32, 32}, {0, 32}}, {{R::kTop, {16, 0}, {0, 32}}});
  s.Set(41, {{0, 0}, {32, 0}, {32, 32}, {16, 32}}, {{R::kBottom, {0, 0}, {16, 32}}});
  s.Set(42, {{0, 0}, {32, 0}, {16, 32}, {0, 32}}, {{R::kBottom, {16, 32}, {32, 0}}});
  s.Set(43, {{0, 0}, {16, 0}, {32, 32}, {0, 32}}, {{R::kTop, {32, 32}, {16, 0}}});
}

void AddHalfCells(Shapes& s) {
  s.Set(44, {{16, 0}, {32, 0}, {32, 32}, {16, 32}}, {{R::kLeftWall, {16, 0}, {16, 32}}});
  s.Set(45, {{0, 0}, {16, 0}, {16, 32}, {0, 32}}, {{R::kRightWall, {16, 32}, {16, 0}}});
  s.Set(46, {{0, 16}, {32, 16}, {32, 32}, {0, 32}}, {{R::kTop, {32, 16}, {0, 16}}});
  s.Set(47, {{0, 0}, {32, 0}, {32, 16}, {0, 16}}, {{R::kBottom, {0, 16}, {32, 16}}});
}

std::vector<TileShape> BuildShapes() {
  Shapes s;
  AddBlockPieces(s);
  AddSlopes(s);
  AddHalfCells(s);
  return s.list;
}

}  // namespace

// Types outside 0 to 255 fall back to 0, the empty shape. Type 37 is row 2, column 5 of the table
// and gives shape 36.
int ShapeOfType(int type) { return type >= 0 && type < 256 ? kShapeOfType[type] : 0; }

// An id outside 0 to 47 makes at() throw std::out_of_range. The static list is never changed after
// it is built, so a returned reference stays valid until the program exits.
const TileShape& Shape(int shape_id) {
  static const std::vector<TileShape> shapes = BuildShapes();
  return shapes.at(shape_id);
}

}  // namespace assetgen
