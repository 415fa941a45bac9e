/*
 * Plays sounds on a fixed set of device channels, with volumes set through a tree of groups rooted
 * at the master. A sound must be loaded after Init; Play then picks a channel and starts it at the
 * product of the volumes from its group up to the root, and later changes to the tree are pushed
 * to the busy channels. Decoded data is either owned by one sound or, when a cache budget is set,
 * shared between sounds through counted cache entries. Channels are halted before the data they
 * play is given up.
 */
#include "platform/grouped_audio.h"

#include <sys/stat.h>

#include <algorithm>

namespace plat {

namespace {
// Deeper than any tree the game builds; guards the walk up the tree.
constexpr int kMaxDepth = 64;
}  // namespace

GroupedAudio::GroupedAudio() { ResetGroups(); }

void GroupedAudio::ResetGroups() {
  groups_.clear();
  groups_[kMaster] = Group{"master", 0, 1.0f, {}};
  nextGroup_ = kMaster + 1;
}

// A second Init is refused until Close. Channels are made only once the device has opened, so
// after a failure Play finds none.
bool GroupedAudio::Init(int channels) {
  if (open_ || channels <= 0) return false;
  if (!DeviceOpen(channels)) return false;
  channels_.assign(static_cast<std::size_t>(channels), Channel());
  open_ = true;
  return true;
}

void GroupedAudio::Close() {
  for (std::size_t i = 0; i < channels_.size(); ++i) HaltChannel(static_cast<int>(i));
  // Sounds with a cache id do not own their data; freeing it here as well as in FreeCache would
  // free it twice.
  for (auto& entry : sounds_) {
    if (entry.second.data && !entry.second.decoded) DeviceFree(entry.second.data);
  }
  sounds_.clear();
  FreeCache();
  ResetGroups();
  channels_.clear();
  if (open_) DeviceClose();
  open_ = false;
}

void GroupedAudio::Update() {
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    // Clears slots whose sound has ended by itself, so that volume changes and group stops pass
    // them by.
    if (channels_[i].busy && !DevicePlaying(static_cast<int>(i))) channels_[i] = Channel();
  }
}

GroupHandle GroupedAudio::CreateGroup(const std::string& name) {
  const GroupHandle handle = nextGroup_++;
  groups_[handle] = Group{name, 0, 1.0f, {}};
  SetParent(handle, kMaster);
  return handle;
}

void GroupedAudio::SetParent(GroupHandle child, GroupHandle parent) {
  // Handle 0 means no parent, as for a group just created. The lookups would insert missing
  // handles, so callers make sure both groups exist.
  Group& group = groups_[child];
  if (group.parent != 0) groups_[group.parent].children.erase(child);
  group.parent = parent;
  groups_[parent].children.insert(child);
}

bool GroupedAudio::InSubtree(GroupHandle group, GroupHandle root) const {
  // Climbs from group towards the root, and a group counts as inside itself. The depth limit ends
  // the walk even if the parents formed a loop.
  for (int depth = 0; group != 0 && depth < kMaxDepth; ++depth) {
    if (group == root) return true;
    auto it = groups_.find(group);
    if (it == groups_.end()) return false;
    group = it->second.parent;
  }
  return false;
}

void GroupedAudio::AddGroup(GroupHandle parent, GroupHandle child) {
  if (child == kMaster || !groups_.count(parent) || !groups_.count(child)) return;
  // If B lies under A, adding A to B is refused because the climb from B meets A; adding a group
  // to itself is refused the same way.
  if (InSubtree(parent, child)) return;  // would make a loop
  SetParent(child, parent);
  ReapplyVolumes(child);
}

void GroupedAudio::ReleaseGroup(GroupHandle group) {
  const auto it = groups_.find(group);
  if (group == kMaster || it == groups_.end()) return;
  // Its children and the channels playing in it go to the master.
  Group& master = groups_[kMaster];
  for (GroupHandle child : it->second.children) {
    groups_[child].parent = kMaster;
    master.children.insert(child);
  }
  // Channels move before the group is erased, so none is left naming a missing group. They and the
  // child groups go to the master even if the released group had another parent, and so lose the
  // volumes in between.
  for (Channel& channel : channels_) {
    if (channel.busy && channel.group == group) channel.group = kMaster;
  }
  groups_[it->second.parent].children.erase(group);
  groups_.erase(it);
  ReapplyVolumes(kMaster);
}

