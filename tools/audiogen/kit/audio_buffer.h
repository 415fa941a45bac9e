#pragma once
// A block of stereo float samples, the unit every generator writes and the encoders read.
#include <cstddef>
#include <vector>

namespace audiogen {

constexpr int kSampleRate = 44100;

struct Buffer {
  std::vector<float> left;
  std::vector<float> right;

  Buffer() = default;
  explicit Buffer(size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}

  size_t Frames() const { return left.size(); }
  void Resize(size_t frames) {
    left.resize(frames, 0.0f);
    right.resize(frames, 0.0f);
  }
  // Adds src into this buffer starting at frame offset (grows when needed).
  void MixIn(const Buffer& src, size_t offset, float gain = 1.0f);
  // Adds a mono signal at a constant-power pan position (-1 left .. +1 right).
  void MixMono(const std::vector<float>& src, size_t offset, float gain, float pan);
};

// Seconds to frames at the project's sample rate.
inline size_t Frames(double seconds) { return seconds <= 0.0 ? 0 : static_cast<size_t>(seconds * kSampleRate + 0.5); }

}  // namespace audiogen
