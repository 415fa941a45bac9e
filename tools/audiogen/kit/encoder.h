#pragma once
// Writes finished buffers as 16-bit PCM WAV or as MP3 (LAME, with the gapless Info tag so that
// decoders drop the encoder delay and padding and a looped track stays seamless).
#include <string>

#include "kit/audio_buffer.h"

namespace audiogen {

// channels: 1 writes the mid of the buffer, 2 both sides. Return false and set `error` on failure.
bool WriteWav(const std::string& path, const Buffer& b, int channels, std::string& error);
bool WriteMp3(const std::string& path, const Buffer& b, int channels, int kbps, std::string& error);

}  // namespace audiogen
