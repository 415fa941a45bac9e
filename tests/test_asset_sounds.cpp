// Every sound file the game loads exists in the built assets under its exact name, decodes, is
// long enough and audible, and has the shape its use needs: music within its length range, looped
// sounds without a gap or jump at the loop point, sounds that end without a click, and effects
// matched in loudness as a listener hears it.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "support/sound_measures.h"

namespace {

enum class Kind { Effect, Music };

struct SoundSpec {
  const char* file;
  Kind kind;
  bool looped;  // the game plays it in a loop
};

// Names as the game loads them (case kept), and the level music the level files name.
const SoundSpec kSounds[] = {
    {"Explode.wav", Kind::Effect, false},      {"jump.mp3", Kind::Effect, false},
    {"invincible.wav", Kind::Effect, true},    {"Zave.mp3", Kind::Effect, false},
    {"SaveZave.mp3", Kind::Effect, false},     {"ClickOptions.mp3", Kind::Effect, false},
    {"ClickCredits.mp3", Kind::Effect, false}, {"ClickMulti.mp3", Kind::Effect, false},
    {"P1wins.mp3", Kind::Effect, false},       {"P2wins.mp3", Kind::Effect, false},
    {"TimeRunOut.mp3", Kind::Music, false},    {"TitlewithBrother2.mp3", Kind::Music, false},
    {"Title.mp3", Kind::Music, false},         {"BytheSea.mp3", Kind::Music, false},
    {"CreditsFinal.mp3", Kind::Music, false},  {"wave.mp3", Kind::Music, true},
    {"loseBro.mp3", Kind::Music, false},       {"Tutorial.mp3", Kind::Music, true},
    {"Overworld.mp3", Kind::Music, true},      {"LevelHub.mp3", Kind::Music, true},
    {"GrassLand.mp3", Kind::Music, true},      {"DesertSands.mp3", Kind::Music, true},
    {"SnowPeaks.mp3", Kind::Music, true},      {"VersusArena.mp3", Kind::Music, true},
};

void PrintTo(const SoundSpec& s, std::ostream* os) { *os << s.file; }

constexpr int kRate = 44100;

// A decoded sound as stereo 16-bit frames at the mixer rate.
struct Decoded {
  std::vector<int16_t> samples;  // interleaved L R
  size_t Frames() const { return samples.size() / 2; }
  double Seconds() const { return static_cast<double>(Frames()) / kRate; }
  float At(size_t frame, int ch) const { return samples[2 * frame + ch] / 32768.0f; }
};

std::string PathOf(const char* file) { return std::string(PLUMQUILL_TEST_ASSETS) + "/audio/" + file; }

// Decodes through SDL_mixer as the game's audio back end does (whole file into one chunk).
bool Load(const char* file, Decoded& out) {
  Mix_Chunk* chunk = Mix_LoadWAV(PathOf(file).c_str());
  if (!chunk) return false;
  const int16_t* p = reinterpret_cast<const int16_t*>(chunk->abuf);
  out.samples.assign(p, p + chunk->alen / sizeof(int16_t));
  Mix_FreeChunk(chunk);
  return true;
}

double RmsDb(const Decoded& d, size_t from, size_t frames) {
  double sum = 0.0;
  size_t n = 0;
  for (size_t i = from; i < std::min(d.Frames(), from + frames); ++i, ++n)
    sum += 0.5 * (d.At(i, 0) * d.At(i, 0) + d.At(i, 1) * d.At(i, 1));
  return n ? 10.0 * std::log10(std::max(sum / n, 1e-12)) : -120.0;
}

// Loudest 100-ms stretch, the measure effects are matched by.
double LoudestDb(const Decoded& d) {
  const size_t block = kRate / 10;
  double best = -120.0;
  for (size_t i = 0; i == 0 || i + block <= d.Frames(); i += block / 4) best = std::max(best, RmsDb(d, i, block));
  return best;
}

sound_measures::StereoSignal Signal(const Decoded& d) {
  sound_measures::StereoSignal s;
  s.rate = kRate;
  s.left.resize(d.Frames());
  s.right.resize(d.Frames());
  for (size_t i = 0; i < d.Frames(); ++i) s.left[i] = d.At(i, 0), s.right[i] = d.At(i, 1);
  return s;
}

double IntegratedLufs(const Decoded& d) { return sound_measures::IntegratedLufs(Signal(d)); }
double MaxMomentaryLufs(const Decoded& d) { return sound_measures::MaxMomentaryLufs(Signal(d)); }

// The mixer opened on SDL's dummy driver at the rate and format the files are made in, so
// nothing is resampled before it is measured.
void OpenMixer() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  Mix_Init(MIX_INIT_MP3);
  ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  int freq = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_TRUE(Mix_QuerySpec(&freq, &format, &channels));
  ASSERT_EQ(freq, kRate);
  ASSERT_EQ(channels, 2);
  ASSERT_EQ(format, AUDIO_S16SYS);
}

