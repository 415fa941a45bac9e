#pragma once
// A static mesh with bounding boxes over runs of triangles, so that drawing skips what is off screen.
#include <cstddef>
#include <vector>

#include "platform/graphics_device.h"

namespace plat::raster {

struct Bounds {
  float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
  bool empty = true;    // no vertex yet
  bool always = false;  // holds a vertex that is not a number: never culled
  void Add(const Vertex& v);
  void Add(const Bounds& b);
};

class SoftMesh : public IMesh {
 public:
  static constexpr std::size_t kBlockTriangles = 32;  // triangles per box
  static constexpr std::size_t kGroupBlocks = 64;     // boxes per box of boxes

  explicit SoftMesh(std::size_t capacity) : vertices_(capacity) {}

  std::size_t Capacity() const override { return vertices_.size(); }
  Vertex* Lock() override;
  void Unlock() override;
  void Release() override { delete this; }

  bool Locked() const { return locked_; }
  const Vertex* Vertices() const { return vertices_.data(); }
  const std::vector<Bounds>& Blocks() const { return blocks_; }
  const std::vector<Bounds>& Groups() const { return groups_; }

 private:
  ~SoftMesh() override = default;

  std::vector<Vertex> vertices_;
  std::vector<Bounds> blocks_;
  std::vector<Bounds> groups_;
  bool locked_ = false;
};

}  // namespace plat::raster
