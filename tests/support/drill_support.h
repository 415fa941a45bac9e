#pragma once
// Shared pieces of the soak and fault drills: every screen of the state table, seeded random keys and
// mouse for the headless game, the process's memory figures, and the drills' long form switch.
#include <malloc.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/game.h"
#include "core/state_table.h"
#include "platform/key_codes.h"
#include "support/headless_game.h"

#if defined(__SANITIZE_ADDRESS__)
#define PLUMQUILL_DRILLS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLUMQUILL_DRILLS_ASAN 1
#endif
#endif

#ifdef PLUMQUILL_DRILLS_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace drills {

// PLUMQUILL_DRILLS=full runs the drills' long forms; anything else the short forms of the test command.
inline bool FullForm() {
  const char* value = std::getenv("PLUMQUILL_DRILLS");
  return value && std::strcmp(value, "full") == 0;
}

inline std::uint32_t Seed() {
  const char* value = std::getenv("PLUMQUILL_DRILLS_SEED");
  return value && *value ? static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10)) : 23u;
}

// The running state of every screen that has an enter step, in state order.
inline std::vector<std::int32_t> AllScreens() {
  std::vector<std::int32_t> screens;
  for (std::int32_t state = 2; state < 128; state += 2) {
    const cStateEntry* entry = FindStateEntry(state);
    if (entry && entry->enter) screens.push_back(state);
  }
  return screens;
}

// A "VmRSS:"-style line of /proc/self/status, in kB (0 when absent).
inline long StatusKb(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(key);
  while (std::getline(status, line)) {
    if (line.compare(0, length, key) == 0) return std::strtol(line.c_str() + length, nullptr, 10);
  }
  return 0;
}
inline long RssKb() { return StatusKb("VmRSS:"); }
inline long PeakRssKb() { return StatusKb("VmHWM:"); }

// Bytes the program holds on the heap now: the sanitizer's count of live allocations (freed blocks in its
// quarantine are not counted), or the C library's in-use figure with its separately mapped blocks.
inline std::size_t LiveHeapBytes() {
#ifdef PLUMQUILL_DRILLS_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;  // large blocks (decoded pictures) are mapped on their own
#endif
}

// Seeded random play: keys held for a while and let go, short presses of the screen keys, the mouse
// wandering toward random points (sometimes beyond the window) with the buttons pressed now and then,
// and now and then a frame whose reads fail, as while the window is in the background.
class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint32_t seed) : rng_(seed) {}

  plat::InputFrame Next() {
    plat::InputFrame frame;
    for (std::size_t i = 0; i < kHeldKeys.size(); ++i) {
      if (Chance(held_[i] ? 0.12 : 0.04)) held_[i] = !held_[i];
      if (held_[i]) frame.keys.push_back(kHeldKeys[i]);
    }
    // Screen keys: Enter and Escape move between screens, so they come seldom and for one frame.
    if (Chance(1.0 / 120)) frame.keys.push_back(keys::kKeyReturn);
    if (Chance(1.0 / 400)) frame.keys.push_back(keys::kKeyEscape);
    if (Chance(1.0 / 300)) frame.keys.push_back(keys::kKeyPadEnter);
    if (Chance(1.0 / 600)) frame.keys.push_back(Chance(0.5) ? keys::kKeyPageUp : keys::kKeyPageDown);
    if (Chance(1.0 / 50)) frame.keys.push_back(static_cast<int>(Uniform(1, 57)));

    if (Chance(1.0 / 45)) {
      targetX_ = static_cast<int>(Uniform(-60, 860));
      targetY_ = static_cast<int>(Uniform(-60, 660));
    }
    const int stepX = (targetX_ - mouseX_) / 6 + static_cast<int>(Uniform(-3, 3));
    const int stepY = (targetY_ - mouseY_) / 6 + static_cast<int>(Uniform(-3, 3));
    frame.dx = stepX;
    frame.dy = stepY;
    mouseX_ += stepX;
    mouseY_ += stepY;
    if (Chance(1.0 / 200)) frame.dz = static_cast<int>(Uniform(-240, 240));
    if (Chance(left_ ? 0.08 : 0.05)) left_ = !left_;
    if (left_) frame.buttons.push_back(0);
    if (Chance(1.0 / 150)) frame.buttons.push_back(1);
    frame.fail = Chance(1.0 / 2000);
    return frame;
  }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }
  long Uniform(long low, long high) { return std::uniform_int_distribution<long>(low, high)(rng_); }
  std::mt19937& Engine() { return rng_; }

 private:
  static constexpr std::array<int, 14> kHeldKeys = {
      keys::kKeyW,     keys::kKeyA,    keys::kKeyS, keys::kKeyD, keys::kKeySpace, keys::kKeyUp,   keys::kKeyLeft,
      keys::kKeyRight, keys::kKeyDown, keys::kKeyQ, keys::kKeyX, keys::kKeyPad4,  keys::kKeyPad6, keys::kKeyPad8};
  std::mt19937 rng_;
  std::array<bool, kHeldKeys.size()> held_{};
  int mouseX_ = 400, mouseY_ = 300, targetX_ = 400, targetY_ = 300;
  bool left_ = false;
};

// Runs frames of random play, noting every running state seen. A quit from the title menu is counted and
// the loop kept going, so the next screen can be entered.
struct PlayLog {
  std::vector<bool> seen = std::vector<bool>(256, false);
  long frames = 0;
  int quits = 0;
  std::vector<std::string> boxes;  // every error box's text, in order

  void Note() {
    const std::int32_t state = g_Game ? g_Game->GetState() : -1;
    if (state >= 0 && state < 256) seen[static_cast<std::size_t>(state)] = true;
  }
};

inline void Play(HeadlessGame& game, RandomPlayer& player, int frames, PlayLog& log) {
  for (int i = 0; i < frames; ++i) {
    game.platform.input.Queue(player.Next());
    game.Frame();
    ++log.frames;
    log.Note();
    if (!g_Running) {
      ++log.quits;
      g_Running = 1;
    }
  }
  // The test platform's own recordings would otherwise grow with the run.
  game.platform.audio.events.clear();
  for (const auto& box : game.platform.messageBox.boxes) log.boxes.push_back(box.text);
  game.platform.messageBox.boxes.clear();
}

// Idle frames with nothing held.
inline void Idle(HeadlessGame& game, int frames) {
  game.platform.input.QueueIdle(frames);
  game.Frames(frames);
  game.platform.audio.events.clear();
}

}  // namespace drills
