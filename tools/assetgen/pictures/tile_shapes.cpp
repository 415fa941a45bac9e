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

std::vector<TileShape> BuildShapes() {
  using R = EdgeRole;
  const std::vector<Pt> full = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
  const TileEdge top{R::kTop, {32, 0}, {0, 0}}, bottom{R::kBottom, {0, 32}, {32, 32}};
  const TileEdge left{R::kLeftWall, {0, 0}, {0, 32}}, right{R::kRightWall, {32, 32}, {32, 0}};
  std::vector<TileShape> s(48);
  auto set = [&](int id, std::vector<Pt> solid, std::vector<TileEdge> edges) {
    s[id] = TileShape{id, std::move(solid), std::move(edges)};
  };
  set(0, {}, {});
  // Pieces of larger blocks: the whole cell is solid; the edges say which sides are outer sides.
  set(1, full, {top, bottom, left, right});
  set(2, full, {top});
  set(3, full, {bottom});
  set(4, full, {left});
  set(5, full, {right});
  set(6, full, {top, left});
  set(7, full, {top, right});
  set(8, full, {bottom, left});
  set(9, full, {bottom, right});
  set(10, full, {top, left, right});
  set(11, full, {top, bottom, right});
  set(12, full, {bottom, left, right});
  set(13, full, {top, bottom, left});
  set(14, full, {left, right});
  set(15, full, {top, bottom});
  // 45-degree slopes and undersides.
  set(16, {{32, 0}, {32, 32}, {0, 32}}, {{R::kTop, {32, 0}, {0, 32}}});
  set(17, {{0, 0}, {32, 0}, {32, 32}}, {{R::kBottom, {0, 0}, {32, 32}}});
  set(18, {{0, 0}, {32, 0}, {0, 32}}, {{R::kBottom, {0, 32}, {32, 0}}});
  set(19, {{0, 0}, {32, 32}, {0, 32}}, {{R::kTop, {32, 32}, {0, 0}}});
  // Half 45-degree pieces.
  set(20, {{32, 16}, {32, 32}, {16, 32}}, {{R::kTop, {32, 16}, {16, 32}}});
  set(21, {{16, 0}, {32, 0}, {32, 16}}, {{R::kBottom, {16, 0}, {32, 16}}});
  set(22, {{0, 0}, {16, 0}, {0, 16}}, {{R::kBottom, {0, 16}, {16, 0}}});
  set(23, {{0, 16}, {16, 32}, {0, 32}}, {{R::kTop, {16, 32}, {0, 16}}});
  set(24, {{16, 0}, {32, 0}, {32, 32}, {0, 32}, {0, 16}}, {{R::kTop, {16, 0}, {0, 16}}});
  set(25, {{0, 0}, {32, 0}, {32, 32}, {16, 32}, {0, 16}}, {{R::kBottom, {0, 16}, {16, 32}}});
  set(26, {{0, 0}, {32, 0}, {32, 16}, {16, 32}, {0, 32}}, {{R::kBottom, {16, 32}, {32, 16}}});
  set(27, {{0, 0}, {16, 0}, {32, 16}, {32, 32}, {0, 32}}, {{R::kTop, {32, 16}, {16, 0}}});
  // Gentle slopes (rise 16 over 32) and their undersides.
  set(28, {{32, 16}, {32, 32}, {0, 32}}, {{R::kTop, {32, 16}, {0, 32}}});
  set(29, {{0, 0}, {32, 0}, {32, 16}}, {{R::kBottom, {0, 0}, {32, 16}}});
  set(30, {{0, 0}, {32, 0}, {0, 16}}, {{R::kBottom, {0, 16}, {32, 0}}});
  set(31, {{0, 16}, {32, 32}, {0, 32}}, {{R::kTop, {32, 32}, {0, 16}}});
  set(32, {{32, 0}, {32, 32}, {0, 32}, {0, 16}}, {{R::kTop, {32, 0}, {0, 16}}});
  set(33, {{0, 0}, {32, 0}, {32, 32}, {0, 16}}, {{R::kBottom, {0, 16}, {32, 32}}});
  set(34, {{0, 0}, {32, 0}, {32, 16}, {0, 32}}, {{R::kBottom, {0, 32}, {32, 16}}});
  set(35, {{0, 0}, {32, 16}, {32, 32}, {0, 32}}, {{R::kTop, {32, 16}, {0, 0}}});
  // Steep slopes (rise 32 over 16) and their undersides.
  set(36, {{32, 0}, {32, 32}, {16, 32}}, {{R::kTop, {32, 0}, {16, 32}}});
  set(37, {{16, 0}, {32, 0}, {32, 32}}, {{R::kBottom, {16, 0}, {32, 32}}});
  set(38, {{0, 0}, {16, 0}, {0, 32}}, {{R::kBottom, {0, 32}, {16, 0}}});
  set(39, {{0, 0}, {16, 32}, {0, 32}}, {{R::kTop, {16, 32}, {0, 0}}});
  set(40, {{16, 0}, {32, 0}, {32, 32}, {0, 32}}, {{R::kTop, {16, 0}, {0, 32}}});
  set(41, {{0, 0}, {32, 0}, {32, 32}, {16, 32}}, {{R::kBottom, {0, 0}, {16, 32}}});
  set(42, {{0, 0}, {32, 0}, {16, 32}, {0, 32}}, {{R::kBottom, {16, 32}, {32, 0}}});
  set(43, {{0, 0}, {16, 0}, {32, 32}, {0, 32}}, {{R::kTop, {32, 32}, {16, 0}}});
  // Half cells.
  set(44, {{16, 0}, {32, 0}, {32, 32}, {16, 32}}, {{R::kLeftWall, {16, 0}, {16, 32}}});
  set(45, {{0, 0}, {16, 0}, {16, 32}, {0, 32}}, {{R::kRightWall, {16, 32}, {16, 0}}});
  set(46, {{0, 16}, {32, 16}, {32, 32}, {0, 32}}, {{R::kTop, {32, 16}, {0, 16}}});
  set(47, {{0, 0}, {32, 0}, {32, 16}, {0, 16}}, {{R::kBottom, {0, 16}, {32, 16}}});
  return s;
}

}  // namespace

int ShapeOfType(int type) { return type >= 0 && type < 256 ? kShapeOfType[type] : 0; }

const TileShape& Shape(int shape_id) {
  static const std::vector<TileShape> shapes = BuildShapes();
  return shapes.at(shape_id);
}

}  // namespace assetgen
