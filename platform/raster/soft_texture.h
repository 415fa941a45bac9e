#pragma once
// The rasteriser's texture: power-of-two ARGB texels, so that wrap addressing is a mask.
#include <cstdint>
#include <vector>

#include "platform/graphics_device.h"

namespace plat::raster {

class SoftTexture : public ITexture {
 public:
  // The sides must be powers of two; texels are width * height values.
  SoftTexture(int width, int height, std::vector<std::uint32_t> texels);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void AddRef() override { ++refs_; }
  void Release() override;

  const std::uint32_t* Texels() const { return texels_.data(); }
  int WidthShift() const { return widthShift_; }
  std::uint32_t WidthMask() const { return static_cast<std::uint32_t>(width_ - 1); }
  std::uint32_t HeightMask() const { return static_cast<std::uint32_t>(height_ - 1); }
  // Every texel has alpha 255.
  bool Opaque() const { return opaque_; }

 private:
  ~SoftTexture() override = default;

  int width_;
  int height_;
  int widthShift_ = 0;
  bool opaque_ = true;
  int refs_ = 1;
  std::vector<std::uint32_t> texels_;
};

}  // namespace plat::raster
