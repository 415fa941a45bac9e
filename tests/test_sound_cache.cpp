// Decoded sounds kept for reuse: a file loaded again is not decoded again while it is unchanged, and
// the ids, groups and volumes the sound manager's callers see stay as they are without the cache.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_audio.h"
#include "sound/sound_manager.h"
#include "support/headless_game.h"

namespace {

using Event = plat::RecordingAudio::Event;

// Replaces any earlier content of the file, which the test of a rewritten file depends on.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Appends the lowest bytes of the value, low byte first, so one function writes both field sizes:
// the value 1 in 2 bytes is 01 00.
void Put(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A mono 16-bit RIFF/WAVE tone of the given length.
void WriteWav(const std::string& path, double seconds, double hz = 440.0) {
  const int rate = 22050;
  const std::uint32_t frames = static_cast<std::uint32_t>(rate * seconds);
  std::string out = "RIFF";
  // Three seconds are 66150 frames of 2 bytes, so the data takes 132300 bytes and the RIFF size is
  // 132336.
  Put(out, 36 + frames * 2, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);
  Put(out, 1, 2);
  Put(out, rate, 4);
  Put(out, rate * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, frames * 2, 4);
  // Each sample goes through a signed and then an unsigned 16-bit value, so a negative one keeps
  // its two's complement bits: -1 is written as FF FF.
  for (std::uint32_t i = 0; i < frames; ++i)
    Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(6000.0 * std::sin(2.0 * M_PI * hz * i / rate))), 2);
  WriteFile(path, out);
}

// Each test gets a new audio object, so its decode count and its cache start empty. The
// three-second tone is short enough to be decoded whole and not streamed, which the byte and
// decode counts rely on.
class SdlSoundCache : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio.Create()) << SDL_GetError();
    ASSERT_TRUE(audio.Init(8)) << Mix_GetError();
    dir = MakeTempDir();
    music = dir + "/music.wav";
    WriteWav(music, 3.0);
  }
  void TearDown() override {
    audio.Close();
    RemoveTree(dir);
  }

  plat::SdlAudio audio;
  std::string dir;
  std::string music;
};

TEST_F(SdlSoundCache, ASecondLoadOfTheSameFileDoesNotDecodeAgain) {
  ASSERT_GT(audio.CacheBudget(), 0u);
  const plat::SoundHandle first = audio.LoadSound(music);
  ASSERT_NE(first, 0u);
  EXPECT_EQ(audio.decodes, 1);
  const std::size_t bytes = audio.CachedBytes();
  // The bound is two seconds' worth, 352800 bytes; three seconds come to about 529200, so it
  // leaves room for small differences in the conversion.
  EXPECT_GT(bytes, 44100u * 4u * 2u) << "about three seconds of 44.1 kHz stereo";

  // Two sounds from one file share the data; each plays and stops on its own.
  const plat::SoundHandle second = audio.LoadSound(music);
  ASSERT_NE(second, 0u);
  EXPECT_NE(first, second);
  EXPECT_EQ(audio.decodes, 1);
  const int a = audio.Play(first, audio.MasterGroup());
  const int b = audio.Play(second, audio.MasterGroup());
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  // The first sound's release may stop only its own channel, as the shared data is still in use by
  // the second.
  audio.ReleaseSound(first);
  EXPECT_FALSE(Mix_Playing(a));
  EXPECT_TRUE(Mix_Playing(b)) << "the other sound's data is still there";
  audio.ReleaseSound(second);

  // Released and loaded again, as a level entry after a level exit does.
  EXPECT_EQ(audio.CachedBytes(), bytes) << "kept for the next load";
  const plat::SoundHandle again = audio.LoadSound(music);
  ASSERT_NE(again, 0u);
  EXPECT_EQ(audio.decodes, 1);
  audio.ReleaseSound(again);

  // A rewritten file is decoded anew.
  WriteWav(music, 1.0, 660.0);
  // The new tone is shorter as well as different in pitch, so the file itself shrinks from 132344
  // to 44144 bytes.
  const plat::SoundHandle changed = audio.LoadSound(music);
  ASSERT_NE(changed, 0u);
  EXPECT_EQ(audio.decodes, 2);
  EXPECT_LT(audio.CachedBytes(), bytes) << "the old data went with the change";
  audio.ReleaseSound(changed);

  // A missing file still fails, and is tried every time.
  EXPECT_EQ(audio.LoadSound(dir + "/missing.wav"), 0u);
  EXPECT_EQ(audio.LoadSound(dir + "/missing.wav"), 0u);
  // Failed tries count as decodes, so the two for the missing file bring the count from 2 to 4; a
  // failure is not remembered.
  EXPECT_EQ(audio.decodes, 4);
}

