#pragma once
// Sounds and music by integer id. Every sound gets a group of its own under the "music" or the "sfx"
// group, which hang under the master group; the callers set the volumes of those three groups.
// Entry 0 is "Explode.wav", loaded at start-up: it stands in for every id that is not loaded.
#include <cstdint>
#include <map>
#include <string>

#include "platform/audio.h"
#include "platform/types.h"

struct cSoundEntry {
  plat::SoundHandle sound = 0;
  plat::GroupHandle group = 0;
};

class cSoundManager {
 public:
  enum Group { kMasterGroup, kMusicGroup, kEffectsGroup };
  // The one mode there is: the sound system picks whole or streamed loading by the sound's length.
  static constexpr std::uint32_t kHardwareMode = 0x20;
  static constexpr int kChannels = 32;

  cSoundManager();
  ~cSoundManager();
  cSoundManager(const cSoundManager&) = delete;
  cSoundManager& operator=(const cSoundManager&) = delete;

  plat::HResult Init();
  // The new id, or 0 when the file cannot be loaded (its empty entry stays until UnloadAll).
  std::uint32_t LoadSound(const std::string& file, bool sfx, bool loop, std::uint32_t mode = kHardwareMode);
  // Starts the sound on a new channel in its own group; an id that is not loaded plays entry 0.
  plat::HResult Play(std::uint32_t id);
  // Stops every channel of the sound; nothing when the id is not loaded.
  void Stop(std::uint32_t id);
  // Removes every sound but entry 0.
  void UnloadAll();
  void Update();
  void Shutdown();

  // The entry, or entry 0 when the id is not loaded.
  const cSoundEntry& GetEntry(std::uint32_t id) const;
  void Unload(std::uint32_t id);
  void StopAll();

  // The volume (0.0 .. 1.0) of the master, the music or the effects group.
  void SetGroupVolume(Group group, float volume);

  std::size_t GetSoundCount() const { return m_Sounds.size(); }
  // The channel of the most recent Play, -1 before the first.
  int GetLastChannel() const { return m_LastChannel; }

 private:
  void Release(cSoundEntry& entry);

  plat::IAudio* m_System;  // the sound system once created
  int m_LastChannel;
  plat::GroupHandle m_MasterGroup;
  plat::GroupHandle m_MusicGroup;
  plat::GroupHandle m_EffectsGroup;
  plat::HResult m_LastResult;
  std::string m_BasePath;
  std::map<std::uint32_t, cSoundEntry> m_Sounds;
};
