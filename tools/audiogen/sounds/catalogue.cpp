/*
 * Builds the list of sounds to generate, music first and effects after. Nothing is rendered here:
 * each job only carries its builder function, which runs when the job's make is called.
 */
#include "sounds/catalogue.h"

namespace audiogen {

std::vector<SoundJob> MusicJobs() {
  // Fills in what the tracks share and leaves the loudness offset and length limit at their
  // defaults. The fade of 0.5 s matters only for tracks that end.
  auto track = [](const char* file, bool loop, std::function<Buffer()> make, double fadeOut = 0.5) {
    SoundJob j;
    j.file = file;
    j.music = true;
    j.loop = loop;
    j.fadeOut = fadeOut;
    j.make = std::move(make);
    return j;
  };
  return {
      // Screens.
      track("TitlewithBrother2.mp3", false, TitleWithBrother),
      track("Title.mp3", false, TitleAgain),
      track("BytheSea.mp3", false, ByTheSea, 3.0),
      track("CreditsFinal.mp3", false, CreditsFinal),
      track("wave.mp3", true, Wave),
      track("loseBro.mp3", false, LoseBro),
      track("TimeRunOut.mp3", false, TimeRunOut, 0.3),
      // Level music, one track per world; the level files name these.
      track("Tutorial.mp3", true, TutorialTheme),
      track("Overworld.mp3", true, OverworldTheme),
      track("LevelHub.mp3", true, LevelHubTheme),
      track("GrassLand.mp3", true, GrassTheme),
      track("DesertSands.mp3", true, DesertTheme),
      track("SnowPeaks.mp3", true, SnowTheme),
      track("VersusArena.mp3", true, VersusTheme),
  };
}

// Keeps the music in front because main hands out jobs in this order and wants the longest work
// started first.
std::vector<SoundJob> Catalogue() {
  std::vector<SoundJob> all = MusicJobs();
  for (auto& j : EffectJobs()) all.push_back(std::move(j));
  return all;
}

}  // namespace audiogen
