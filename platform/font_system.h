#pragma once
// TrueType text: font files registered by face name, fonts made by face, height and weight, and text
// laid out and drawn the way the game's screens expect from a DrawText-style call (format flags below).
//
// Layout rules:
// - '\n' breaks a line; every line, empty ones included, advances by the font's cell height, and the first
//   line's top is the rectangle's top. The vertical flags have no effect (there is no single-line mode).
// - With kTextWordBreak a line is also broken at blanks when the next word would pass the rectangle's
//   right edge. A single word wider than the rectangle is not split. Blanks at a soft break are dropped;
//   blanks after a '\n' and blanks at the end of a line are kept and count in the line's width.
// - Each line is placed by kTextCenter or kTextRight within the rectangle, else at its left edge.
// - Drawing clips to the rectangle unless kTextNoClip is given. Text is drawn in screen pixels, over what
//   is already in the frame, with alpha = glyph coverage x the colour's alpha (alpha 0 draws nothing).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

namespace plat {

class FileSystem;
class IGraphicsDevice;

enum TextFormat : std::uint32_t {
  kTextLeft = 0x000,
  kTextCenter = 0x001,
  kTextRight = 0x002,
  kTextVCenter = 0x004,
  kTextBottom = 0x008,
  kTextWordBreak = 0x010,
  kTextNoClip = 0x100,
};

constexpr int kFontWeightNormal = 400;
constexpr int kFontWeightBold = 700;

// Heights a font can be made with: positive values are the cell height (ascent + descent), negative
// values the em height, 0 a default; all are brought into this range of cell heights.
constexpr int kMinFontCellHeight = 1;
constexpr int kMaxFontCellHeight = 256;
constexpr int kDefaultFontCellHeight = 16;

class IFont {
 public:
  virtual ~IFont() = default;
  // The line advance in pixels.
  virtual int CellHeight() const = 0;
  // The width in pixels of one line of text (no line breaks), blanks included.
  virtual int MeasureLine(const std::string& line) = 0;
};

// One laid-out line: its top-left corner and width in pixels, and its characters.
struct TextLine {
  int x = 0;
  int y = 0;
  int width = 0;
  std::string text;
};

class IFontSystem {
 public:
  virtual ~IFontSystem() = default;

  // Makes the font file at the game path ("assets\fonts\x.ttf") available under its face name, the file
  // name without its last four characters. Registering a file twice needs two unregistrations.
  virtual void RegisterFile(const std::string& gamePath) = 0;
  virtual void UnregisterFile(const std::string& gamePath) = 0;

  // A font of a registered face. The face "Arial", any face not registered and a file that cannot be
  // read fall back to the system sans-serif font at the same height and weight. Null only when no font
  // at all can be opened.
  virtual IFont* CreateFont(const std::string& face, int height, int weight, bool italic) = 0;

  // The lines of the text as Draw places them, clipped lines included.
  virtual void Layout(IFont* font, const char* text, const Rect& rect, std::uint32_t format,
                      std::vector<TextLine>& lines) = 0;
  virtual void Draw(IGraphicsDevice* device, IFont* font, const char* text, const Rect& rect, std::uint32_t format,
                    Argb colour) = 0;
};

IFontSystem* CreateFontSystem(FileSystem* files);

}  // namespace plat
