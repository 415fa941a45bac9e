#pragma once
// Every sound the game loads, with how it is made and finished.
#include <functional>
#include <string>
#include <vector>

#include "kit/audio_buffer.h"

namespace audiogen {

struct SoundJob {
  std::string file;             // exact name in assets/audio (case kept)
  bool music = false;           // music tracks are stereo and louder-measured over long blocks
  bool loop = false;            // the game loops it: no fades, tails wrap into the start
  double loudnessOffsetDb = 0;  // relative to the effects or music target
  double fadeOut = 0.02;        // seconds, for sounds that end
  double maxSeconds = 0.0;      // effects: cut (with the fade) at this length
  std::function<Buffer()> make;
};

std::vector<SoundJob> Catalogue();

// The two halves of the catalogue.
std::vector<SoundJob> EffectJobs();
std::vector<SoundJob> MusicJobs();

// Track builders.
Buffer TitleWithBrother();
Buffer TitleAgain();
Buffer ByTheSea();
Buffer CreditsFinal();
Buffer Wave();
Buffer LoseBro();
Buffer TimeRunOut();
Buffer TutorialTheme();
Buffer OverworldTheme();
Buffer LevelHubTheme();
Buffer GrassTheme();
Buffer DesertTheme();
Buffer SnowTheme();
Buffer VersusTheme();

}  // namespace audiogen
