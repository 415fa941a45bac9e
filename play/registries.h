#pragma once
// Emptying the registries before a screen or a level loads its own: each keeps its entry 0, so the
// resources loaded next get ids 1, 2, 3 ... in load order.
#include <cstdint>

class cGame;

// What an enter step empties, in the order the clears run.
enum : std::uint32_t {
  kClearButtons = 1u << 0,
  kClearSounds = 1u << 1,
  kClearFonts = 1u << 2,
  kClearTextures = 1u << 3,
  kClearAnimations = 1u << 4,
  kClearParticles = 1u << 5,
  kClearEntities = 1u << 6,
  kClearEverything = 0x7Fu,
};

// Empties the chosen registries, each keeping its entry 0.
void ClearScreenRegistries(cGame& game, std::uint32_t clears);
