/*
 * Turns a stereo send buffer into a wet-only reverb or echo of equal length. The reverb sums both
 * sides to mono and feeds two channels, each with parallel combs that build the tail and then
 * allpasses in series that thicken it. The echo bounces a mono sum between two delay lines. In
 * circular mode the delay and filter state carries over from the first pass to the second, which
 * is what puts the end's tail under the start.
 */
#include "kit/space.h"

#include <array>
#include <vector>

#include "kit/dsp.h"

namespace audiogen {

namespace {

class Comb {
 public:
  explicit Comb(size_t length) : buf_(length, 0.0f) {}
  float Process(float in, float feedback, float damp) {
    float out = buf_[pos_];
    // A one-pole low pass inside the loop, so highs fade faster with each trip round; damp 0
    // leaves the signal unfiltered.
    store_ = out * (1.0f - damp) + store_ * damp;
    buf_[pos_] = in + store_ * feedback;
    if (++pos_ == buf_.size()) pos_ = 0;
    return out;
  }

 private:
  std::vector<float> buf_;
  size_t pos_ = 0;
  float store_ = 0.0f;
};

class Allpass {
 public:
  explicit Allpass(size_t length) : buf_(length, 0.0f) {}
  float Process(float in) {
    float b = buf_[pos_];
    float out = b - in;
    buf_[pos_] = in + b * 0.5f;
    if (++pos_ == buf_.size()) pos_ = 0;
    return out;
  }

 private:
  std::vector<float> buf_;
  size_t pos_ = 0;
};

struct Channel {
  std::vector<Comb> combs;
  std::vector<Allpass> allpasses;
  // The spread lengthens every line of one channel, for example 1116 to 1139 samples for the
  // right, so the same mono input yields differing sides.
  explicit Channel(int spread) {
    for (int n : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617}) combs.emplace_back(n + spread);
    for (int n : {556, 441, 341, 225}) allpasses.emplace_back(n + spread);
  }
  float Process(float in, float feedback, float damp) {
    float sum = 0.0f;
    for (auto& c : combs) sum += c.Process(in, feedback, damp);
    for (auto& a : allpasses) sum = a.Process(sum);
    return sum;
  }
};

}  // namespace

void Reverberate(const Buffer& in, Buffer& out, const ReverbSettings& s, bool circular) {
  const size_t n = in.Frames();
  // This replaces out before in is read, so the two must be different buffers.
  out = Buffer(n);
  Channel l(0), r(23);
  // Room 0..1 maps to 0.7..0.98; staying below 1 is what makes the tail die away.
  const float feedback = static_cast<float>(0.7 + 0.28 * s.room);
  const float damp = static_cast<float>(s.damp * 0.4);
  const float wet1 = static_cast<float>(0.5 * (1.0 + s.width)) * 0.03f;
  const float wet2 = static_cast<float>(0.5 * (1.0 - s.width)) * 0.03f;
  const int passes = circular ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const bool keep = pass == passes - 1;
    for (size_t i = 0; i < n; ++i) {
      float input = (in.left[i] + in.right[i]);
      float ol = l.Process(input, feedback, damp);
      float orr = r.Process(input, feedback, damp);
      if (keep) {
        out.left[i] = ol * wet1 + orr * wet2;
        out.right[i] = orr * wet1 + ol * wet2;
      }
    }
  }
}

void Echo(const Buffer& in, Buffer& out, const EchoSettings& s, bool circular) {
  const size_t n = in.Frames();
  out = Buffer(n);
  // At least one frame, since the lines are indexed even when the delay rounds to zero.
  const size_t d = std::max<size_t>(1, Frames(s.seconds));
  std::vector<float> bl(d, 0.0f), br(d, 0.0f);
  OnePole tl, tr;
  tl.Set(s.toneHz);
  tr.Set(s.toneHz);
  size_t pos = 0;
  const float fb = static_cast<float>(s.feedback);
  const int passes = circular ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const bool keep = pass == passes - 1;
    for (size_t i = 0; i < n; ++i) {
      float dl = bl[pos], dr = br[pos];
      float mono = 0.5f * (in.left[i] + in.right[i]);
      // Ping-pong: the left line feeds the right one and back.
      bl[pos] = tl.Process(mono + dr * fb);
      // With feedback 0.35 and 0.375 s, a click sounds left at 0.375 s, right at 0.75 s at 0.35,
      // then left at 1.125 s at about 0.12, before the tone filters.
      br[pos] = tr.Process(dl * fb);
      if (++pos == d) pos = 0;
      if (keep) {
        out.left[i] = dl;
        out.right[i] = dr;
      }
    }
  }
}

}  // namespace audiogen
