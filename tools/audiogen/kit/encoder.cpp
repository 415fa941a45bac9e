#include "kit/encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "kit/dsp.h"

namespace audiogen {

namespace {

bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes, std::string& error) {
  // Write beside the target, then rename, so a reader never sees a half-written file.
  const std::string tmp = path + ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot open " + tmp;
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = "cannot write " + tmp;
      return false;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    error = "cannot rename " + tmp;
    return false;
  }
  return true;
}

void Put16(std::vector<unsigned char>& v, uint32_t x) {
  v.push_back(x & 0xFF);
  v.push_back((x >> 8) & 0xFF);
}
void Put32(std::vector<unsigned char>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}

}  // namespace

bool WriteWav(const std::string& path, const Buffer& b, int channels, std::string& error) {
  const uint32_t frames = static_cast<uint32_t>(b.Frames());
  const uint32_t dataBytes = frames * channels * 2;
  std::vector<unsigned char> v;
  v.reserve(44 + dataBytes);
  v.insert(v.end(), {'R', 'I', 'F', 'F'});
  Put32(v, 36 + dataBytes);
  v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(v, 16);
  Put16(v, 1);  // PCM
  Put16(v, static_cast<uint32_t>(channels));
  Put32(v, kSampleRate);
  Put32(v, kSampleRate * channels * 2);
  Put16(v, static_cast<uint32_t>(channels * 2));
  Put16(v, 16);
  v.insert(v.end(), {'d', 'a', 't', 'a'});
  Put32(v, dataBytes);
  Rng dither(12345);
  auto quantise = [&](float s) {
    // Triangular dither of one step keeps quiet tails smooth instead of stepped.
    double x = s * 32767.0 + 0.5 * (dither.Bipolar() + dither.Bipolar());
    long q = std::lround(std::clamp(x, -32768.0, 32767.0));
    return static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(q)));
  };
  for (uint32_t i = 0; i < frames; ++i) {
    if (channels == 1) {
      Put16(v, quantise(0.5f * (b.left[i] + b.right[i])));
    } else {
      Put16(v, quantise(b.left[i]));
      Put16(v, quantise(b.right[i]));
    }
  }
  return WriteFile(path, v, error);
}

bool WriteMp3(const std::string& path, const Buffer& b, int channels, int kbps, std::string& error) {
  lame_t lame = lame_init();
  if (!lame) {
    error = "lame_init failed";
    return false;
  }
  lame_set_num_channels(lame, channels);
  lame_set_in_samplerate(lame, kSampleRate);
  lame_set_out_samplerate(lame, kSampleRate);
  lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
  lame_set_brate(lame, kbps);
  lame_set_quality(lame, 2);
  lame_set_bWriteVbrTag(lame, 1);
  lame_set_write_id3tag_automatic(lame, 0);
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    error = "lame_init_params failed";
    return false;
  }
  const size_t frames = b.Frames();
  std::vector<float> mono;
  const float* left = b.left.data();
  const float* right = b.right.data();
  if (channels == 1) {
    mono.resize(frames);
    for (size_t i = 0; i < frames; ++i) mono[i] = 0.5f * (b.left[i] + b.right[i]);
    left = right = mono.data();
  }
  std::vector<unsigned char> out;
  std::vector<unsigned char> chunk;
  const size_t block = 8192;
  for (size_t pos = 0; pos < frames; pos += block) {
    const int n = static_cast<int>(std::min(block, frames - pos));
    chunk.resize(static_cast<size_t>(1.25 * n + 7200));
    int got =
        lame_encode_buffer_ieee_float(lame, left + pos, right + pos, n, chunk.data(), static_cast<int>(chunk.size()));
    if (got < 0) {
      lame_close(lame);
      error = "lame encode failed";
      return false;
    }
    out.insert(out.end(), chunk.begin(), chunk.begin() + got);
  }
  chunk.resize(7200);
  int got = lame_encode_flush(lame, chunk.data(), static_cast<int>(chunk.size()));
  if (got > 0) out.insert(out.end(), chunk.begin(), chunk.begin() + got);
  // The Info tag (with the encoder delay and padding) replaces the placeholder first frame.
  std::vector<unsigned char> tag(4096);
  size_t tagSize = lame_get_lametag_frame(lame, tag.data(), tag.size());
  lame_close(lame);
  if (tagSize > 0 && tagSize <= out.size()) std::copy(tag.begin(), tag.begin() + tagSize, out.begin());
  return WriteFile(path, out, error);
}

}  // namespace audiogen
