#pragma once
// Sound through SDL_mixer. Every sound, MP3 included, is decoded whole into a chunk and played on one
// of the mixer's channels; the group tree and its volumes are kept by GroupedAudio, which sets each
// channel's volume to the product of its groups. Decoded chunks are kept for reuse up to a budget, so
// entering a level again does not decode its music again.
#include "platform/grouped_audio.h"

namespace plat {

class SdlAudio : public GroupedAudio {
 public:
  // Holds the title, a level's and the hurry music with room to spare.
  static constexpr std::size_t kDecodedBudget = 48u << 20;

  SdlAudio() { SetCacheBudget(kDecodedBudget); }
  ~SdlAudio() override;

  bool Create() override;
  std::uint32_t Version() const override;
  void Close() override;

 protected:
  bool DeviceOpen(int channels) override;
  void DeviceClose() override;
  void* DeviceLoad(const std::string& path) override;
  void DeviceFree(void* data) override;
  bool DeviceStart(int channel, void* data, bool loop, float volume) override;
  void DeviceSetVolume(int channel, float volume) override;
  void DeviceHalt(int channel) override;
  bool DevicePlaying(int channel) override;
  std::size_t DeviceBytes(void* data) const override;

 public:
  int decodes = 0;  // files decoded so far

 private:
  bool startedAudio_ = false;
};

// The mixer volume (0..128) for a volume of 0.0..1.0.
int MixerVolume(float volume);

}  // namespace plat
