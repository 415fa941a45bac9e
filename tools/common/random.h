// The tools' one random generator: deterministic draws from a seed, so every build writes the same files.
//
// The state is a 64-bit xorshift. Two engines step it: the pictures draw from xorshift64* (shifts 12, 25,
// 27, the output multiplied), the sounds from plain xorshift64 (13, 7, 17, the state as output). Both are
// kept because every shipped picture and sound was made from its stream; the draws are shared.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace tools {

constexpr uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;

// xorshift64*: started from the seed itself (0 becomes the golden gamma) and stepped four times.
struct XorShiftStar {
  static uint64_t Start(uint64_t seed) {
    uint64_t s = seed ? seed : kGoldenGamma;
    for (int i = 0; i < 4; ++i) Step(s);
    return s;
  }
  static uint64_t Step(uint64_t& s) {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s * 0x2545F4914F6CDD1Dull;
  }
};

// Plain xorshift64: the seed spread by the golden gamma.
struct XorShift {
  static uint64_t Start(uint64_t seed) { return seed * kGoldenGamma + 0x1234567ull; }
  static uint64_t Step(uint64_t& s) {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  }
};

template <class Engine>
class Random {
 public:
  explicit Random(uint64_t seed) : s_(Engine::Start(seed)) {}
  uint64_t Bits() { return Engine::Step(s_); }
  uint32_t Next() { return static_cast<uint32_t>(Bits() >> 32); }
  double Uniform() { return Next() / 4294967296.0; }                                         // [0, 1), 32 bits
  double Unit() { return (Bits() >> 11) * (1.0 / 9007199254740992.0); }                      // [0, 1), 53 bits
  float Bipolar() { return static_cast<float>((Bits() >> 40) * (2.0 / 16777216.0) - 1.0); }  // [-1, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }                  // [lo, hi)
  int Int(int lo, int hi) { return lo + static_cast<int>(Uniform() * (hi - lo + 1)); }       // [lo, hi]
  double Normal(double mean = 0, double sd = 1) {
    const double u1 = std::max(1e-12, Uniform());
    const double u2 = Uniform();
    return mean + sd * std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
  }
  bool Chance(double p) { return Uniform() < p; }
  // A new independent generator seeded from this one (for sub-pictures).
  Random Fork() {
    const uint64_t high = Next();
    return Random((high << 32) | Next());
  }

 private:
  uint64_t s_;
};

// Seed for a name (FNV-1a), so each picture has its own stable randomness.
inline uint64_t SeedFor(const std::string& name) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char ch : name) {
    h ^= ch;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace tools