void GroupedAudio::SetGroupVolume(GroupHandle group, float volume) {
  auto it = groups_.find(group);
  if (it == groups_.end()) return;
  it->second.volume = std::clamp(volume, 0.0f, 1.0f);
  // Only channels in this group or below it have the changed factor in their product.
  ReapplyVolumes(group);
}

float GroupedAudio::GroupVolume(GroupHandle group) const {
  auto it = groups_.find(group);
  return it == groups_.end() ? 0.0f : it->second.volume;
}

float GroupedAudio::EffectiveVolume(GroupHandle group) const {
  float volume = 1.0f;
  for (int depth = 0; group != 0 && depth < kMaxDepth; ++depth) {
    auto it = groups_.find(group);
    if (it == groups_.end()) break;
    // A group at 0.5 under one at 0.5, with the master at 0.8, plays at 0.2.
    volume *= it->second.volume;
    group = it->second.parent;
  }
  return volume;
}

std::string GroupedAudio::GroupName(GroupHandle group) const {
  auto it = groups_.find(group);
  return it == groups_.end() ? std::string() : it->second.name;
}

GroupHandle GroupedAudio::FindGroup(const std::string& name) const {
  for (const auto& entry : groups_) {
    if (entry.second.name == name) return entry.first;
  }
  return 0;
}

std::vector<GroupHandle> GroupedAudio::ChildGroups(GroupHandle group) const {
  auto it = groups_.find(group);
  if (it == groups_.end()) return {};
  return std::vector<GroupHandle>(it->second.children.begin(), it->second.children.end());
}

std::string GroupedAudio::SoundPath(SoundHandle sound) const {
  auto it = sounds_.find(sound);
  return it == sounds_.end() ? std::string() : it->second.path;
}

void GroupedAudio::ReapplyVolumes(GroupHandle root) {
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const Channel& channel = channels_[i];
    if (channel.busy && InSubtree(channel.group, root))
      DeviceSetVolume(static_cast<int>(i), EffectiveVolume(channel.group));
  }
}

void GroupedAudio::HaltChannel(int channel) {
  Channel& slot = channels_[static_cast<std::size_t>(channel)];
  if (slot.busy) DeviceHalt(channel);
  slot = Channel();
}

void GroupedAudio::StopGroup(GroupHandle group) {
  if (!groups_.count(group)) return;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].busy && InSubtree(channels_[i].group, group)) HaltChannel(static_cast<int>(i));
  }
}

SoundHandle GroupedAudio::LoadSound(const std::string& path) {
  if (!open_) return 0;
  std::uint64_t decoded = 0;
  void* data = AcquireData(path, decoded);
  if (!data) return 0;
  const SoundHandle handle = nextSound_++;
  // Each load gets its own handle and loop flag, even when the data is shared with another sound
  // of the same path.
  sounds_[handle] = Sound{path, data, false, decoded};
  return handle;
}

void GroupedAudio::SetCacheBudget(std::size_t bytes) {
  cacheBudget_ = bytes;
  TrimCache();
}

std::size_t GroupedAudio::CachedBytes() const {
  std::size_t total = 0;
  // Counts entries in use and stale ones too, but not data loaded outside the cache.
  for (const auto& entry : decoded_) total += entry.second.bytes;
  return total;
}

