#pragma once
// Sound through SDL_mixer. A short sound is decoded whole into a chunk and played on one of the mixer's
// channels; a long MP3 (the music) is opened at load and decoded while it plays, on the channel it plays
// on: the channel loops a silent chunk and a mixer effect fills it from the sound's own decoder, so any
// number of long sounds play at once, each streamed, and loading one costs no decoding and little memory.
// The group tree and its volumes are kept by GroupedAudio, which sets each channel's volume to the
// product of its groups. Loaded sounds are kept for reuse up to a budget, so entering a level again
// neither decodes nor opens its sounds again.
#include <memory>
#include <vector>

#include "platform/grouped_audio.h"

struct Mix_Chunk;

namespace plat {

class SdlAudio : public GroupedAudio {
 public:
  // Holds every sound effect decoded and every music stream open, with room to spare.
  static constexpr std::size_t kDecodedBudget = 48u << 20;
  // Sounds at least this long stream instead of being decoded whole.
  static constexpr double kStreamSeconds = 10.0;
  // About what a streamed sound holds while it plays (decoder state and buffers), for the budget.
  static constexpr std::size_t kStreamBytes = 128u << 10;

  SdlAudio();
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
  // Whether the channel plays a long sound decoded as it goes.
  bool Streaming(int channel) const;

  struct Stream;

 private:
  struct Loaded;
  bool StartStream(int channel, const Loaded& sound, bool loop, float volume);

  bool startedAudio_ = false;
  int outRate_ = 0;  // the mixer's output
  int outChannels_ = 0;
  std::vector<unsigned char> silence_;  // what a streaming channel plays, filled by its decoder
  Mix_Chunk* silentChunk_ = nullptr;
  std::vector<std::unique_ptr<Stream>> playing_;  // per channel: the stream it plays, or null
};

// The mixer volume (0..128) for a volume of 0.0..1.0.
int MixerVolume(float volume);

}  // namespace plat
