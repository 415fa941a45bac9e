#include "platform/raster/soft_texture.h"

#include <utility>

namespace plat::raster {

SoftTexture::SoftTexture(int width, int height, std::vector<std::uint32_t> texels)
    : width_(width), height_(height), texels_(std::move(texels)) {
  while ((1 << widthShift_) < width_) ++widthShift_;
  for (std::uint32_t t : texels_) {
    if ((t >> 24) != 0xFF) {
      opaque_ = false;
      break;
    }
  }
}

void SoftTexture::Release() {
  if (--refs_ == 0) delete this;
}

}  // namespace plat::raster
