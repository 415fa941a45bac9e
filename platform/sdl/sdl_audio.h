#pragma once
// Sound through SDL_mixer. Every sound, MP3 included, is decoded whole into a chunk and played on one
// of the mixer's channels; the group tree and its volumes are kept by GroupedAudio, which sets each
// channel's volume to the product of its groups.
#include "platform/grouped_audio.h"

namespace plat {

class SdlAudio : public GroupedAudio {
 public:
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

 private:
  bool startedAudio_ = false;
};

// The mixer volume (0..128) for a volume of 0.0..1.0.
int MixerVolume(float volume);

}  // namespace plat
