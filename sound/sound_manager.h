#pragma once
// Sounds and music by id. (Placeholder until the sound manager lands.)
#include "platform/types.h"

class cSoundManager {
 public:
  enum Group { kMasterGroup, kMusicGroup, kEffectsGroup };
  plat::HResult Init() { return plat::kOk; }
  void Update() {}
  void SetGroupVolume(Group, float) {}
};
