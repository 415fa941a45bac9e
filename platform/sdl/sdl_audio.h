#pragma once
// Sound through SDL_mixer. A short sound is decoded whole into a chunk and played on one of the mixer's
// channels; a long one (the music) is opened as the mixer's music stream and decoded while it plays, so
// loading it costs no decoding and little memory. The group tree and its volumes are kept by
// GroupedAudio, which sets each channel's volume to the product of its groups; a channel that plays the
// stream hands its volume to the stream. The mixer has one music stream: a long sound started while
// another plays is decoded whole and played on its channel instead. Loaded sounds are kept for reuse up
// to a budget, so entering a level again neither decodes nor opens its sounds again.
#include <vector>

#include "platform/grouped_audio.h"

namespace plat {

class SdlAudio : public GroupedAudio {
 public:
  // Holds every sound effect decoded and every music stream open, with room to spare.
  static constexpr std::size_t kDecodedBudget = 48u << 20;
  // Sounds at least this long stream instead of being decoded whole.
  static constexpr double kStreamSeconds = 10.0;
  // About what an open stream holds (decoder state, read and convert buffers), for the budget.
  static constexpr std::size_t kStreamBytes = 128u << 10;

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
  int decodes = 0;  // files loaded so far, whole or as streams, failures included
  int streams = 0;  // of those, the ones opened as streams
  // The channel the music stream plays for, or -1.
  int StreamChannel() const { return streamChannel_; }

 private:
  struct Loaded;
  bool StartStream(int channel, Loaded& sound, bool loop, float volume);
  // Frees the whole decode a long sound played on this channel with, once no channel plays it.
  void DropWhole(int channel);

  bool startedAudio_ = false;
  int streamChannel_ = -1;
  Loaded* streamSound_ = nullptr;
  std::vector<Loaded*> wholeFor_;  // per channel: the long sound playing there decoded whole, or null
};

// The mixer volume (0..128) for a volume of 0.0..1.0.
int MixerVolume(float volume);

}  // namespace plat
