/*
 * Plays sounds through the platform's audio interface, keeping a map from integer id to a sound
 * handle and a group handle. Init has to run first, since it obtains the interface and makes the
 * parent groups; LoadSound then fills an entry, Play and Stop work through it, and Release hands
 * its handles back. The interface pointer doubles as the ready flag, tested before audio is
 * touched, and Shutdown sets it back to null.
 */
#include "sound/sound_manager.h"

#include <cstdio>
#include <iterator>

#include "core/base/error_box.h"
#include "platform/crt.h"
#include "platform/file_system.h"
#include "platform/platform.h"

namespace {
constexpr std::uint32_t kRequiredVersion = plat::kAudioVersion;
}  // namespace

cSoundManager::cSoundManager()
    : m_System(nullptr),
      m_LastChannel(-1),
      m_MasterGroup(0),
      m_MusicGroup(0),
      m_EffectsGroup(0),
      m_LastResult(plat::kOk),
      m_BasePath("assets\\audio\\") {}

cSoundManager::~cSoundManager() { Shutdown(); }

plat::HResult cSoundManager::Init() {
  plat::IAudio* audio = plat::Get().audio;
  if (!audio || !audio->Create()) {
    m_LastResult = plat::kFail;
    return plat::kFail;
  }
  // Stored before the version test and the Init call, so that when either fails Shutdown still
  // closes what Create opened.
  m_System = audio;

  const std::uint32_t version = m_System->Version();
  if (version < kRequiredVersion) {
    // Long enough for both eight-digit versions and the wording.
    char text[128];
    plat::FormatInto(text, sizeof text,
                     "Error! You are using an old version of FMOD %08x.\nThis program requires %08x.\n",
                     static_cast<unsigned>(version), static_cast<unsigned>(kRequiredVersion));
    ErrorBox(text, kErrorCaption);
    return plat::kFail;
  }

  m_LastResult = m_System->Init(kChannels) ? plat::kOk : plat::kFail;
  if (m_LastResult != plat::kOk) return plat::kFail;

  m_MusicGroup = m_System->CreateGroup("music");
  m_EffectsGroup = m_System->CreateGroup("sfx");
  m_MasterGroup = m_System->MasterGroup();
  m_System->AddGroup(m_MasterGroup, m_MusicGroup);
  m_System->AddGroup(m_MasterGroup, m_EffectsGroup);

  // With the map still empty this load gets id 0, the entry Play and GetEntry fall back to. Its
  // result is not checked, so a missing file does not fail Init.
  LoadSound("Explode.wav", true, false, kHardwareMode);
  return plat::kOk;
}

std::uint32_t cSoundManager::LoadSound(const std::string& file, bool sfx, bool loop, std::uint32_t mode) {
  (void)mode;  // the sound system chooses how to load by the sound's length
  const std::string path = m_BasePath + file;
  // The id is the entry count. With entries 0, 1 and 2 the next is 3; after Unload(1) the count is
  // 2, so the next load takes over entry 2.
  const std::uint32_t id = static_cast<std::uint32_t>(m_Sounds.size());
  // After an Unload the count can name a live entry; it is replaced, so let go of it first.
  auto taken = m_Sounds.find(id);
  if (taken != m_Sounds.end()) Release(taken->second);
  // Made before anything can fail, so a failed load still uses up its number: if the load for id 1
  // fails, the following one gets 2.
  cSoundEntry& entry = m_Sounds[id];
  entry = cSoundEntry();

  if (!m_System) {
    m_LastResult = plat::kFail;
    return 0;
  }
  plat::FileSystem* files = plat::Get().files;
  const std::string hostPath = files ? files->Resolve(path) : path;
  // A FIFO or a device in a sound's place would block the decoder: it is a sound that did not load.
  entry.sound = plat::IsRegularFile(hostPath) ? m_System->LoadSound(hostPath) : 0;
  m_LastResult = entry.sound ? plat::kOk : plat::kFail;
  // The 0 returned can be played and gives the fallback sound, whereas the number used up stays
  // silent.
  if (!entry.sound) return 0;

  m_System->SetSoundLoop(entry.sound, loop);
  entry.group = m_System->CreateGroup(file);
  // The sound's own group lets Stop end it alone, while its parent carries the volume shared by
  // its kind.
  m_System->AddGroup(sfx ? m_EffectsGroup : m_MusicGroup, entry.group);
  return id;
}