TEST_F(SdlSoundCache, TheBudgetBoundsWhatIsKeptButNotWhatIsInUse) {
  const std::string other = dir + "/other.wav";
  // The same length as the first tone, so both take the same number of bytes once decoded and the
  // sums below are exact.
  WriteWav(other, 3.0, 330.0);
  const plat::SoundHandle one = audio.LoadSound(music);
  const std::size_t bytes = audio.CachedBytes();
  // Room for one and a half sounds: one fits and two do not. With about 529200 bytes for each, the
  // budget is 793800 and both together take 1058400.
  audio.SetCacheBudget(bytes + bytes / 2);
  const plat::SoundHandle two = audio.LoadSound(other);
  ASSERT_NE(one, 0u);
  ASSERT_NE(two, 0u);
  EXPECT_EQ(audio.CachedBytes(), 2 * bytes) << "both are in use, over the budget";
  audio.ReleaseSound(one);
  EXPECT_EQ(audio.CachedBytes(), bytes) << "the unused one goes to come under the budget";
  // Now nothing is in use, but one sound alone is under the budget, so it stays.
  audio.ReleaseSound(two);
  EXPECT_EQ(audio.CachedBytes(), bytes);
  audio.LoadSound(other);
  EXPECT_EQ(audio.decodes, 2) << "the one kept is the one loaded last";
  // The first tone was dropped when it was released, so it has to be decoded again.
  audio.LoadSound(music);
  EXPECT_EQ(audio.decodes, 3);

  // Both sounds are in use again at this point, so it is the closing that has to empty the cache.
  audio.SetCacheBudget(0);
  audio.Close();
  EXPECT_EQ(audio.CachedBytes(), 0u);
}

// The sound manager's view of two level entries, with and without the cache on the recording audio.
struct Seen {
  std::vector<std::uint32_t> ids;
  std::vector<std::string> groups;
  std::vector<float> volumes;
  std::vector<std::string> playing;
  int musicLoads = 0;
};

// Plays through two level entries on the recording device and returns what a caller could observe.
// A budget of 0 keeps nothing between them and so gives the baseline.
Seen EnterTwice(std::size_t budget) {
  const std::string root = MakeTempDir();
  ::mkdir((root + "/assets").c_str(), 0755);
  ::mkdir((root + "/assets/audio").c_str(), 0755);
  for (const char* file : {"Explode.wav", "wave.mp3", "TimeRunOut.mp3", "jump.mp3"})
    WriteFile(root + "/assets/audio/" + file, std::string(4096, 'x'));
  Seen seen;
  {
    plat::HeadlessPlatform platform(root);
    // Set before Init, so it already applies to the first load.
    platform.audio.SetCacheBudget(budget);
    cSoundManager sound;
    EXPECT_EQ(sound.Init(), plat::kOk);
    sound.SetGroupVolume(cSoundManager::kMusicGroup, 0.5f);
    sound.SetGroupVolume(cSoundManager::kEffectsGroup, 0.25f);
    for (int entry = 0; entry < 2; ++entry) {
      // At the first entry there is only entry 0, so this does nothing; at the second it releases
      // the sounds of the first, which may then come from the cache.
      sound.UnloadAll();
      const std::uint32_t music = sound.LoadSound("wave.mp3", false, true);
      const std::uint32_t hurry = sound.LoadSound("TimeRunOut.mp3", true, false);
      const std::uint32_t jump = sound.LoadSound("jump.mp3", true, false);
      // The load fails and returns 0, so the group and volume recorded for it are those of entry
      // 0.
      const std::uint32_t missing = sound.LoadSound("nothere.mp3", false, true);
      for (std::uint32_t id : {music, hurry, jump, missing}) {
        seen.ids.push_back(id);
        seen.groups.push_back(platform.audio.GroupName(sound.GetEntry(id).group));
        seen.volumes.push_back(platform.audio.EffectiveVolume(sound.GetEntry(id).group));
      }
      sound.Play(music);
      sound.Play(jump);
      sound.Play(missing);  // plays entry 0
      for (const std::string& file : platform.audio.PlayingFiles()) seen.playing.push_back(file);
      // Ends the sounds of this entry, entry 0 included, which UnloadAll would leave playing;
      // otherwise it would appear again in the next list.
      sound.StopAll();
    }
    for (const Event& load : platform.audio.EventsOf(Event::kLoad))
      seen.musicLoads += load.name.find("wave.mp3") != std::string::npos;
    sound.Shutdown();
  }
  RemoveTree(root);
  return seen;
}

TEST(SoundManagerCache, IdsGroupsAndVolumesAreTheSameWithTheCache) {
  const Seen plain = EnterTwice(0);
  const Seen cached = EnterTwice(1u << 20);
  EXPECT_EQ(plain.musicLoads, 2);
  EXPECT_EQ(cached.musicLoads, 1) << "the second entry reuses the decoded music";
  EXPECT_EQ(cached.ids, plain.ids);
  EXPECT_EQ(cached.groups, plain.groups);
  EXPECT_EQ(cached.volumes, plain.volumes);
  EXPECT_EQ(cached.playing, plain.playing);
  // The missing file reports 0 in both entries, and UnloadAll makes the ids start at 1 again.
  EXPECT_EQ(plain.ids, (std::vector<std::uint32_t>{1, 2, 3, 0, 1, 2, 3, 0}));
  // An exact comparison works here, because 0.5 and 0.25 have exact binary values and the other
  // levels on the path are 1.
  EXPECT_EQ(plain.volumes[0], 0.5f);
  EXPECT_EQ(plain.volumes[1], 0.25f);
  EXPECT_EQ(plain.playing,
            (std::vector<std::string>{"wave.mp3", "jump.mp3", "Explode.wav", "wave.mp3", "jump.mp3", "Explode.wav"}));
}

}  // namespace