void CloseMixer() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
}

std::vector<SoundSpec> Select(bool (*keep)(const SoundSpec&)) {
  std::vector<SoundSpec> out;
  for (const SoundSpec& s : kSounds)
    if (keep(s)) out.push_back(s);
  return out;
}

std::string CaseName(const ::testing::TestParamInfo<SoundSpec>& info) {
  std::string name;
  for (const char* c = info.param.file; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

class AssetSounds : public ::testing::TestWithParam<SoundSpec> {
 protected:
  static void SetUpTestSuite() { OpenMixer(); }
  static void TearDownTestSuite() { CloseMixer(); }
};
class MusicTracks : public AssetSounds {};
class LoopedSounds : public AssetSounds {};
class OneShotSounds : public AssetSounds {};

class AssetSoundSet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { OpenMixer(); }
  static void TearDownTestSuite() { CloseMixer(); }
};

TEST_P(AssetSounds, ExistsDecodesAndIsAudible) {
  const SoundSpec& s = GetParam();
  struct stat st {};
  ASSERT_EQ(stat(PathOf(s.file).c_str(), &st), 0) << s.file << " is missing";
  Decoded d;
  ASSERT_TRUE(Load(s.file, d)) << s.file << ": " << Mix_GetError();
  EXPECT_GT(d.Seconds(), 0.05) << s.file;
  int peak = 0;
  size_t clipped = 0;
  for (int16_t v : d.samples) {
    peak = std::max(peak, std::abs(static_cast<int>(v)));
    if (v >= 32767 || v <= -32768) ++clipped;
  }
  EXPECT_GT(peak, 32768 / 8) << s.file << " is nearly silent";
  EXPECT_GT(LoudestDb(d), -30.0) << s.file << " is too quiet";
  EXPECT_EQ(clipped, 0u) << s.file << " clips";
}

// The title and credits screens play their music once, and a player stays on them for minutes.
bool PlaysOnceOnAScreen(const char* file) {
  for (const char* f : {"TitlewithBrother2.mp3", "Title.mp3", "BytheSea.mp3"})
    if (std::string(file) == f) return true;
  return false;
}

TEST_P(MusicTracks, LastLongEnoughForTheirScenes) {
  const SoundSpec& s = GetParam();
  Decoded d;
  ASSERT_TRUE(Load(s.file, d)) << s.file;
  const bool long_ = PlaysOnceOnAScreen(s.file);
  EXPECT_GE(d.Seconds(), long_ ? 180.0 : 30.0) << s.file;
  EXPECT_LE(d.Seconds(), long_ ? 300.0 : 90.0) << s.file;
}

// A looped track under a long stay does not keep replaying itself: fewer than 40 % of its seconds have
// a near copy (chroma over time correlating above 0.9) at least 4 s away.
TEST_F(AssetSoundSet, LoopedMusicSecondsAreMostlyNotNearCopies) {
  for (const char* file : {"Tutorial.mp3", "wave.mp3", "Overworld.mp3", "VersusArena.mp3", "LevelHub.mp3",
                           "GrassLand.mp3", "DesertSands.mp3", "SnowPeaks.mp3"}) {
    Decoded d;
    ASSERT_TRUE(Load(file, d)) << file;
    const double repeated = sound_measures::RepeatedSeconds(Signal(d), true);
    RecordProperty(file, std::to_string(repeated));
    EXPECT_LT(repeated, 0.40) << file << ": share of its seconds that repeat";
  }
}

// A looped sound must sound from its first millisecond to its last (an MP3 whose encoder delay is
// not removed starts with about 25 ms of silence), and the wrap from the end to the start must be
// no bigger a step than the sound makes anywhere near there.
TEST_P(LoopedSounds, LoopWithoutGapOrJump) {
  const SoundSpec& s = GetParam();
  Decoded d;
  ASSERT_TRUE(Load(s.file, d)) << s.file;
  const size_t tenMs = kRate / 100;
  ASSERT_GT(d.Frames(), 4 * tenMs);
  EXPECT_GT(RmsDb(d, 0, tenMs), -45.0) << s.file << " starts with a gap";
  EXPECT_GT(RmsDb(d, d.Frames() - tenMs, tenMs), -45.0) << s.file << " ends with a gap";
  for (int ch = 0; ch < 2; ++ch) {
    float largest = 0.0f;
    for (size_t i = 1; i < tenMs; ++i) {
      largest = std::max(largest, std::fabs(d.At(i, ch) - d.At(i - 1, ch)));
      largest = std::max(largest, std::fabs(d.At(d.Frames() - i, ch) - d.At(d.Frames() - i - 1, ch)));
    }
    const float wrap = std::fabs(d.At(0, ch) - d.At(d.Frames() - 1, ch));
    EXPECT_LE(wrap, largest * 1.5f + 0.002f) << s.file << " jumps at the loop point, channel " << ch;
  }
}

// A sound that plays once starts and ends at rest, so it does not click.
TEST_P(OneShotSounds, StartAndEndQuietly) {
  const SoundSpec& s = GetParam();
  Decoded d;
  ASSERT_TRUE(Load(s.file, d)) << s.file;
  ASSERT_GT(d.Frames(), 2u);
  for (int ch = 0; ch < 2; ++ch) {
    EXPECT_LT(std::fabs(d.At(0, ch)), 0.02f) << s.file;
    EXPECT_LT(std::fabs(d.At(d.Frames() - 1, ch)), 0.02f) << s.file;
  }
}

INSTANTIATE_TEST_SUITE_P(All, AssetSounds, ::testing::ValuesIn(kSounds), CaseName);
INSTANTIATE_TEST_SUITE_P(All, MusicTracks,
                         ::testing::ValuesIn(Select([](const SoundSpec& s) { return s.kind == Kind::Music; })),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(All, LoopedSounds, ::testing::ValuesIn(Select([](const SoundSpec& s) { return s.looped; })),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(All, OneShotSounds, ::testing::ValuesIn(Select([](const SoundSpec& s) { return !s.looped; })),
                         CaseName);

// The meter reads the reference tone right: a full-scale 997 Hz sine in one channel is -3.01 LUFS,
// treble reads 3.35 dB louder (the shelf) and a 20 Hz rumble 14 dB quieter (the high pass).
TEST(LoudnessMeter, KWeightsTheReferenceTones) {
  struct Tone {
    double hz;
    double lufs;
  };
  const Tone kTones[] = {{997.0, -3.01}, {8000.0, -3.01 + 3.35}, {20.0, -3.01 - 13.97}};
  for (const Tone& tone : kTones) {
    Decoded d;
    for (size_t i = 0; i < static_cast<size_t>(kRate); ++i) {
      d.samples.push_back(static_cast<int16_t>(std::lround(32767.0 * std::sin(2.0 * M_PI * tone.hz * i / kRate))));
      d.samples.push_back(0);
    }
    EXPECT_NEAR(IntegratedLufs(d), tone.lufs, 0.1) << tone.hz << " Hz";
    EXPECT_NEAR(MaxMomentaryLufs(d), tone.lufs, 0.1) << tone.hz << " Hz";
  }
}

// The repetition measure tells a phrase played over and over from a tune that keeps moving on.
TEST(RepetitionMeasure, TellsARepeatedPhraseFromAWanderingTune) {
  auto tune = [](bool repeatEveryTwoSeconds) {
    sound_measures::StereoSignal s;
    uint32_t seed = 12345;
    double phase = 0.0, hz = 440.0;
    for (size_t i = 0; i < static_cast<size_t>(20 * kRate); ++i) {
      const size_t note = (repeatEveryTwoSeconds ? i % (2 * kRate) : i) / (kRate / 4);
      if (i % (kRate / 4) == 0) {
        // The same seed for each phrase replays it; otherwise the random walk goes on.
        if (repeatEveryTwoSeconds && note == 0) seed = 12345;
        seed = seed * 1664525u + 1013904223u;
        hz = 220.0 * std::pow(2.0, static_cast<double>(seed >> 24 & 31) / 12.0);
      }
      phase += hz / kRate;
      const float x = static_cast<float>(0.3 * std::sin(2.0 * M_PI * phase));
      s.left.push_back(x);
      s.right.push_back(x);
    }
    return s;
  };
  EXPECT_GT(sound_measures::RepeatedSeconds(tune(true), false), 0.9);
  EXPECT_LT(sound_measures::RepeatedSeconds(tune(false), false), 0.1);
}

// Effects play over the music and over each other: each one is within a few LU of the others in
// loudness as a listener hears it, so none is a faint thump while another blares.
TEST_F(AssetSoundSet, EffectsAreLoudnessMatched) {
  std::vector<std::pair<std::string, double>> levels;
  for (const SoundSpec& s : kSounds) {
    if (s.kind != Kind::Effect) continue;
    Decoded d;
    ASSERT_TRUE(Load(s.file, d)) << s.file;
    levels.emplace_back(s.file, IntegratedLufs(d));
  }
  std::vector<double> sorted;
  for (auto& l : levels) sorted.push_back(l.second);
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[sorted.size() / 2];
  for (auto& l : levels) EXPECT_NEAR(l.second, median, 4.0) << l.first << " in LUFS, against the median";
}

// Measured as a meter's momentary loudness (400 ms, K-weighted): each effect within 3 LU of the
// median effect, and none more than 6 LU under the music (the median track's loudest moment), so an
// effect is not masked by the music it plays over.
TEST_F(AssetSoundSet, EffectsMatchEachOtherAndTheMusicMomentarily) {
  std::vector<std::pair<std::string, double>> effects;
  std::vector<double> effectLevels, musicLevels;
  for (const SoundSpec& s : kSounds) {
    Decoded d;
    ASSERT_TRUE(Load(s.file, d)) << s.file;
    const double level = MaxMomentaryLufs(d);
    RecordProperty(s.file, std::to_string(level));
    if (s.kind == Kind::Effect) {
      effects.emplace_back(s.file, level);
      effectLevels.push_back(level);
    } else {
      musicLevels.push_back(level);
    }
  }
  std::sort(effectLevels.begin(), effectLevels.end());
  std::sort(musicLevels.begin(), musicLevels.end());
  const double median = effectLevels[effectLevels.size() / 2], music = musicLevels[musicLevels.size() / 2];
  for (auto& e : effects) {
    EXPECT_NEAR(e.second, median, 3.0) << e.first << " in momentary LUFS, against the median effect";
    EXPECT_GE(e.second, music - 6.0) << e.first << " in momentary LUFS, against the music at " << music;
  }
}

TEST_F(AssetSoundSet, TimedTracksCoverTheirScenes) {
  Decoded hurry;
  ASSERT_TRUE(Load("TimeRunOut.mp3", hurry));
  EXPECT_GE(hurry.Seconds(), 33.0) << "the hurry-up starts with 33 s left and does not loop";
  Decoded ending;
  ASSERT_TRUE(Load("CreditsFinal.mp3", ending));
  EXPECT_GE(ending.Seconds(), 35.0) << "the ending scene lasts 35 s";
}

}  // namespace