plat::HResult cSoundManager::Play(std::uint32_t id) {
  auto it = m_Sounds.find(id);
  if (it == m_Sounds.end()) it = m_Sounds.find(0);
  // An entry whose file did not load has nothing to play: nothing is heard and the last channel stays.
  if (it == m_Sounds.end() || !it->second.sound || !m_System) return plat::kFail;
  const int channel = m_System->Play(it->second.sound, it->second.group);
  if (channel < 0) return plat::kFail;
  m_LastChannel = channel;
  return plat::kOk;
}

void cSoundManager::Stop(std::uint32_t id) {
  auto it = m_Sounds.find(id);
  // Unlike Play there is no fallback here, so stopping an unknown id leaves entry 0 playing.
  if (it == m_Sounds.end() || !m_System || !it->second.group) return;
  m_System->StopGroup(it->second.group);
}

void cSoundManager::Release(cSoundEntry& entry) {
  if (m_System) {
    if (entry.sound) m_System->ReleaseSound(entry.sound);
    if (entry.group) m_System->ReleaseGroup(entry.group);
  }
  // Zeroed handles make a second Release of the same entry harmless; the entry itself stays in the
  // map until the caller erases it.
  entry = cSoundEntry();
}

void cSoundManager::UnloadAll() {
  if (m_Sounds.empty()) return;
  auto first = m_Sounds.begin();
  // The map is sorted, so the entry skipped is the lowest id, which is 0 unless Unload removed it.
  // Handles are released before the erase, which would only forget them. From 0, 1, 2 only 0
  // remains, and the next load gets 1.
  for (auto it = std::next(first); it != m_Sounds.end(); ++it) Release(it->second);
  m_Sounds.erase(std::next(first), m_Sounds.end());
}

void cSoundManager::Update() {
  if (m_System) m_System->Update();
}

void cSoundManager::Shutdown() {
  UnloadAll();
  for (auto& entry : m_Sounds) Release(entry.second);  // entry 0, when it was ever made
  m_Sounds.clear();
  // Children go before parents: the sounds' groups are already released, then music and effects,
  // then master, and the system closes last. The null pointer left behind lets the destructor call
  // this again after an explicit Shutdown.
  if (m_System) {
    if (m_MusicGroup) m_System->ReleaseGroup(m_MusicGroup);
    if (m_EffectsGroup) m_System->ReleaseGroup(m_EffectsGroup);
    if (m_MasterGroup) m_System->ReleaseGroup(m_MasterGroup);
    m_System->Close();
  }
  m_MusicGroup = m_EffectsGroup = m_MasterGroup = 0;
  m_System = nullptr;
}

const cSoundEntry& cSoundManager::GetEntry(std::uint32_t id) const {
  // Static, so the reference stays valid after the return when even entry 0 is absent.
  static const cSoundEntry kNone;
  auto it = m_Sounds.find(id);
  if (it == m_Sounds.end()) it = m_Sounds.find(0);
  return it == m_Sounds.end() ? kNone : it->second;
}

void cSoundManager::Unload(std::uint32_t id) {
  auto it = m_Sounds.find(id);
  if (it == m_Sounds.end()) return;
  Release(it->second);
  m_Sounds.erase(it);
}

void cSoundManager::StopAll() {
  if (m_System && m_MasterGroup) m_System->StopGroup(m_MasterGroup);
}

void cSoundManager::SetGroupVolume(Group group, float volume) {
  if (!m_System) return;
  const plat::GroupHandle handle = group == kMasterGroup  ? m_MasterGroup
                                   : group == kMusicGroup ? m_MusicGroup
                                                          : m_EffectsGroup;
  if (handle) m_System->SetGroupVolume(handle, volume);
}
