#pragma once
// Tile collision geometry: straight edges inside a 32x32 cell and the shapes made of up to four of them.
#include <cstdint>

#include "core/base/value_types.h"

// One straight edge: start point (relative to the cell's top-left corner) and the vector to its end.
// Edges run counter-clockwise around the solid as seen on screen (y down): a top edge right to left, a
// bottom edge left to right, a left wall downwards, a right wall upwards.
struct cCollisionSegment {
  std::int32_t x = 0, y = 0, dx = 0, dy = 0;

  static void ToWorld(cCollisionSegment& out, const cCollisionSegment& segment, std::int32_t column, std::int32_t row);
  static void GetLeftEnd(cPoint& out, const cCollisionSegment& segment);
  static void GetRightEnd(cPoint& out, const cCollisionSegment& segment);
  // True when the point lies on the line through the edge or on its solid side.
  static bool IsPointBelow(const cCollisionSegment& segment, const cPoint& point);
  // The slope kind of the edge (0 level; 1/2 gentle, 3/4 45 degrees, 5/6 steep; odd rising to the left).
  static std::uint8_t SlopeKind(const cCollisionSegment& segment);
};

// Up to four edges; a null pointer means no edge on that side; all null is the empty shape.
struct cCollisionShape {
  const cCollisionSegment* top = nullptr;
  const cCollisionSegment* bottom = nullptr;
  const cCollisionSegment* left = nullptr;
  const cCollisionSegment* right = nullptr;

  bool IsEmpty() const { return !top && !bottom && !left && !right; }
};

// Surface kinds of a map cell.
enum : std::uint8_t { kSurfacePlain = 0, kSurfaceConveyorLeft = 1, kSurfaceConveyorRight = 2, kSurfaceBreakBlock = 3 };

// The shape of a tile type in the collision manager's table; null while no collision manager exists.
const cCollisionShape* FindTileShape(std::int16_t type);
