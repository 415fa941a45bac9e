/*
 * Adds stereo or mono material into a stereo buffer at a frame offset, first growing the buffer
 * with silence when the material runs past its end.
 */
#include "kit/audio_buffer.h"

#include <cmath>

namespace audiogen {

void Buffer::MixIn(const Buffer& src, size_t offset, float gain) {
  if (offset + src.Frames() > Frames()) Resize(offset + src.Frames());
  for (size_t i = 0; i < src.Frames(); ++i) {
    left[offset + i] += src.left[i] * gain;
    right[offset + i] += src.right[i] * gain;
  }
}

void Buffer::MixMono(const std::vector<float>& src, size_t offset, float gain, float pan) {
  if (offset + src.size() > Frames()) Resize(offset + src.size());
  // Pan maps to 0 to 90 degrees: -1 gives left 1.414 and right 0, while 0 gives 1 on both sides,
  // so a centred signal keeps its level.
  const double angle = (pan + 1.0) * 0.25 * M_PI;
  const float gl = static_cast<float>(std::cos(angle) * M_SQRT2) * gain;
  const float gr = static_cast<float>(std::sin(angle) * M_SQRT2) * gain;
  for (size_t i = 0; i < src.size(); ++i) {
    left[offset + i] += src[i] * gl;
    right[offset + i] += src[i] * gr;
  }
}

}  // namespace audiogen
