#pragma once
// Audio with no device and no thread: it keeps a log of what the game asks for and can tell the
// effective volume of every sound that is playing. A sound loads when its file exists. A channel
// plays until it is stopped, reused or ended by the test (Finish).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/grouped_audio.h"

namespace plat {

class RecordingAudio : public GroupedAudio {
 public:
  struct Event {
    enum Kind { kLoad, kPlay, kStop, kVolume, kRelease };
    Kind kind;
    std::string name;    // load and release: the host path; play: the path; stop and volume: the group
    bool ok = true;      // load: whether the file loaded
    float value = 0.0f;  // volume: the value asked for
    int channel = -1;    // play: the channel used
  };
  struct Playing {
    int channel;
    std::string path;   // host path of the sound
    std::string group;  // the sound's own group
    float volume;       // product of the group volumes up to the master
  };

  ~RecordingAudio() override { Close(); }

  bool Create() override {
    ++creates;
    return !failCreate;
  }
  std::uint32_t Version() const override { return version; }
  void SetGroupVolume(GroupHandle group, float volume) override;
  void StopGroup(GroupHandle group) override;
  void ReleaseSound(SoundHandle sound) override;
  int Play(SoundHandle sound, GroupHandle group) override;
  void Update() override {
    ++updates;
    GroupedAudio::Update();
  }

  // Every sound now playing, in channel order.
  std::vector<Playing> PlayingNow() const;
  // The last path component of each playing sound, in channel order.
  std::vector<std::string> PlayingFiles() const;
  // Ends a channel as if its sound had run out (seen at the next Update or Play).
  void Finish(int channel);
  std::vector<Event> EventsOf(Event::Kind kind) const;
  // The volume of the group with this name (master, music, sfx or a file name); -1 when there is none.
  float VolumeOf(const std::string& groupName) const;

  // Failure switches for start-up tests.
  bool failCreate = false;
  bool failInit = false;
  std::uint32_t version = kAudioVersion;

  std::vector<Event> events;
  int creates = 0;
  int opens = 0;
  int closes = 0;
  int updates = 0;

 protected:
  bool DeviceOpen(int channels) override;
  void DeviceClose() override { ++closes; }
  void* DeviceLoad(const std::string& path) override;
  void DeviceFree(void* data) override;
  bool DeviceStart(int channel, void* data, bool loop, float volume) override;
  void DeviceSetVolume(int channel, float volume) override;
  void DeviceHalt(int channel) override;
  bool DevicePlaying(int channel) override;
  std::size_t DeviceBytes(void* data) const override;

 private:
  struct Voice {
    bool playing = false;
    bool loop = false;
    float volume = 0.0f;
  };
  std::vector<Voice> voices_;
  int channelCount_ = 0;
};

}  // namespace plat
