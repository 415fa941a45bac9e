#pragma once
// A PNG file that claims any size in its header and holds a few bytes of picture data: 69 bytes in all.
#include <cstdint>
#include <string>

namespace hostile {

inline std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline std::string Be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

inline std::string Chunk(const std::string& type, const std::string& data) {
  return Be32(static_cast<std::uint32_t>(data.size())) + type + data + Be32(Crc32(type + data));
}

// colourType as in the header: 6 for RGBA, 0 for grey.
inline std::string PngClaiming(std::uint32_t width, std::uint32_t height, char colourType) {
  const std::string header = Be32(width) + Be32(height) + std::string{8, colourType, 0, 0, 0};
  const std::string data("\x78\xda\x63\x60\x60\x60\x00\x00\x00\x04\x00\x01", 12);
  return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", data) + Chunk("IEND", "");
}

}  // namespace hostile
