#pragma once
// Sound output: a sound system with a fixed number of channels, sounds loaded from files, and a
// tree of channel groups under a master group. A group's volume multiplies down the tree, so a sound
// is heard at the product of the volumes on its group's path up to the master.
#include <cstdint>
#include <string>

namespace plat {

using SoundHandle = std::uint32_t;  // 0: no sound
using GroupHandle = std::uint32_t;  // 0: no group

// The version the sound system reports when it has what the game needs (0xMMmmrrrr).
constexpr std::uint32_t kAudioVersion = 0x00040622u;

class IAudio {
 public:
  virtual ~IAudio() = default;

  // Prepares the sound system; false when there is none.
  virtual bool Create() = 0;
  virtual std::uint32_t Version() const = 0;
  // Opens the output with the given number of channels.
  virtual bool Init(int channels) = 0;
  // Stops every channel, frees every sound and group and closes the output.
  virtual void Close() = 0;
  // Once per frame: forgets channels that have finished.
  virtual void Update() = 0;

  virtual GroupHandle MasterGroup() = 0;
  // A new group at volume 1.0, hanging under the master until it is added elsewhere.
  virtual GroupHandle CreateGroup(const std::string& name) = 0;
  virtual void AddGroup(GroupHandle parent, GroupHandle child) = 0;
  // Frees a group; its channels and groups move under the master. The master itself stays.
  virtual void ReleaseGroup(GroupHandle group) = 0;
  // 0.0 .. 1.0; applied at once to every channel playing in the group or below it.
  virtual void SetGroupVolume(GroupHandle group, float volume) = 0;
  virtual float GroupVolume(GroupHandle group) const = 0;
  // Stops every channel in the group and below it.
  virtual void StopGroup(GroupHandle group) = 0;

  // Loads a sound (WAV or MP3) from a host path; 0 when it cannot. A back end may decode a long sound
  // while it plays rather than up front; how it is heard stays the same.
  virtual SoundHandle LoadSound(const std::string& path) = 0;
  virtual void SetSoundLoop(SoundHandle sound, bool loop) = 0;
  // Frees a sound, stopping its channels.
  virtual void ReleaseSound(SoundHandle sound) = 0;
  // Starts the sound on a free channel in the group. When every channel is busy, the one started
  // longest ago is stopped and used. Returns the channel, or -1 when nothing started.
  virtual int Play(SoundHandle sound, GroupHandle group) = 0;
};

// The play back end (SDL_mixer).
IAudio* CreateSdlAudio();

}  // namespace plat
