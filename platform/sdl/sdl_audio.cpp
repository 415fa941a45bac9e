/*
 * Plays sounds through SDL_mixer behind the device hooks of GroupedAudio. Loading decides between
 * a music stream and a decoded chunk, and starting a sound uses the stream when it is free and a
 * mixer channel otherwise. The stream's owner is kept in streamChannel_ and streamSound_, while
 * wholeFor_ records which channels hold a long sound's extra chunk. Volume, halt and playing calls
 * check the owner first, since a streaming sound is not on the mixer channel of that number.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace plat {

int MixerVolume(float volume) {
  // The negated test also sends a not-a-number volume to silence, so lround never sees one; 0.5
  // gives 64.
  if (!(volume > 0.0f)) return 0;
  if (volume >= 1.0f) return MIX_MAX_VOLUME;
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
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
  wholeFor_.assign(static_cast<std::size_t>(channels), nullptr);
  return true;
}

void SdlAudio::DeviceClose() {
  Mix_HaltMusic();
  streamChannel_ = -1;
  streamSound_ = nullptr;
  // Every channel stops before the loop below frees chunks they may be playing.
  Mix_HaltChannel(-1);
  for (std::size_t i = 0; i < wholeFor_.size(); ++i) DropWhole(static_cast<int>(i));
  wholeFor_.clear();
  Mix_AllocateChannels(0);
  Mix_CloseAudio();
  Mix_Quit();
}

// A loaded sound: a whole chunk, or an open stream with a chunk decoded only while it plays beside the
// stream.
struct SdlAudio::Loaded {
  std::string path;
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;
};

void SdlAudio::DropWhole(int channel) {
  Loaded* sound = wholeFor_[static_cast<std::size_t>(channel)];
  if (!sound) return;
  // Clearing this slot first lets the search find only other channels; the last one to let go
  // frees the chunk.
  wholeFor_[static_cast<std::size_t>(channel)] = nullptr;
  for (Loaded* other : wholeFor_) {
    if (other == sound) return;  // still playing on another channel
  }
  Mix_FreeChunk(sound->chunk);
  sound->chunk = nullptr;
}

void* SdlAudio::DeviceLoad(const std::string& path) {
  ++decodes;
  // Opening as music reads the headers only; a file the music loader does not take is decoded as before.
  if (Mix_Music* music = Mix_LoadMUS(path.c_str())) {
    // An unknown duration comes back negative, so such a file fails the test and is decoded whole.
    if (Mix_MusicDuration(music) >= kStreamSeconds) {
      ++streams;
      return new Loaded{path, nullptr, music};
    }
    Mix_FreeMusic(music);
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  return chunk ? new Loaded{path, chunk, nullptr} : nullptr;
}

std::size_t SdlAudio::DeviceBytes(void* data) const {
  const Loaded* sound = static_cast<const Loaded*>(data);
  if (!sound) return 0;
  return (sound->chunk ? sound->chunk->alen : 0) + (sound->music ? kStreamBytes : 0);
}

void SdlAudio::DeviceFree(void* data) {
  Loaded* sound = static_cast<Loaded*>(data);
  if (!sound) return;
  if (sound == streamSound_) {
    Mix_HaltMusic();
    streamSound_ = nullptr;
    streamChannel_ = -1;
  }
  // Only long sounds are listed here; for a short one Mix_FreeChunk itself stops the channels
  // playing it.
  for (std::size_t i = 0; i < wholeFor_.size(); ++i) {
    if (wholeFor_[i] == sound) {
      Mix_HaltChannel(static_cast<int>(i));
      wholeFor_[i] = nullptr;
    }
  }
  if (sound->music) Mix_FreeMusic(sound->music);
  if (sound->chunk) Mix_FreeChunk(sound->chunk);
  delete sound;
}

bool SdlAudio::StartStream(int channel, Loaded& sound, bool loop, float volume) {
  Mix_VolumeMusic(MixerVolume(volume));
  // Music counts plays, so 1 is once, while Mix_PlayChannel counts repeats, where once is 0.
  if (Mix_PlayMusic(sound.music, loop ? -1 : 1) != 0) return false;
  streamChannel_ = channel;
  streamSound_ = &sound;
  return true;
}

bool SdlAudio::DeviceStart(int channel, void* data, bool loop, float volume) {
  Loaded* sound = static_cast<Loaded*>(data);
  if (!sound) return false;
  // Halting first releases the stream if this channel held it, so the test below can take it
  // again. It may also free this sound's whole chunk, so the chunk is checked only afterwards.
  DeviceHalt(channel);
  if (sound->music && (streamChannel_ < 0 || !Mix_PlayingMusic())) return StartStream(channel, *sound, loop, volume);
  // The stream is busy: this long sound is decoded whole and plays on its own channel until it stops.
  if (sound->music) {
    if (!sound->chunk) {
      ++decodes;
      sound->chunk = Mix_LoadWAV(sound->path.c_str());
    }
    if (!sound->chunk) return false;
    wholeFor_[static_cast<std::size_t>(channel)] = sound;
  }
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, sound->chunk, loop ? -1 : 0) == channel) return true;
  // Undoes the entry made above; for a short sound the slot is empty and nothing is freed.
  DropWhole(channel);
  return false;
}

void SdlAudio::DeviceSetVolume(int channel, float volume) {
  if (channel == streamChannel_) {
    Mix_VolumeMusic(MixerVolume(volume));
  } else {
    Mix_Volume(channel, MixerVolume(volume));
  }
}

void SdlAudio::DeviceHalt(int channel) {
  if (channel == streamChannel_) {
    Mix_HaltMusic();
    streamChannel_ = -1;
    streamSound_ = nullptr;
  } else {
    Mix_HaltChannel(channel);
    DropWhole(channel);
  }
}

bool SdlAudio::DevicePlaying(int channel) {
  if (channel != streamChannel_) {
    if (Mix_Playing(channel)) return true;
    // A whole decode whose channel ran out by itself is released at this poll.
    DropWhole(channel);
    return false;
  }
  if (Mix_PlayingMusic()) return true;
  streamChannel_ = -1;  // the stream ran out
  streamSound_ = nullptr;
  return false;
}

IAudio* CreateSdlAudio() { return new SdlAudio(); }

}  // namespace plat
