#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <mpg123.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace plat {

int MixerVolume(float volume) {
  // The negated test also sends a not-a-number volume to silence, so lround never sees one; 0.5
  // gives 64.
  if (!(volume > 0.0f)) return 0;
  if (volume >= 1.0f) return MIX_MAX_VOLUME;
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

namespace {

// What a streaming channel loops: long enough that the mixer calls its effect a few times a buffer.
constexpr std::size_t kSilenceBytes = 4096;

// An MP3 by its first bytes: an ID3 tag or a frame's sync word.
bool LooksLikeMp3(const std::string& path) {
  unsigned char head[3] = {0, 0, 0};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  const bool read = std::fread(head, 1, sizeof head, file) == sizeof head;
  std::fclose(file);
  if (!read) return false;
  return (head[0] == 'I' && head[1] == 'D' && head[2] == '3') || (head[0] == 0xFF && (head[1] & 0xE0) == 0xE0);
}

void FreeDecoder(mpg123_handle* decoder) {
  if (!decoder) return;
  mpg123_close(decoder);
  mpg123_delete(decoder);
}

// A decoder of the file giving signed 16-bit samples at the mixer's rate and channel count; null when
// the file is no MP3 it can decode that way.
mpg123_handle* OpenDecoder(const std::string& path, int rate, int channels) {
  if (channels != 1 && channels != 2) return nullptr;
  int error = MPG123_OK;
  mpg123_handle* decoder = mpg123_new(nullptr, &error);
  if (!decoder) return nullptr;
  mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | (channels == 1 ? MPG123_FORCE_MONO : MPG123_FORCE_STEREO), 0);
  long gotRate = 0;
  int gotChannels = 0, encoding = 0;
  if (mpg123_format_none(decoder) != MPG123_OK ||
      mpg123_format(decoder, rate, channels == 1 ? MPG123_MONO : MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
      mpg123_open(decoder, path.c_str()) != MPG123_OK ||
      mpg123_getformat(decoder, &gotRate, &gotChannels, &encoding) != MPG123_OK || gotRate != rate ||
      gotChannels != channels || encoding != MPG123_ENC_SIGNED_16) {
    FreeDecoder(decoder);
    return nullptr;
  }
  return decoder;
}

}  // namespace

// A long sound playing on one channel: its own decoder, read by the mixer's effect on that channel.
struct SdlAudio::Stream {
  ~Stream() { FreeDecoder(decoder); }
  mpg123_handle* decoder = nullptr;
  bool loop = false;
  std::atomic<bool> ended{false};  // set on the mixer's thread when a sound that does not loop has run out
};

namespace {

// The mixer's effect on a streaming channel (on the mixer's thread, under its lock): the silent chunk's
// bytes become the sound's next samples; a looping sound starts again at its end.
void SDLCALL FeedStream(int, void* buffer, int length, void* data) {
  SdlAudio::Stream& stream = *static_cast<SdlAudio::Stream*>(data);
  auto* out = static_cast<unsigned char*>(buffer);
  const std::size_t want = length > 0 ? static_cast<std::size_t>(length) : 0;
  std::size_t filled = 0;
  int empty = 0;  // reads in a row that gave nothing
  while (filled < want && !stream.ended.load(std::memory_order_relaxed)) {
    std::size_t got = 0;
    const int result = mpg123_read(stream.decoder, out + filled, want - filled, &got);
    filled += got;
    empty = got ? 0 : empty + 1;
    if (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
      if (empty > 4) stream.ended = true;  // a decoder that gives nothing and no end
      continue;
    }
    // The end (or a fault): a looping sound starts again, unless starting again gave nothing either.
    if (result == MPG123_DONE && stream.loop && empty <= 1 && mpg123_seek(stream.decoder, 0, SEEK_SET) >= 0) continue;
    stream.ended = true;
  }
  if (filled < want) std::memset(out + filled, 0, want - filled);
}

}  // namespace

SdlAudio::SdlAudio() {
  SetCacheBudget(kDecodedBudget);
  mpg123_init();  // needed once by older decoders, nothing for newer ones
}

SdlAudio::~SdlAudio() { Close(); }

bool SdlAudio::Create() {
  // Audio that was already running is not marked as started here, so Close leaves it up.
  if (SDL_WasInit(SDL_INIT_AUDIO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  startedAudio_ = true;
  return true;
}

std::uint32_t SdlAudio::Version() const {
  // Decoding MP3 into chunks needs SDL_mixer 2.6; an older library reports its own, lower, number.
  const SDL_version* linked = Mix_Linked_Version();
  if (!linked) return 0;
  if (SDL_VERSIONNUM(linked->major, linked->minor, linked->patch) >= SDL_VERSIONNUM(2, 6, 0)) return kAudioVersion;
  return (static_cast<std::uint32_t>(linked->major) << 16) | (static_cast<std::uint32_t>(linked->minor) << 8) |
         linked->patch;
}

void SdlAudio::Close() {
  GroupedAudio::Close();
  if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  startedAudio_ = false;
}

bool SdlAudio::DeviceOpen(int channels) {
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Mix_Quit();
    return false;
  }
  if (Mix_AllocateChannels(channels) != channels) {
    Mix_CloseAudio();
    Mix_Quit();
    return false;
  }
  Mix_ReserveChannels(0);
  Uint16 format = 0;
  Mix_QuerySpec(&outRate_, &format, &outChannels_);
  // Streams are decoded to the mixer's own samples; with another sample format long sounds load whole.
  if (format != AUDIO_S16SYS) outChannels_ = 0;
  silence_.assign(kSilenceBytes, 0);
  silentChunk_ = Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size()));
  playing_.clear();
  playing_.resize(static_cast<std::size_t>(channels));
  return true;
}

