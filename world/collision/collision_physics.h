#pragma once
// Integer geometry shared by tile collision, entity contacts, the drawing tool and the level render.
#include <cstdint>

struct cCollisionSegment;

// An axis-aligned box by its centre and half extents, in world pixels.
struct cCollisionBox {
  std::int32_t cx = 0, cy = 0, hw = 0, hh = 0;

  cCollisionBox() = default;
  cCollisionBox(std::int32_t x, std::int32_t y, std::int32_t halfWidth, std::int32_t halfHeight)
      : cx(x), cy(y), hw(halfWidth), hh(halfHeight) {}

  // Touching boxes overlap.
  static bool Overlaps(const cCollisionBox& a, const cCollisionBox& b);
  // True when the segment's start or end point lies in the box (borders included). A segment that only
  // crosses the box does not touch it.
  static bool TouchesSegment(const cCollisionBox& box, const cCollisionSegment& segment);
};

// Two rectangles by top-left corner and size; touching rectangles overlap.
bool RectsOverlap(std::int32_t x1, std::int32_t y1, std::int32_t w1, std::int32_t h1, std::int32_t x2, std::int32_t y2,
                  std::int32_t w2, std::int32_t h2);

// Two circles meet when the sum of the radii is strictly more than the distance of the centres.
bool CirclesOverlap(std::int32_t ax, std::int32_t ay, std::int32_t ar, std::int32_t bx, std::int32_t by,
                    std::int32_t br);
