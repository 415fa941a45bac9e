/*
 * Places tile edges in the world and answers which end is left, which side a point is on and how
 * steep the edge is, all by integer arithmetic on a start point and a signed vector.
 */
#include "world/collision/collision_shape.h"

#include "graphics/tile_size.h"

void cCollisionSegment::ToWorld(cCollisionSegment& out, const cCollisionSegment& segment, std::int32_t column,
                                std::int32_t row) {
  out.x = segment.x + column * kTileSize;
  out.y = segment.y + row * kTileSize;
  out.dx = segment.dx;
  out.dy = segment.dy;
}

void cCollisionSegment::GetLeftEnd(cPoint& out, const cCollisionSegment& segment) {
  out = segment.dx < 0 ? cPoint(segment.x + segment.dx, segment.y + segment.dy) : cPoint(segment.x, segment.y);
}

// A vertical edge has dx 0 and gives its start point as both left and right end.
void cCollisionSegment::GetRightEnd(cPoint& out, const cCollisionSegment& segment) {
  out = segment.dx > 0 ? cPoint(segment.x + segment.dx, segment.y + segment.dy) : cPoint(segment.x, segment.y);
}

// Edge and point must share one coordinate frame. For a top edge from (32, 0) with dx -32, a point
// at y 5 gives -160 and passes; y -1 gives 32 and fails.
bool cCollisionSegment::IsPointBelow(const cCollisionSegment& segment, const cPoint& point) {
  return (point.y - segment.y) * segment.dx - (point.x - segment.x) * segment.dy <= 0;
}

// The comparisons rely on a negative dx, the direction of top edges: with dx -32, dy -16 gives 1,
// -32 gives 3 and -40 gives 5.
std::uint8_t cCollisionSegment::SlopeKind(const cCollisionSegment& s) {
  if (s.dy == 0) return 0;
  if (s.dy < 0) {
    if (s.dy > s.dx) return 1;
    if (s.dy == s.dx) return 3;
    return 5;
  }
  if (s.dy < -s.dx) return 2;
  if (s.dy == -s.dx) return 4;
  return 6;
}