void SdlAudio::DeviceClose() {
  Mix_HaltChannel(-1);  // takes every stream's effect off its channel
  playing_.clear();
  Mix_AllocateChannels(0);
  if (silentChunk_) Mix_FreeChunk(silentChunk_);  // the samples are silence_, freed with it
  silentChunk_ = nullptr;
  Mix_CloseAudio();
  Mix_Quit();
}

// A loaded sound: a whole chunk, or the path of a long MP3 that each play decodes as it goes.
struct SdlAudio::Loaded {
  std::string path;
  Mix_Chunk* chunk = nullptr;
  bool stream = false;
};

void* SdlAudio::DeviceLoad(const std::string& path) {
  ++decodes;
  // Opening reads the headers only; a file the decoder does not take is decoded whole as before.
  if (silentChunk_ && LooksLikeMp3(path)) {
    if (mpg123_handle* probe = OpenDecoder(path, outRate_, outChannels_)) {
      const off_t samples = mpg123_length(probe);
      FreeDecoder(probe);
      if (samples < 0 || static_cast<double>(samples) >= kStreamSeconds * outRate_) {
        ++streams;
        return new Loaded{path, nullptr, true};
      }
    }
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  return chunk ? new Loaded{path, chunk, false} : nullptr;
}

std::size_t SdlAudio::DeviceBytes(void* data) const {
  const Loaded* sound = static_cast<const Loaded*>(data);
  if (!sound) return 0;
  return sound->stream ? kStreamBytes : sound->chunk->alen;
}

void SdlAudio::DeviceFree(void* data) {
  Loaded* sound = static_cast<Loaded*>(data);
  if (!sound) return;
  if (sound->chunk) Mix_FreeChunk(sound->chunk);  // halts the channels that play it
  delete sound;
}

bool SdlAudio::StartStream(int channel, const Loaded& sound, bool loop, float volume) {
  auto stream = std::make_unique<Stream>();
  stream->decoder = OpenDecoder(sound.path, outRate_, outChannels_);
  if (!stream->decoder) return false;
  stream->loop = loop;
  Mix_Volume(channel, MixerVolume(volume));
  // The effect is in place before the channel starts, so the mixer never plays the silence itself.
  if (Mix_RegisterEffect(channel, FeedStream, nullptr, stream.get()) == 0) return false;
  if (Mix_PlayChannel(channel, silentChunk_, -1) != channel) {
    Mix_UnregisterAllEffects(channel);
    return false;
  }
  playing_[static_cast<std::size_t>(channel)] = std::move(stream);
  return true;
}

bool SdlAudio::DeviceStart(int channel, void* data, bool loop, float volume) {
  Loaded* sound = static_cast<Loaded*>(data);
  if (!sound) return false;
  DeviceHalt(channel);
  if (sound->stream) return StartStream(channel, *sound, loop, volume);
  Mix_Volume(channel, MixerVolume(volume));
  return Mix_PlayChannel(channel, sound->chunk, loop ? -1 : 0) == channel;
}

void SdlAudio::DeviceSetVolume(int channel, float volume) { Mix_Volume(channel, MixerVolume(volume)); }

void SdlAudio::DeviceHalt(int channel) {
  // Halting takes the stream's effect off under the mixer's lock: its decoder is unused from here on.
  Mix_HaltChannel(channel);
  playing_[static_cast<std::size_t>(channel)].reset();
}

bool SdlAudio::DevicePlaying(int channel) {
  const Stream* stream = playing_[static_cast<std::size_t>(channel)].get();
  if (stream && stream->ended) DeviceHalt(channel);  // the sound ran out; its channel only plays silence
  return Mix_Playing(channel) != 0;
}

bool SdlAudio::Streaming(int channel) const {
  return channel >= 0 && static_cast<std::size_t>(channel) < playing_.size() &&
         playing_[static_cast<std::size_t>(channel)] != nullptr;
}

IAudio* CreateSdlAudio() { return new SdlAudio(); }

}  // namespace plat
