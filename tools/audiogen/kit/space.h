#pragma once
// Room and echo effects that the voices send into. Both work on a whole buffer; for a looping
// track they run over it twice and keep the second pass, so that the tail of the end rings on
// into the start and the loop has no seam.
#include "kit/audio_buffer.h"

namespace audiogen {

struct ReverbSettings {
  double room = 0.8;   // 0..1, longer tail
  double damp = 0.4;   // 0..1, darker tail
  double width = 1.0;  // 0 mono .. 1 full stereo
};

// Wet signal only; `out` gets the same length as `in`.
void Reverberate(const Buffer& in, Buffer& out, const ReverbSettings& settings, bool circular);

struct EchoSettings {
  double seconds = 0.375;
  double feedback = 0.35;
  double toneHz = 3500.0;  // low pass inside the loop
};

// Ping-pong echo, wet only.
void Echo(const Buffer& in, Buffer& out, const EchoSettings& settings, bool circular);

}  // namespace audiogen
