#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace plat {

int MixerVolume(float volume) {
  if (!(volume > 0.0f)) return 0;
  if (volume >= 1.0f) return MIX_MAX_VOLUME;
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

SdlAudio::~SdlAudio() { Close(); }

bool SdlAudio::Create() {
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
  return true;
}

void SdlAudio::DeviceClose() {
  Mix_HaltChannel(-1);
  Mix_AllocateChannels(0);
  Mix_CloseAudio();
  Mix_Quit();
}

void* SdlAudio::DeviceLoad(const std::string& path) {
  ++decodes;
  return Mix_LoadWAV(path.c_str());
}

std::size_t SdlAudio::DeviceBytes(void* data) const {
  return data ? static_cast<Mix_Chunk*>(data)->alen : 0;
}

void SdlAudio::DeviceFree(void* data) {
  if (data) Mix_FreeChunk(static_cast<Mix_Chunk*>(data));
}

bool SdlAudio::DeviceStart(int channel, void* data, bool loop, float volume) {
  if (!data) return false;
  Mix_Volume(channel, MixerVolume(volume));
  return Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(data), loop ? -1 : 0) == channel;
}

void SdlAudio::DeviceSetVolume(int channel, float volume) { Mix_Volume(channel, MixerVolume(volume)); }

void SdlAudio::DeviceHalt(int channel) { Mix_HaltChannel(channel); }

bool SdlAudio::DevicePlaying(int channel) { return Mix_Playing(channel) != 0; }

IAudio* CreateSdlAudio() { return new SdlAudio(); }

}  // namespace plat
