#pragma once
// The rasteriser's texture: power-of-two ARGB texels, so that wrap addressing is a mask. Each row's
// texels are sorted into runs once, when the texture is made, so that drawing passes over clear runs
// and copies opaque ones instead of blending them texel by texel.
#include <cstdint>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/raster/span_blend.h"

namespace plat::raster {

class SoftTexture : public ITexture {
 public:
  // The sides must be powers of two; texels are width * height values.
  SoftTexture(int width, int height, PixelBuffer texels);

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
  // Clear and opaque runs shorter than this are counted as mixed, so that a row has few runs.
  static constexpr int kMinClassRun = 32;
  // The runs of texel row line (below Height()), in order, and their number.
  const ClassRun* RowRuns(std::uint32_t line, int& count) const {
    count = static_cast<int>(rowFirstRun_[line + 1] - rowFirstRun_[line]);
    return runs_.data() + rowFirstRun_[line];
  }
  RowClasses Classes() const { return RowClasses{texels_.data(), widthShift_, runs_.data(), rowFirstRun_.data()}; }

 private:
  ~SoftTexture() override = default;
  void Classify();

  int width_;
  int height_;
  int widthShift_ = 0;
  bool opaque_ = true;
  int refs_ = 1;
  PixelBuffer texels_;
  std::vector<ClassRun> runs_;
  std::vector<std::uint32_t> rowFirstRun_;  // Height() + 1 indices into runs_
};

}  // namespace plat::raster
