#pragma once
// Sound output. (Filled in by the sound back end.)
namespace plat {

class IAudio {
 public:
  virtual ~IAudio() = default;
};

IAudio* CreateSdlAudio();

}  // namespace plat
