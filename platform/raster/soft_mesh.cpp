/*
 * Builds two levels of bounding boxes from the vertices written between Lock and Unlock: one box
 * per 32 triangles and one per 64 of those boxes. Each Unlock of a locked mesh rebuilds both
 * levels from nothing, so they describe the vertices as they stood then, and a reader can reject a
 * whole group before looking at its blocks.
 */
#include "platform/raster/soft_mesh.h"

#include <algorithm>
#include <cmath>

namespace plat::raster {

void Bounds::Add(const Vertex& v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
    // Only the flag changes here: a box with no finite vertex stays empty, so always has to be
    // tested before empty.
    always = true;
    return;
  }
  if (empty) {
    minX = maxX = v.x;
    minY = maxY = v.y;
    minZ = maxZ = v.z;
    empty = false;
    return;
  }
  minX = std::min(minX, v.x);
  maxX = std::max(maxX, v.x);
  minY = std::min(minY, v.y);
  maxY = std::max(maxY, v.y);
  minZ = std::min(minZ, v.z);
  maxZ = std::max(maxZ, v.z);
}

void Bounds::Add(const Bounds& b) {
  always = always || b.always;
  if (b.empty) return;
  if (empty) {
    const bool keep = always;
    *this = b;
    always = keep || b.always;
    return;
  }
  minX = std::min(minX, b.minX);
  maxX = std::max(maxX, b.maxX);
  minY = std::min(minY, b.minY);
  maxY = std::max(maxY, b.maxY);
  minZ = std::min(minZ, b.minZ);
  maxZ = std::max(maxZ, b.maxZ);
}

Vertex* SoftMesh::Lock() {
  if (locked_) return nullptr;
  locked_ = true;
  return vertices_.data();
}

void SoftMesh::Unlock() {
  if (!locked_) return;
  locked_ = false;
  const std::size_t triangles = vertices_.size() / 3;
  // Rounds up: 33 triangles give 2 blocks, the second holding one triangle.
  const std::size_t blockCount = (triangles + kBlockTriangles - 1) / kBlockTriangles;
  blocks_.assign(blockCount, Bounds());
  for (std::size_t b = 0; b < blockCount; ++b) {
    const std::size_t first = b * kBlockTriangles * 3;
    const std::size_t last = std::min(vertices_.size() - vertices_.size() % 3, first + kBlockTriangles * 3);
    for (std::size_t i = first; i < last; ++i) blocks_[b].Add(vertices_[i]);
  }
  groups_.assign((blockCount + kGroupBlocks - 1) / kGroupBlocks, Bounds());
  for (std::size_t b = 0; b < blockCount; ++b) groups_[b / kGroupBlocks].Add(blocks_[b]);
}

}  // namespace plat::raster
