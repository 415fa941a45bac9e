#pragma once
// One SDL2_ttf font at a fixed size and style, with the lines and layouts it has produced kept for reuse.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/font_system.h"

typedef struct _TTF_Font TTF_Font;

namespace plat::fonts {

class TtfFont : public IFont {
 public:
  // Opens the file; height and weight as IFontSystem::CreateFont takes them. Null when the file cannot
  // be opened as a font.
  static TtfFont* Open(const std::string& path, int height, int weight, bool italic);
  ~TtfFont() override;
  TtfFont(const TtfFont&) = delete;
  TtfFont& operator=(const TtfFont&) = delete;

  int CellHeight() const override { return cellHeight_; }
  int MeasureLine(const std::string& line) override;

  // A line rendered as white pixels whose alpha is the glyph coverage, cut down to the part with ink,
  // which lies at (left, top) from the line's top-left corner; null for a line without ink or one too
  // large to render.
  struct Rendered {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
  };
  const Rendered* Render(const std::string& line);

  // The broken lines of a text (widths set, positions not), kept per text, width and wrap flag.
  const std::vector<TextLine>& Break(const char* text, bool wordBreak, int maxWidth);

  // The em size the font was opened at (tests).
  int PointSize() const { return pointSize_; }

 private:
  TtfFont(TTF_Font* font, int cellHeight, int pointSize);

  TTF_Font* font_;
  int cellHeight_;
  int pointSize_;
  std::unordered_map<std::string, Rendered> lines_;
  std::size_t linePixels_ = 0;
  std::unordered_map<std::string, std::vector<TextLine>> layouts_;
};

}  // namespace plat::fonts
