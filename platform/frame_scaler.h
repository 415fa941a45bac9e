#pragma once
// Puts a finished frame into a window's pixels: scaled by nearest sampling to the largest picture of the
// frame's shape that fits, centred, with black bars around it. The pixels are those SDL's scaled blit
// gives for the same sizes; only the sampling maps are worked out once per size.
#include <cstdint>
#include <vector>

namespace plat {

struct PresentArea {
  int x = 0, y = 0, w = 0, h = 0;
};

// Where a frameW x frameH picture goes in a targetW x targetH window.
PresentArea LetterboxArea(int frameW, int frameH, int targetW, int targetH);

class FrameScaler {
 public:
  // Writes the frame into target (targetW x targetH pixels, rows pitch pixels apart). keep: the bits of
  // a pixel the window has (0x00FFFFFF for a window without alpha, whose fourth byte is written as zero).
  void Present(const std::uint32_t* frame, int frameW, int frameH, std::uint32_t* target, int pitch, int targetW,
               int targetH, std::uint32_t keep);

 private:
  void Map(int frameW, int frameH, const PresentArea& area);

  int frameW_ = 0, frameH_ = 0, areaW_ = 0, areaH_ = 0;
  std::vector<std::int32_t> columns_;  // the frame's column for each column of the picture
  std::vector<std::int32_t> rows_;     // the frame's row for each row of the picture
  // For each block of eight picture columns, the frame column it loads eight from and where each lands.
  std::vector<std::int32_t> blockBase_;
  std::vector<std::int32_t> blockLanes_;
  bool blocks_ = false;              // every block's columns lie within eight of the frame's
  std::vector<std::uint32_t> line_;  // a window row being made
};

}  // namespace plat
