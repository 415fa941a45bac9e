/*
 * Tests the sound manager at two levels: against a recording audio device that only notes what it
 * is told, and against SDL_mixer itself on SDL's dummy and disk drivers. The recording tests go
 * through cSoundManager and then read the device's events, groups and channels to see what reached
 * it. The mixer tests write their own WAV and MP3 files first, load and play them through
 * plat::SdlAudio, and ask SDL_mixer directly for channel state and volume. The last tests run the
 * mixer faster than real time and check its raw output and the end of a stream. The MP3 tests skip
 * themselves when LAME cannot be loaded.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/game.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_audio.h"
#include "sound/sound_manager.h"
#include "support/headless_game.h"

namespace {

using Event = plat::RecordingAudio::Event;

// 16-bit mono PCM samples of a quiet sine.
std::vector<std::int16_t> Tone(int rate, double seconds) {
  // The sample count is cut down to a whole number: 22050 Hz for 0.5 s gives 11025 samples.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(rate * seconds));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(8000.0 * std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / rate));
  return samples;
}

// Appends the value low byte first, as RIFF fields need whatever the host's own byte order: 36
// becomes 24 00 00 00 in hex.
void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
// The 16-bit form of the same low-byte-first order; 0x0102 is appended as 02 01.
void Put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

// The binary mode keeps bytes that look like line ends unchanged. The stream is flushed and closed
// on return, so a caller can open the file at once.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A RIFF/WAVE file written field by field: mono, 16 bits.
void WriteWav(const std::string& path, int rate, double seconds) {
  const std::vector<std::int16_t> samples = Tone(rate, seconds);
  // Two bytes a sample, so 11025 samples make 22050 bytes. The RIFF size and the data chunk's size
  // both derive from this number.
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  // The RIFF size counts all that follows it: 4 bytes of "WAVE", 8 + 16 of the format chunk and 8
  // of the data chunk's header make 36, then the samples. 22050 data bytes give 22086.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  // The length of the format chunk's body, which is the six fields that follow: 2 + 2 + 4 + 4 + 2
  // + 2 bytes.
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(rate));
  // Bytes per second: one channel of two bytes, so 44100 at 22050 Hz. It has to agree with the
  // rate above and the two-byte frame size below.
  Put32(out, static_cast<std::uint32_t>(rate * 2));
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  // The cast to unsigned keeps the two's complement bits, so a sample of -1 is written as FF FF.
  for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
  WriteFile(path, out);
}

// Encodes an MP3 with the LAME library when it is installed, with the Info tag that carries the encoder
// delay and padding, as the game's sounds have; false when the library is not there.
bool WriteMp3(const std::string& path, int rate, double seconds) {
  // The library is loaded at run time, so the tests build and link without LAME and an absent
  // library is an ordinary result, not an error.
  void* lib = dlopen("libmp3lame.so.0", RTLD_NOW);
  if (!lib) return false;
  using Init = void* (*)();
  using SetInt = int (*)(void*, int);
  using Params = int (*)(void*);
  using Encode = int (*)(void*, const short*, const short*, int, unsigned char*, int);
  using Flush = int (*)(void*, unsigned char*, int);
  // dlsym gives a null pointer for a name the library lacks. The lookups are not checked one by
  // one; the test below them checks the whole set before the first call.
  auto init = reinterpret_cast<Init>(dlsym(lib, "lame_init"));
  auto channels = reinterpret_cast<SetInt>(dlsym(lib, "lame_set_num_channels"));
  auto inRate = reinterpret_cast<SetInt>(dlsym(lib, "lame_set_in_samplerate"));
  auto outRate = reinterpret_cast<SetInt>(dlsym(lib, "lame_set_out_samplerate"));
  auto mode = reinterpret_cast<SetInt>(dlsym(lib, "lame_set_mode"));
  auto bitrate = reinterpret_cast<SetInt>(dlsym(lib, "lame_set_brate"));
  auto params = reinterpret_cast<Params>(dlsym(lib, "lame_init_params"));
  auto encode = reinterpret_cast<Encode>(dlsym(lib, "lame_encode_buffer"));
  auto flush = reinterpret_cast<Flush>(dlsym(lib, "lame_encode_flush"));
  auto close = reinterpret_cast<Params>(dlsym(lib, "lame_close"));
  using Tag = std::size_t (*)(void*, unsigned char*, std::size_t);
  auto tag = reinterpret_cast<Tag>(dlsym(lib, "lame_get_lametag_frame"));
  if (!init || !channels || !inRate || !outRate || !mode || !bitrate || !params || !encode || !flush || !close ||
      !tag) {
    dlclose(lib);
    return false;
  }
  void* lame = init();
  // The input is described as one channel at the tone's own rate. Setting the output rate to the
  // same value keeps the encoder from choosing another one and resampling.
  channels(lame, 1);
  inRate(lame, rate);
  outRate(lame, rate);
  mode(lame, 3);  // mono
  bitrate(lame, 64);
  // LAME fixes its settings here, so this comes after the setters and before any encoding; a
  // negative result means that it refused them.
  bool ok = params(lame) >= 0;
  const std::vector<std::int16_t> samples = Tone(rate, seconds);
  // LAME's worst case for one encode call is 1.25 times the samples plus 7200 bytes; the second
  // 7200 leaves room for the flush. Half a second at 44100 Hz is 22050 samples, so 27562 + 14400 =
  // 41962 bytes.
  std::vector<unsigned char> mp3(samples.size() * 5 / 4 + 7200 + 7200);
  int bytes = 0;
  if (ok) {
    // The same samples go in as left and right. The result is the number of bytes written, or
    // negative on failure, and it may be small because the encoder holds frames back.
    bytes = encode(lame, samples.data(), samples.data(), static_cast<int>(samples.size()), mp3.data(),
                   static_cast<int>(mp3.size()));
    ok = bytes >= 0;
  }
  if (ok) {
    // The frames held back are written straight after those already in the buffer, with only the
    // remaining space offered. Without this step the end of the tone would be lost.
    const int tail = flush(lame, mp3.data() + bytes, static_cast<int>(mp3.size()) - bytes);
    ok = tail >= 0;
    bytes += ok ? tail : 0;
  }
  if (ok) {
    // The Info tag takes the place of the empty first frame the encoder left for it.
    std::vector<unsigned char> info(4096);
    // The tag describes the finished stream, so it is fetched after the flush and before the
    // encoder is closed.
    const std::size_t size = tag(lame, info.data(), info.size());
    // The tag is copied over the start of the stream only when it fits inside the bytes encoded,
    // so the file's length does not change.
    if (size > 0 && size <= static_cast<std::size_t>(bytes)) std::copy(info.begin(), info.begin() + size, mp3.begin());
  }
  // The encoder is closed while its library is still loaded, because the close function lives in
  // that library.
  close(lame);
  dlclose(lib);
  if (ok) WriteFile(path, std::string(reinterpret_cast<const char*>(mp3.data()), static_cast<std::size_t>(bytes)));
  // An encode that succeeded but gave no bytes also counts as false, so a caller that sees true
  // has a file with content.
  return ok && bytes > 0;
}

// A temporary asset folder with an "assets/audio" holding the given files (their contents do not
// matter to the recording audio, only that they exist).
class AudioFolder {
 public:
  // mkdir makes one level at a time, so "assets" has to exist before "assets/audio", and both
  // before the files are written.
  explicit AudioFolder(const std::vector<std::string>& files) : root_(MakeTempDir()) {
    std::string dir = root_ + "/assets";
    ::mkdir(dir.c_str(), 0755);
    dir += "/audio";
    ::mkdir(dir.c_str(), 0755);
    for (const std::string& file : files) WriteFile(dir + "/" + file, "x");
  }
  // The whole tree goes with the object, so paths taken from Root or Audio are good only while it
  // lives.
  ~AudioFolder() { RemoveTree(root_); }
  const std::string& Root() const { return root_; }
  // Builds the full path the device is expected to be handed; it does not check that the file
  // exists.
  std::string Audio(const std::string& file) const { return root_ + "/assets/audio/" + file; }

 private:
  std::string root_;
};

// "Explode.wav" has to be in the list: the manager loads it at start-up as entry 0, and SetUp
// fails without a working start-up. The other names are there for the tests to load.
const std::vector<std::string> kFiles = {"Explode.wav", "Zave.mp3", "jump.mp3", "wave.mp3", "Title.mp3"};

// Gives each test a started manager on a recording device. The order of the members matters: the
// platform is built from the folder's path, and destruction runs backwards, so the manager goes
// first, while the platform and the files are still there.
class SoundTest : public ::testing::Test {
 protected:
  SoundTest() : folder(kFiles), platform(folder.Root()) {}
  // A fatal failure here makes GoogleTest skip the test body, so the tests can count on entry 0
  // being loaded.
  void SetUp() override { ASSERT_EQ(sound.Init(), plat::kOk); }

  AudioFolder folder;
  plat::HeadlessPlatform platform;
  plat::RecordingAudio& audio = platform.audio;
  cSoundManager sound;
};

// After Init the device has been opened once and holds one sound, so the first id a caller gets is
// 1.
TEST_F(SoundTest, StartUpLoadsEntryZeroAndIdsCountEntries) {
  EXPECT_EQ(audio.opens, 1);
  ASSERT_EQ(sound.GetSoundCount(), 1u);
  const std::vector<Event> loads = audio.EventsOf(Event::kLoad);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].name, folder.Audio("Explode.wav"));
  EXPECT_TRUE(loads[0].ok);
  EXPECT_EQ(audio.GroupName(sound.GetEntry(0).group), "Explode.wav");

  EXPECT_EQ(sound.LoadSound("Zave.mp3", true, false), 1u);
  EXPECT_EQ(sound.LoadSound("Zave.mp3", true, false), 2u) << "the same file twice makes two entries";
  // Loading does not look for an earlier entry of the same file: the two entries have separate
  // device sounds and can be stopped or released apart.
  EXPECT_NE(sound.GetEntry(1).sound, sound.GetEntry(2).sound);
}

// An id past the last entry plays entry 0 and still reports success. With only entry 0 loaded,
// Play(57) starts "Explode.wav" on channel 0.
TEST_F(SoundTest, UnknownIdsPlayEntryZero) {
  EXPECT_EQ(sound.GetLastChannel(), -1);
  EXPECT_EQ(sound.Play(57), plat::kOk);
  EXPECT_EQ(audio.PlayingFiles(), std::vector<std::string>{"Explode.wav"});
  EXPECT_EQ(sound.GetLastChannel(), 0);
  EXPECT_EQ(sound.GetEntry(57).sound, sound.GetEntry(0).sound);

  // Every call starts a new channel; nothing already playing stops.
  const std::uint32_t zave = sound.LoadSound("Zave.mp3", true, false);
  sound.Play(zave);
  sound.Play(zave);
  EXPECT_EQ(audio.PlayingFiles(), (std::vector<std::string>{"Explode.wav", "Zave.mp3", "Zave.mp3"}));
  // Channels count from 0 in order of use: the fallback sound took 0 and the two plays took 1 and
  // 2.
  EXPECT_EQ(sound.GetLastChannel(), 2);
}

// A failed load returns 0 but still uses up a place. The missing file takes entry 1 here, so the
// next good load is id 2, and ids do not depend on whether earlier files were found.
TEST_F(SoundTest, MissingFileKeepsItsEmptyEntry) {
  EXPECT_EQ(sound.LoadSound("nothere.mp3", false, true), 0u);
  EXPECT_EQ(sound.GetSoundCount(), 2u) << "the failed entry stays";
  for (const Event& load : audio.EventsOf(Event::kLoad))
    EXPECT_EQ(load.name.find("nothere"), std::string::npos) << "a file that is not there is not handed to the device";
  EXPECT_EQ(sound.LoadSound("jump.mp3", true, false), 2u) << "so the next load gets the following id";

  sound.Play(2);
  const int channel = sound.GetLastChannel();
  const std::size_t playing = audio.PlayingNow().size();
  // Id 1 is inside the table, so there is no fallback to entry 0 as there is for an unknown id;
  // the play fails and leaves the last channel and the playing sounds as they were.
  EXPECT_EQ(sound.Play(1), plat::kFail) << "the empty entry has nothing to play";
  EXPECT_EQ(sound.GetLastChannel(), channel);
  EXPECT_EQ(audio.PlayingNow().size(), playing);
  // Stopping the empty entry must not reach the device, since it has no sound to stop.
  sound.Stop(1);
  EXPECT_TRUE(audio.EventsOf(Event::kStop).empty());

  sound.UnloadAll();
  EXPECT_EQ(sound.GetSoundCount(), 1u);
}

// Entry 0 outlives UnloadAll and goes on playing, while the other entries stop, lose their groups
// and give their ids back.
TEST_F(SoundTest, UnloadAllKeepsEntryZeroAndRestartsIds) {
  const std::uint32_t a = sound.LoadSound("Zave.mp3", true, false);
  const std::uint32_t b = sound.LoadSound("wave.mp3", false, true);
  sound.Play(a);
  sound.Play(b);
  sound.Play(0);
  sound.UnloadAll();
  // The second call finds only entry 0 left, so the releases counted below stay at 2, one for each
  // loaded sound.
  sound.UnloadAll();
  EXPECT_EQ(sound.GetSoundCount(), 1u);
  EXPECT_EQ(audio.EventsOf(Event::kRelease).size(), 2u);
  EXPECT_EQ(audio.PlayingFiles(), std::vector<std::string>{"Explode.wav"}) << "released sounds stop";
  EXPECT_EQ(audio.FindGroup("Zave.mp3"), 0u) << "their groups go too";
  EXPECT_EQ(sound.LoadSound("Title.mp3", false, false), 1u);
  sound.Play(2);  // gone: entry 0 stands in
  EXPECT_EQ(audio.PlayingFiles(), (std::vector<std::string>{"Explode.wav", "Explode.wav"}));
}

// Stop takes an id and ends all the channels that sound plays on; here that is both plays of the
// jump, while the music goes on.
TEST_F(SoundTest, StopEndsEveryChannelOfOneSoundOnly) {
  const std::uint32_t jump = sound.LoadSound("jump.mp3", true, false);
  const std::uint32_t music = sound.LoadSound("wave.mp3", false, true);
  sound.Play(jump);
  sound.Play(jump);
  sound.Play(music);
  // Unlike Play, Stop does not fall back to entry 0 for an unknown id; it does nothing and sends
  // no stop event.
  sound.Stop(99);
  EXPECT_EQ(audio.PlayingNow().size(), 3u) << "an id never loaded stops nothing";
  EXPECT_TRUE(audio.EventsOf(Event::kStop).empty());
  sound.Stop(jump);
  EXPECT_EQ(audio.PlayingFiles(), std::vector<std::string>{"wave.mp3"});
  sound.StopAll();
  EXPECT_TRUE(audio.PlayingNow().empty());
}

// A channel's volume is the product of the levels on its path: the sound's own group, then music
// or sfx, then master. A load with (false, true) lands under music here and one with (true, false)
// under sfx.
TEST_F(SoundTest, GroupVolumesMultiplyAndFollowChanges) {
  const std::uint32_t music = sound.LoadSound("wave.mp3", false, true);
  const std::uint32_t effect = sound.LoadSound("jump.mp3", true, false);
  sound.SetGroupVolume(cSoundManager::kMusicGroup, 0.5f);
  sound.Play(music);
  sound.Play(effect);
  // Asks the device anew at each call, so it shows volumes after the latest change. Index 0 is the
  // music, which was played first, and index 1 the effect.
  auto volumes = [&] {
    std::vector<float> v;
    for (const auto& p : audio.PlayingNow()) v.push_back(p.volume);
    return v;
  };
  ASSERT_EQ(volumes().size(), 2u);
  EXPECT_FLOAT_EQ(volumes()[0], 0.5f) << "a new channel starts at its path's volume";
  EXPECT_FLOAT_EQ(volumes()[1], 1.0f);

  sound.SetGroupVolume(cSoundManager::kMasterGroup, 0.3f);  // a paused level
  // 0.5 x 0.3 = 0.15 for the music that is already playing; the effect's path has only the master
  // below full, so it gets 0.3.
  EXPECT_FLOAT_EQ(volumes()[0], 0.15f);
  EXPECT_FLOAT_EQ(volumes()[1], 0.3f);

  audio.SetGroupVolume(audio.FindGroup("wave.mp3"), 0.5f);  // the sound's own group
  // The sound's own group multiplies in as well: 0.5 x 0.5 x 0.3 = 0.075.
  EXPECT_FLOAT_EQ(volumes()[0], 0.075f);

  sound.SetGroupVolume(cSoundManager::kEffectsGroup, 0.0f);
  sound.SetGroupVolume(cSoundManager::kMasterGroup, 1.0f);
  // With the master back at 1, the music keeps 0.5 x 0.5 = 0.25. The effects group's zero silences
  // the effect whatever the master is.
  EXPECT_FLOAT_EQ(volumes()[0], 0.25f);
  EXPECT_FLOAT_EQ(volumes()[1], 0.0f);
  EXPECT_FLOAT_EQ(audio.VolumeOf("master"), 1.0f);
  EXPECT_FLOAT_EQ(audio.VolumeOf("music"), 0.5f);
  EXPECT_FLOAT_EQ(audio.VolumeOf("sfx"), 0.0f);
}

// Maps a level from 0 to 1 onto SDL_mixer's 0 to 128 by rounding to the nearest step: 0.3 x 128 =
// 38.4 gives 38 and 0.15 x 128 = 19.2 gives 19. Levels outside the range are held to its ends.
TEST(SoundLevels, MixerVolumesRound) {
  EXPECT_EQ(plat::MixerVolume(0.3f), 38);
  EXPECT_EQ(plat::MixerVolume(1.0f), 128);
  EXPECT_EQ(plat::MixerVolume(0.0f), 0);
  EXPECT_EQ(plat::MixerVolume(0.15f), 19);
  EXPECT_EQ(plat::MixerVolume(-1.0f), 0);
  EXPECT_EQ(plat::MixerVolume(2.0f), 128);
}

// With all 32 channels busy, a new play takes over the one that started longest ago, so it does
// not fail and the number playing stays at 32.
TEST_F(SoundTest, BusyChannelsReuseTheOldest) {
  const std::uint32_t jump = sound.LoadSound("jump.mp3", true, false);
  const std::uint32_t zave = sound.LoadSound("Zave.mp3", true, false);
  for (int i = 0; i < cSoundManager::kChannels; ++i) sound.Play(jump);
  EXPECT_EQ(sound.GetLastChannel(), 31);
  sound.Play(zave);
  EXPECT_EQ(sound.GetLastChannel(), 0) << "channel 0 started first";
  sound.Play(zave);
  // Channel 0 was just restarted and is now the newest, so channel 1 is the oldest.
  EXPECT_EQ(sound.GetLastChannel(), 1);
  EXPECT_EQ(audio.PlayingNow().size(), 32u);

  // Channel 17 ends by itself, which leaves 31 playing. The next play takes this free channel and
  // does not replace channel 2, the oldest one still busy.
  audio.Finish(17);
  sound.Update();
  EXPECT_EQ(audio.PlayingNow().size(), 31u);
  sound.Play(jump);
  EXPECT_EQ(sound.GetLastChannel(), 17) << "a finished channel is free again";
}

// Each group knows its children, so a release moves exactly those (and its channels) to the master, also
// after a child has moved to another parent.
TEST_F(SoundTest, ReleasingAGroupMovesOnlyItsOwnChildrenAndChannels) {
  const plat::GroupHandle master = audio.MasterGroup();
  const plat::GroupHandle music = audio.FindGroup("music"), sfx = audio.FindGroup("sfx");
  // New groups start under the master: a and b are never added to a parent, yet they show up among
  // its children below.
  const plat::GroupHandle a = audio.CreateGroup("a"), b = audio.CreateGroup("b");
  const plat::GroupHandle x = audio.CreateGroup("x"), y = audio.CreateGroup("y");
  audio.AddGroup(a, x);
  audio.AddGroup(b, x);  // moved: no longer a's
  audio.AddGroup(a, y);
  audio.SetGroupVolume(a, 0.25f);
  audio.SetGroupVolume(b, 0.5f);
  EXPECT_EQ(audio.ChildGroups(master), (std::vector<plat::GroupHandle>{music, sfx, a, b}));
  EXPECT_EQ(audio.ChildGroups(a), std::vector<plat::GroupHandle>{y});
  const plat::SoundHandle jump = audio.LoadSound(folder.Audio("jump.mp3"));
  const int inA = audio.Play(jump, a), inX = audio.Play(jump, x);
  ASSERT_GE(inA, 0);
  ASSERT_GE(inX, 0);

  // Group a goes with one child and one channel of its own. Both move to the master, with y at the
  // end of the child list, while x and its channel stay under b.
  audio.ReleaseGroup(a);
  EXPECT_EQ(audio.GroupName(a), "");
  EXPECT_EQ(audio.ChildGroups(master), (std::vector<plat::GroupHandle>{music, sfx, b, y}));
  EXPECT_EQ(audio.ChildGroups(b), std::vector<plat::GroupHandle>{x});
  EXPECT_FLOAT_EQ(audio.EffectiveVolume(x), 0.5f) << "x stays under b";
  // y was quiet at 0.25 only because of a; under the master nothing lowers it any more.
  EXPECT_FLOAT_EQ(audio.EffectiveVolume(y), 1.0f);
  EXPECT_EQ(audio.Channels()[static_cast<std::size_t>(inA)].group, master);
  EXPECT_EQ(audio.Channels()[static_cast<std::size_t>(inX)].group, x);
  const std::vector<plat::RecordingAudio::Playing> playing = audio.PlayingNow();
  ASSERT_EQ(playing.size(), 2u);
  EXPECT_FLOAT_EQ(playing[0].volume, 1.0f) << "the channel of a plays on at the master's volume";
  EXPECT_FLOAT_EQ(playing[1].volume, 0.5f);

  // x goes first, while it is still under b, so its channel moves to the master and b has no child
  // left to hand over. The repeated release of x must change nothing.
  audio.ReleaseGroup(x);
  audio.ReleaseGroup(b);
  audio.ReleaseGroup(x);  // gone already: nothing is made again
  EXPECT_EQ(audio.FindGroup("x"), 0u);
  EXPECT_EQ(audio.FindGroup("b"), 0u);
  EXPECT_EQ(audio.ChildGroups(master), (std::vector<plat::GroupHandle>{music, sfx, y}));
  EXPECT_EQ(audio.Channels()[static_cast<std::size_t>(inX)].group, master);
}

// Shutdown releases entry 0 too, unlike UnloadAll, so there are two releases here. Later calls on
// the manager find nothing to act on and do not reopen the device.
TEST_F(SoundTest, ShutdownReleasesEverythingOnce) {
  sound.LoadSound("jump.mp3", true, false);
  sound.Play(1);
  sound.Shutdown();
  EXPECT_EQ(audio.closes, 1);
  EXPECT_EQ(audio.EventsOf(Event::kRelease).size(), 2u);
  EXPECT_TRUE(audio.PlayingNow().empty());
  EXPECT_EQ(sound.GetSoundCount(), 0u);
  sound.Shutdown();  // and again from the destructor
  EXPECT_EQ(audio.closes, 1);
  sound.Play(0);
  sound.SetGroupVolume(cSoundManager::kMasterGroup, 0.5f);
  EXPECT_TRUE(audio.PlayingNow().empty());
}

// Runs Init against three faults set on the device beforehand. Each must fail without loading a
// sound, and only the old version shows a box of its own, with both versions as eight hex digits.
TEST(SoundInit, EachFailurePointFailsAndShutsDownCleanly) {
  AudioFolder folder(kFiles);
  struct Case {
    const char* what;
    bool failCreate;
    std::uint32_t version;
    bool failInit;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"no system", true, plat::kAudioVersion, false, {}},
      {"old version",
       false,
       0x00040500,
       false,
       {"Error! You are using an old version of FMOD 00040500.\nThis program requires 00040622.\n"}},
      {"no output", false, plat::kAudioVersion, true, {}},
  };
  for (const Case& c : cases) {
    // A fresh platform for each case keeps the boxes and events of one from counting in the next.
    plat::HeadlessPlatform platform(folder.Root());
    platform.audio.failCreate = c.failCreate;
    platform.audio.version = c.version;
    platform.audio.failInit = c.failInit;
    {
      // The inner scope ends the manager's life before the checks below it, so they also cover
      // what its destructor does after a failed Init.
      cSoundManager sound;
      EXPECT_EQ(sound.Init(), plat::kFail) << c.what;
      std::vector<std::string> boxes;
      for (const auto& box : platform.messageBox.boxes) boxes.push_back(box.text);
      EXPECT_EQ(boxes, c.boxes) << c.what;
      EXPECT_EQ(sound.GetSoundCount(), 0u) << c.what;
      // Nothing to play or stop; none of it may touch what was never made.
      EXPECT_EQ(sound.Play(0), plat::kFail);
      sound.Stop(0);
      sound.SetGroupVolume(cSoundManager::kMusicGroup, 0.5f);
      sound.UnloadAll();
    }
    EXPECT_TRUE(platform.audio.EventsOf(Event::kLoad).empty()) << c.what;
    EXPECT_TRUE(platform.audio.PlayingNow().empty()) << c.what;
  }
}

// When sound fails, start-up ends there: input and the sound manager exist, but the renderer and
// the game were not made. ShutdownApp then has to cope with that half-built state.
TEST(SoundStartUp, FailureStopsStartUpAfterItsBox) {
  for (bool oldVersion : {false, true}) {
    HeadlessGame game;
    if (oldVersion) {
      // The fault is set before Start, since the sound is initialized during it.
      game.platform.audio.version = 0x00030000;
    } else {
      game.platform.audio.failInit = true;
    }
    game.Start();
    const auto& boxes = game.platform.messageBox.boxes;
    // An old version shows two boxes, the manager's own and then the start-up one; a failed output
    // shows only the start-up one. The last box is therefore the same in both cases.
    ASSERT_EQ(boxes.size(), oldVersion ? 2u : 1u);
    EXPECT_EQ(boxes.back().text, "FMOD did not initialize.");
    EXPECT_EQ(boxes.back().caption, "This is an error!");
    EXPECT_EQ(g_Running, 0);
    EXPECT_NE(g_InputManager, nullptr);
    EXPECT_NE(g_SoundManager, nullptr);
    EXPECT_EQ(g_Renderer, nullptr);
    EXPECT_EQ(g_Game, nullptr);
    ShutdownApp();
    EXPECT_EQ(g_SoundManager, nullptr);
    EXPECT_TRUE(game.platform.input.systemClosed);
  }
}

// Three frames give exactly three audio updates, so neither start-up nor anything else in a frame
// may add one.
TEST(SoundStartUp, TheGameUpdatesSoundEveryFrameAndResetsTheMaster) {
  HeadlessGame game;
  game.Start();
  ASSERT_EQ(g_Running, 1);
  game.Frames(3);
  EXPECT_EQ(game.platform.audio.updates, 3);

  // A paused level quiets everything; the common step after an enter puts the master back to full.
  g_SoundManager->Play(0);
  g_SoundManager->SetGroupVolume(cSoundManager::kMasterGroup, 0.3f);
  EXPECT_FLOAT_EQ(game.platform.audio.VolumeOf("master"), 0.3f);
  g_Game->ResetAfterEnter();
  EXPECT_FLOAT_EQ(game.platform.audio.VolumeOf("master"), 1.0f);
  for (const auto& playing : game.platform.audio.PlayingNow()) EXPECT_FLOAT_EQ(playing.volume, 1.0f);
}

// SDL_mixer itself, on SDL's dummy audio driver: opening, decoding whole WAV and MP3 chunks, group
// volumes reaching the mixer's channels, and the reuse of the oldest channel.
class SdlMixerSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when it opens its audio, so it is set before Create. The dummy
    // driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio.Create()) << SDL_GetError();
    EXPECT_EQ(audio.Version(), plat::kAudioVersion);
    ASSERT_TRUE(audio.Init(32)) << Mix_GetError();
    dir = MakeTempDir();
  }
  void TearDown() override {
    // The audio is closed before its files are removed.
    audio.Close();
    RemoveTree(dir);
  }

  plat::SdlAudio audio;
  std::string dir;
};

// Goes from a WAV on disk to the volume SDL_mixer holds for a channel, so it covers the handing
// over of volumes that the recording device cannot show.
TEST_F(SdlMixerSmoke, DecodesWavAndPlaysInGroups) {
  const std::string wav = dir + "/tone.wav";
  WriteWav(wav, 22050, 0.5);
  Mix_Chunk* chunk = Mix_LoadWAV(wav.c_str());
  ASSERT_NE(chunk, nullptr) << Mix_GetError();
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  // The chunk is already converted to the mixer's output format, so its length is divided by that
  // format's bytes per second, not the file's. At 44100 Hz, stereo, 16 bits, half a second is
  // 88200 / 176400.
  const double seconds = static_cast<double>(chunk->alen) / (rate * channels * (SDL_AUDIO_BITSIZE(format) / 8));
  EXPECT_NEAR(seconds, 0.5, 0.02) << "the whole file is decoded into the chunk";
  Mix_FreeChunk(chunk);

  const plat::SoundHandle tone = audio.LoadSound(wav);
  ASSERT_NE(tone, 0u);
  EXPECT_EQ(audio.LoadSound(dir + "/missing.wav"), 0u);
  // The tone lasts only half a second. Looping keeps each channel busy, which the counts of
  // playing channels below depend on.
  audio.SetSoundLoop(tone, true);

  const plat::GroupHandle music = audio.CreateGroup("music");
  const plat::GroupHandle own = audio.CreateGroup("tone.wav");
  audio.AddGroup(audio.MasterGroup(), music);
  audio.AddGroup(music, own);
  audio.SetGroupVolume(music, 0.5f);
  const int channel = audio.Play(tone, own);
  ASSERT_GE(channel, 0);
  EXPECT_TRUE(Mix_Playing(channel));
  // A volume of -1 only asks and changes nothing. The music group's 0.5 x 128 is 64.
  EXPECT_EQ(Mix_Volume(channel, -1), 64);
  audio.SetGroupVolume(audio.MasterGroup(), 0.3f);
  EXPECT_EQ(Mix_Volume(channel, -1), 19) << "0.3 x 0.5 reaches the playing channel";

  // Every channel busy with a looping sound: the oldest is stopped and used again.
  for (int i = 1; i < 32; ++i) ASSERT_GE(audio.Play(tone, own), 0);
  EXPECT_EQ(Mix_Playing(-1), 32);
  EXPECT_EQ(audio.Play(tone, own), channel);
  EXPECT_EQ(Mix_Playing(-1), 32);

  // The channels play in the tone's own group, a child of music, so stopping a group has to reach
  // the groups below it.
  audio.StopGroup(music);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlMixerSmoke, DecodesMp3IntoAChunk) {
  const std::string mp3 = dir + "/tone.mp3";
  // The skip returns from the body only; TearDown still runs and removes the folder.
  if (!WriteMp3(mp3, 44100, 0.5)) GTEST_SKIP() << "libmp3lame is not installed; no MP3 fixture";
  Mix_Chunk* chunk = Mix_LoadWAV(mp3.c_str());
  ASSERT_NE(chunk, nullptr) << Mix_GetError();
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  const double seconds = static_cast<double>(chunk->alen) / (rate * channels * (SDL_AUDIO_BITSIZE(format) / 8));
  // The upper bound leaves some room for silence added by the encoder, while the lower one catches
  // a decode that stopped early.
  EXPECT_GT(seconds, 0.45) << "the whole file is decoded, not streamed";
  EXPECT_LT(seconds, 0.65);
  Mix_FreeChunk(chunk);

  const plat::SoundHandle sound = audio.LoadSound(mp3);
  ASSERT_NE(sound, 0u);
  const int channel = audio.Play(sound, audio.MasterGroup());
  ASSERT_GE(channel, 0);
  EXPECT_TRUE(Mix_Playing(channel));
  // The channel reads the sound's data, so a release has to stop it first.
  audio.ReleaseSound(sound);
  EXPECT_FALSE(Mix_Playing(channel));
}

// A long sound streams: opened, not decoded, at load, and decoded on the channel it plays on, so the
// same or another long sound started while one plays streams beside it; the channels' group volumes
// reach each stream at once; stopping and releasing end the streams.
TEST_F(SdlMixerSmoke, LongSoundsStreamWithTheirChannelsVolumes) {
  const std::string mp3 = dir + "/long.mp3";
  // One second past the limit, so this sound takes the streaming path, while the half-second WAV
  // stays below it and is decoded whole.
  const double seconds = plat::SdlAudio::kStreamSeconds + 1.0;
  if (!WriteMp3(mp3, 44100, seconds)) GTEST_SKIP() << "libmp3lame is not installed; no MP3 fixture";
  const std::string wav = dir + "/short.wav";
  WriteWav(wav, 22050, 0.5);
  const std::string broken = dir + "/broken.mp3";
  WriteFile(broken, std::string(20000, 'x'));

  const plat::SoundHandle music = audio.LoadSound(mp3);
  const plat::SoundHandle effect = audio.LoadSound(wav);
  ASSERT_NE(music, 0u) << Mix_GetError();
  ASSERT_NE(effect, 0u);
  EXPECT_EQ(audio.streams, 1) << "only the long sound streams";
  // What the long sound would take if decoded: 44100 frames a second of 4 bytes each, two channels
  // of 16 bits.
  const std::size_t wholeBytes = static_cast<std::size_t>(seconds * 44100) * 4;
  // The effect is held decoded and does count, at about 88200 bytes, so the bound is a quarter of
  // the long sound's size and not zero.
  EXPECT_LT(audio.CachedBytes(), wholeBytes / 4) << "the long sound is not held decoded";
  EXPECT_EQ(audio.LoadSound(broken), 0u) << "a file that is no sound still fails";
  EXPECT_EQ(audio.LoadSound(dir + "/missing.mp3"), 0u);

  const plat::GroupHandle group = audio.CreateGroup("music");
  const plat::GroupHandle own = audio.CreateGroup("long.mp3");
  audio.AddGroup(audio.MasterGroup(), group);
  audio.AddGroup(group, own);
  audio.SetGroupVolume(group, 0.5f);
  audio.SetSoundLoop(music, true);
  // Taken after the loads, so that any decoding done by the plays that follow shows up as a
  // difference.
  const int decodes = audio.decodes;
  const int channel = audio.Play(music, own);
  ASSERT_GE(channel, 0);
  EXPECT_TRUE(audio.Streaming(channel));
  EXPECT_TRUE(Mix_Playing(channel));
  EXPECT_EQ(Mix_Volume(channel, -1), 64);
  const int fx = audio.Play(effect, audio.MasterGroup());
  ASSERT_GE(fx, 0);
  EXPECT_NE(fx, channel);
  EXPECT_FALSE(audio.Streaming(fx));
  audio.SetGroupVolume(audio.MasterGroup(), 0.3f);
  EXPECT_EQ(Mix_Volume(channel, -1), 19) << "0.3 x 0.5 reaches the stream";
  // The effect hangs directly under the master, so only 0.3 applies: 38.4 rounds to 38.
  EXPECT_EQ(Mix_Volume(fx, -1), 38);

  const int again = audio.Play(music, own);
  ASSERT_GE(again, 0);
  EXPECT_NE(again, channel);
  EXPECT_TRUE(audio.Streaming(again)) << "the second play streams too";
  EXPECT_TRUE(Mix_Playing(again));
  EXPECT_TRUE(Mix_Playing(channel)) << "the first play goes on";
  EXPECT_EQ(audio.decodes, decodes) << "nothing is decoded whole";
  EXPECT_EQ(Mix_Volume(again, -1), 19);
  audio.SetGroupVolume(own, 0.5f);
  // Both streams share the group, so one change reaches both: 0.3 x 0.5 x 0.5 = 0.075, and 9.6
  // rounds up to 10.
  EXPECT_EQ(Mix_Volume(channel, -1), 10);
  EXPECT_EQ(Mix_Volume(again, -1), 10);
  audio.Update();
  EXPECT_TRUE(Mix_Playing(channel) && Mix_Playing(again)) << "a looping stream does not run out";

  audio.StopGroup(own);
  EXPECT_FALSE(Mix_Playing(channel));
  EXPECT_FALSE(Mix_Playing(again));
  // The channel's mark as a stream has to go along with its sound, or later calls would treat the
  // next sound on it as a stream.
  EXPECT_FALSE(audio.Streaming(channel));
  EXPECT_TRUE(Mix_Playing(fx)) << "the effect is in another group";

  const int next = audio.Play(music, own);
  ASSERT_GE(next, 0);
  EXPECT_TRUE(audio.Streaming(next));
  audio.ReleaseSound(music);
  EXPECT_FALSE(Mix_Playing(next));
  EXPECT_FALSE(audio.Streaming(next));

  // The channel a stream had now plays an effect: it is no stream any more.
  const int reused = audio.Play(effect, own);
  EXPECT_EQ(reused, next);
  EXPECT_FALSE(audio.Streaming(reused));
  audio.SetGroupVolume(own, 1.0f);
  // The group is back at full, so 0.3 x 0.5 applies again and the effect gets 19 like any sound
  // played there.
  EXPECT_EQ(Mix_Volume(reused, -1), 19);

  const int loads = audio.decodes;
  EXPECT_NE(audio.LoadSound(mp3), 0u);
  EXPECT_EQ(audio.decodes, loads) << "the released stream was kept open for the next load";
}

// What the mixer puts out while a long sound loops beside another play of it, on SDL's file-writing
// driver run as fast as it can: the sound decoded whole, its encoder delay and padding cut, repeated
// sample for sample with no gap.
struct Capture {
  // Guards the bytes, which the callback appends to while the test polls their size.
  std::mutex lock;
  std::vector<Uint8> bytes;
  std::atomic<bool> armed{false};
  std::size_t limit = 0;
};

// Keeps the mixer's output from the first buffer that is not silent, up to the limit.
void SDLCALL CaptureMix(void* data, Uint8* stream, int len) {
  Capture& capture = *static_cast<Capture*>(data);
  if (!capture.armed) return;
  std::lock_guard<std::mutex> hold(capture.lock);
  // Only leading silence is dropped. Once something has been kept, silent buffers are kept too, so
  // a gap at the loop's seam stays visible.
  if (capture.bytes.empty() && std::all_of(stream, stream + len, [](Uint8 b) { return b == 0; })) return;
  // Buffers are kept whole, so the size can pass the limit by less than one buffer.
  if (capture.bytes.size() < capture.limit) capture.bytes.insert(capture.bytes.end(), stream, stream + len);
}

TEST(SdlMusicStream, LoopsWithoutAGap) {
  const std::string dir = MakeTempDir();
  const std::string mp3 = dir + "/loop.mp3";
  const double seconds = plat::SdlAudio::kStreamSeconds + 0.5;
  if (!WriteMp3(mp3, 44100, seconds)) {
    // A plain test has no TearDown, so the folder is removed here before the skip returns.
    RemoveTree(dir);
    GTEST_SKIP() << "libmp3lame is not installed; no MP3 fixture";
  }
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  // With no delay between buffers the disk driver does not keep real time, so several passes of a
  // long sound are mixed quickly; the output itself goes to /dev/null.
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  // Declared outside the audio's scope, so it outlives the mixer thread that writes to it.
  Capture capture;
  {
    plat::SdlAudio audio;
    ASSERT_TRUE(audio.Create()) << SDL_GetError();
    ASSERT_TRUE(audio.Init(8)) << Mix_GetError();
    // Confirms that SDL took the driver asked for; on another one the loop would play in real time
    // and the wait below could run out.
    ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
    Mix_Chunk* whole = Mix_LoadWAV(mp3.c_str());
    ASSERT_NE(whole, nullptr) << Mix_GetError();
    const std::size_t loopBytes = whole->alen;
    EXPECT_EQ(loopBytes, static_cast<std::size_t>(seconds * 44100) * 4) << "encoder delay and padding are cut";
    // Copied because the chunk is freed next, while the samples are needed as the reference at the
    // end.
    const std::vector<Uint8> once(whole->abuf, whole->abuf + loopBytes);
    Mix_FreeChunk(whole);

    const plat::SoundHandle sound = audio.LoadSound(mp3);
    ASSERT_NE(sound, 0u);
    ASSERT_EQ(audio.streams, 1);
    audio.SetSoundLoop(sound, true);
    // Two plays at once, each its own stream; the first stops and the second, heard alone, is kept.
    const plat::GroupHandle first = audio.CreateGroup("first");
    ASSERT_TRUE(audio.Streaming(audio.Play(sound, first)));
    ASSERT_TRUE(audio.Streaming(audio.Play(sound, audio.MasterGroup())));
    // Gives both streams time to run before the first is stopped, so the capture begins with the
    // second already under way.
    SDL_Delay(20);
    audio.StopGroup(first);
    // The capture may start anywhere in the sound, so up to one length can pass before the next
    // beginning. Two full passes are compared after that, which makes three lengths, and 64 KiB
    // are spare.
    capture.limit = 3 * loopBytes + (64u << 10);
    Mix_SetPostMix(CaptureMix, &capture);
    capture.armed = true;
    // Waits in steps of 5 ms, for about 30 s at most, so a driver that stands still leads to a
    // failed check and not to a hang.
    for (int waited = 0; waited < 30000; waited += 5) {
      {
        // The lock lasts only for the size check. Holding it through the delay would block the
        // callback and stop the output being waited for.
        std::lock_guard<std::mutex> hold(capture.lock);
        if (capture.bytes.size() >= capture.limit) break;
      }
      SDL_Delay(5);
    }
    // The capture is disarmed and unhooked and the audio closed before the bytes are read, so
    // nothing is appended during the comparison.
    capture.armed = false;
    Mix_SetPostMix(nullptr, nullptr);
    audio.Close();

    std::lock_guard<std::mutex> hold(capture.lock);
    ASSERT_GE(capture.bytes.size(), capture.limit) << "the driver did not run";
    // The capture starts inside the second play: find the sound's first samples where it loops.
    const auto start = std::search(capture.bytes.begin(), capture.bytes.end(), once.begin(), once.begin() + 4096);
    ASSERT_NE(start, capture.bytes.end()) << "the sound's opening is not in the output";
    const std::size_t at = static_cast<std::size_t>(start - capture.bytes.begin());
    // Two whole passes have to lie within the capture, or the comparison below would read past its
    // end.
    ASSERT_LE(at + 2 * loopBytes, capture.bytes.size());
    // Each pass is the whole decode to within one step: the stream's decoder rounds to 16 bits itself,
    // a few samples one step apart from the mixer's whole decode; a gap or the encoder delay at the seam
    // would shift the tone and miss by hundreds.
    const Sint16* expected = reinterpret_cast<const Sint16*>(once.data());
    for (int pass = 0; pass < 2; ++pass) {
      const Sint16* got = reinterpret_cast<const Sint16*>(capture.bytes.data() + at + pass * loopBytes);
      int worst = 0;
      std::size_t where = 0;
      // Counts single 16-bit samples, left and right in turn, so a fault in one channel alone is
      // found too.
      for (std::size_t k = 0; k < loopBytes / 2; ++k) {
        const int miss = std::abs(got[k] - expected[k]);
        if (miss > worst) {
          worst = miss;
          where = k;
        }
      }
      // The position is turned into seconds by dividing by two samples for each of the 44100
      // frames: sample 88200 lies at 1 s.
      EXPECT_LE(worst, 1) << "pass " << pass << " misses by " << worst << " at "
                          << static_cast<double>(where) / (44100 * 2) << " s into the sound";
    }
  }
  // The environment belongs to the whole process, so the dummy driver is put back for the tests
  // that run later.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  RemoveTree(dir);
}

// A long sound that does not loop runs out on its channel (on the file-writing driver, run as fast as it
// can): the channel is free again after the update. The sound's rate differs from the mixer's.
TEST(SdlMusicStream, AStreamThatDoesNotLoopEnds) {
  const std::string dir = MakeTempDir();
  const std::string mp3 = dir + "/once.mp3";
  if (!WriteMp3(mp3, 22050, plat::SdlAudio::kStreamSeconds + 0.5)) {
    RemoveTree(dir);
    GTEST_SKIP() << "libmp3lame is not installed; no MP3 fixture";
  }
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  {
    plat::SdlAudio audio;
    ASSERT_TRUE(audio.Create()) << SDL_GetError();
    ASSERT_TRUE(audio.Init(8)) << Mix_GetError();
    const plat::SoundHandle sound = audio.LoadSound(mp3);
    ASSERT_NE(sound, 0u);
    ASSERT_EQ(audio.streams, 1);
    const int channel = audio.Play(sound, audio.MasterGroup());
    ASSERT_TRUE(audio.Streaming(channel));
    // Ends when the stream runs out or after about 30 s of waiting, in which case the checks below
    // fail. Update is called in each round, as a game would do once a frame.
    for (int waited = 0; waited < 30000 && Mix_Playing(channel); waited += 5) {
      SDL_Delay(5);
      audio.Update();
    }
    EXPECT_FALSE(Mix_Playing(channel));
    EXPECT_FALSE(audio.Streaming(channel));
    // SDL_mixer's state and the audio's own record of the channel are separate, so both are
    // checked; a channel still marked busy would not count as free for the next play.
    EXPECT_FALSE(audio.Channels()[static_cast<std::size_t>(channel)].busy);
    audio.Close();
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  RemoveTree(dir);
}

}  // namespace
