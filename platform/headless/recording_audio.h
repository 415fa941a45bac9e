#pragma once
// Audio with no device: records what the game asks for. (Filled in by the sound back end.)
#include "platform/audio.h"

namespace plat {

class RecordingAudio : public IAudio {};

}  // namespace plat
