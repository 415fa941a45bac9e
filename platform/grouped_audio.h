#pragma once
// The group tree and channel bookkeeping shared by every audio back end. A back end supplies the
// device: opening it, loading and freeing sound data, and starting, re-voluming, halting and polling
// one channel at a time. Volumes are multiplied here and handed to the device per channel.
// Decoded sound data can be kept between loads: with a cache budget, a file loaded again while its
// size and modification time are unchanged reuses the data decoded before instead of decoding it anew.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace plat {

class GroupedAudio : public IAudio {
 public:
  GroupedAudio();
  ~GroupedAudio() override = default;

  bool Init(int channels) override;
  void Close() override;
  void Update() override;

  GroupHandle MasterGroup() override { return kMaster; }
  GroupHandle CreateGroup(const std::string& name) override;
  void AddGroup(GroupHandle parent, GroupHandle child) override;
  void ReleaseGroup(GroupHandle group) override;
  void SetGroupVolume(GroupHandle group, float volume) override;
  float GroupVolume(GroupHandle group) const override;
  void StopGroup(GroupHandle group) override;

  SoundHandle LoadSound(const std::string& path) override;
  void SetSoundLoop(SoundHandle sound, bool loop) override;
  void ReleaseSound(SoundHandle sound) override;
  int Play(SoundHandle sound, GroupHandle group) override;

  // What each channel is doing (for back ends and tests).
  struct Channel {
    bool busy = false;
    SoundHandle sound = 0;
    GroupHandle group = 0;
    std::uint64_t started = 0;  // start order, for reusing the oldest
  };
  const std::vector<Channel>& Channels() const { return channels_; }
  // The product of the volumes from the group up to the master.
  float EffectiveVolume(GroupHandle group) const;
  std::string GroupName(GroupHandle group) const;
  // The first group with this name, or 0.
  GroupHandle FindGroup(const std::string& name) const;
  // The groups directly under this one, in handle order.
  std::vector<GroupHandle> ChildGroups(GroupHandle group) const;
  std::string SoundPath(SoundHandle sound) const;
  bool IsOpen() const { return open_; }

  // Bytes of decoded data kept for reuse; 0 decodes every load afresh and frees at once on release.
  void SetCacheBudget(std::size_t bytes);
  std::size_t CacheBudget() const { return cacheBudget_; }
  // Bytes of decoded data held now, in use or kept for reuse.
  std::size_t CachedBytes() const;

 protected:
  static constexpr GroupHandle kMaster = 1;

  virtual bool DeviceOpen(int channels) = 0;
  virtual void DeviceClose() = 0;
  virtual void* DeviceLoad(const std::string& path) = 0;  // null when the file cannot be loaded
  virtual void DeviceFree(void* data) = 0;
  virtual bool DeviceStart(int channel, void* data, bool loop, float volume) = 0;
  virtual void DeviceSetVolume(int channel, float volume) = 0;
  virtual void DeviceHalt(int channel) = 0;
  virtual bool DevicePlaying(int channel) = 0;
  // The memory held by loaded data, for the cache budget.
  virtual std::size_t DeviceBytes(void* data) const = 0;

 private:
  struct Group {
    std::string name;
    GroupHandle parent = 0;
    float volume = 1.0f;
    std::set<GroupHandle> children;  // so that releasing a group need not look through every other
  };
  struct Sound {
    std::string path;
    void* data = nullptr;
    bool loop = false;
    std::uint64_t decoded = 0;  // its entry in decoded_, or 0 when the data is its own
  };
  // Data decoded from one version of a file, shared by every sound loaded from it.
  struct Decoded {
    std::string path;
    long long size = 0;
    long long mtimeNs = 0;
    void* data = nullptr;
    std::size_t bytes = 0;
    int users = 0;
    std::uint64_t lastUse = 0;
    bool stale = false;  // the file changed since: freed when its last user goes
  };

  bool InSubtree(GroupHandle group, GroupHandle root) const;
  void SetParent(GroupHandle child, GroupHandle parent);
  void HaltChannel(int channel);
  void ReapplyVolumes(GroupHandle root);
  void ResetGroups();
  void* AcquireData(const std::string& path, std::uint64_t& decoded);
  void ReleaseData(void* data, std::uint64_t decoded);
  void TrimCache();
  void FreeCache();

  bool open_ = false;
  std::map<GroupHandle, Group> groups_;
  std::map<SoundHandle, Sound> sounds_;
  std::vector<Channel> channels_;
  GroupHandle nextGroup_ = kMaster + 1;
  SoundHandle nextSound_ = 1;
  std::uint64_t starts_ = 0;
  std::size_t cacheBudget_ = 0;
  std::map<std::uint64_t, Decoded> decoded_;
  std::uint64_t nextDecoded_ = 1;
  std::uint64_t uses_ = 0;
};

}  // namespace plat