void* GroupedAudio::AcquireData(const std::string& path, std::uint64_t& decoded) {
  // An id of 0 tells the caller that the data is its own and not the cache's.
  decoded = 0;
  struct stat st;
  // Without a budget, or for a path that is not a plain file, the device loads (and fails) as before.
  if (cacheBudget_ == 0 || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return DeviceLoad(path);
  const long long size = static_cast<long long>(st.st_size);
  const long long mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  for (auto& entry : decoded_) {
    Decoded& d = entry.second;
    if (d.stale || d.path != path) continue;
    // Same size and modification time count as the same file. Both were read before any decoding,
    // so a file rewritten in between keeps the older stamp and is normally decoded afresh next
    // time.
    if (d.size == size && d.mtimeNs == mtimeNs) {
      ++d.users;
      d.lastUse = ++uses_;
      decoded = entry.first;
      return d.data;
    }
    d.stale = true;  // the file was rewritten: the old data goes once nothing plays it
  }
  void* data = DeviceLoad(path);
  if (!data) {
    // The search above may have marked an unused entry stale, which can go even though the load
    // failed.
    TrimCache();
    return nullptr;
  }
  decoded = nextDecoded_++;
  // The entry starts with one user, which keeps the trim that follows from freeing the data about
  // to be returned.
  decoded_[decoded] = Decoded{path, size, mtimeNs, data, DeviceBytes(data), 1, ++uses_, false};
  TrimCache();
  return data;
}

void GroupedAudio::ReleaseData(void* data, std::uint64_t decoded) {
  auto it = decoded_.find(decoded);
  if (!decoded || it == decoded_.end()) {
    DeviceFree(data);
    return;
  }
  // Data without users stays cached for a later load until the trim needs its room.
  if (it->second.users > 0) --it->second.users;
  TrimCache();
}

void GroupedAudio::TrimCache() {
  // Stale data nobody uses goes first; then the least recently loaded unused data while over budget.
  for (auto it = decoded_.begin(); it != decoded_.end();) {
    if (it->second.users == 0 && it->second.stale) {
      DeviceFree(it->second.data);
      it = decoded_.erase(it);
    } else {
      ++it;
    }
  }
  std::size_t total = CachedBytes();
  // Entries in use can hold the total above the budget. With budget 100, an unused 60 loaded
  // first, a used 50 and an unused 30 loaded last, the 60 goes and the loop stops at 80.
  while (total > cacheBudget_) {
    auto oldest = decoded_.end();
    for (auto it = decoded_.begin(); it != decoded_.end(); ++it) {
      if (it->second.users == 0 && (oldest == decoded_.end() || it->second.lastUse < oldest->second.lastUse))
        oldest = it;
    }
    if (oldest == decoded_.end()) break;  // everything left is in use
    total -= oldest->second.bytes;
    DeviceFree(oldest->second.data);
    decoded_.erase(oldest);
  }
}

void GroupedAudio::FreeCache() {
  // Frees without looking at user counts, so channels must be halted and the sounds dropped first,
  // as Close does.
  for (auto& entry : decoded_) DeviceFree(entry.second.data);
  decoded_.clear();
}

void GroupedAudio::SetSoundLoop(SoundHandle sound, bool loop) {
  auto it = sounds_.find(sound);
  // Play reads the flag when it starts a channel, so one already playing is not changed.
  if (it != sounds_.end()) it->second.loop = loop;
}

void GroupedAudio::ReleaseSound(SoundHandle sound) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].busy && channels_[i].sound == sound) HaltChannel(static_cast<int>(i));
  }
  // Copied because erasing the entry would destroy the data pointer and cache id still needed
  // below.
  const Sound released = it->second;
  sounds_.erase(it);
  ReleaseData(released.data, released.decoded);
}

int GroupedAudio::Play(SoundHandle sound, GroupHandle group) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end() || channels_.empty()) return -1;
  if (!groups_.count(group)) group = kMaster;

  // A free channel, or else the one that started longest ago.
  int chosen = -1;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    // A slot still marked busy also counts as free once the device has finished it, so Play need
    // not wait for Update.
    if (!channels_[i].busy || !DevicePlaying(static_cast<int>(i))) {
      chosen = static_cast<int>(i);
      break;
    }
  }
  if (chosen < 0) {
    chosen = 0;
    for (std::size_t i = 1; i < channels_.size(); ++i) {
      // The start counter only grows, so the smallest value is the oldest: with starts 5, 3 and 9,
      // channel 1 is taken.
      if (channels_[i].started < channels_[static_cast<std::size_t>(chosen)].started) chosen = static_cast<int>(i);
    }
  }
  HaltChannel(chosen);

  // On failure the slot stays empty, and a sound that was halted to make room is not resumed.
  if (!DeviceStart(chosen, it->second.data, it->second.loop, EffectiveVolume(group))) return -1;
  Channel& slot = channels_[static_cast<std::size_t>(chosen)];
  slot.busy = true;
  slot.sound = sound;
  slot.group = group;
  slot.started = ++starts_;
  return chosen;
}

}  // namespace plat
