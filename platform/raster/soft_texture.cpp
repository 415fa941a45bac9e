/*
 * Prepares texels for drawing: the constructor derives the width's shift, notes whether every
 * texel has alpha 255, then has Classify cut each row into clear, opaque and mixed runs.
 */
#include "platform/raster/soft_texture.h"

#include <utility>

namespace {

plat::raster::TexelClass ClassOf(std::uint32_t texel) {
  const std::uint32_t alpha = texel >> 24;
  return alpha == 0 ? plat::raster::TexelClass::Clear
                    : (alpha == 0xFF ? plat::raster::TexelClass::Opaque : plat::raster::TexelClass::Mixed);
}

}  // namespace

namespace plat::raster {

SoftTexture::SoftTexture(int width, int height, PixelBuffer texels)
    : width_(width), height_(height), texels_(std::move(texels)) {
  while ((1 << widthShift_) < width_) ++widthShift_;
  for (std::uint32_t t : texels_) {
    if ((t >> 24) != 0xFF) {
      opaque_ = false;
      break;
    }
  }
  Classify();
}

void SoftTexture::Classify() {
  rowFirstRun_.assign(1, 0);
  rowFirstRun_.reserve(static_cast<std::size_t>(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* row = texels_.data() + (static_cast<std::size_t>(y) << widthShift_);
    // Runs of one exact class; a short clear or opaque one joins the mixed run before it (or starts one).
    for (int x = 0; x < width_;) {
      TexelClass kind = ClassOf(row[x]);
      int end = x + 1;
      while (end < width_ && ClassOf(row[end]) == kind) ++end;
      if (kind != TexelClass::Mixed && end - x < kMinClassRun) kind = TexelClass::Mixed;
      // The last entry of rowFirstRun_ is where this row's runs begin, so a mixed run is never
      // extended across a row boundary.
      const bool extends = kind == TexelClass::Mixed && runs_.size() > rowFirstRun_.back() &&
                           RunClass(runs_.back()) == TexelClass::Mixed;
      // Start and class share one value. In a 64-texel row of 10 clear, 40 opaque, 5 clear and 9
      // mixed texels, runs start at 0 (mixed), 10 (opaque) and 50 (mixed, absorbing the last 14).
      if (!extends) runs_.push_back(static_cast<ClassRun>((x << 2) | static_cast<int>(kind)));
      x = end;
    }
    rowFirstRun_.push_back(static_cast<std::uint32_t>(runs_.size()));
  }
  runs_.shrink_to_fit();
}

void SoftTexture::Release() {
  if (--refs_ == 0) delete this;
}

}  // namespace plat::raster
