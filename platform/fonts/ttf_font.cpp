/*
 * Opens a TrueType font at a fixed size and style, measures text with it and keeps what it has
 * produced. Open settles the cell height and em size before the object exists, so the stored lines
 * and layouts stay valid for its life. Break stores wrapped lines by text and width, Render stores
 * cropped pixels by line text. Both stores are emptied whole when a budget is reached, which ends
 * the life of the pointers and references handed out earlier.
 */
#include "platform/fonts/ttf_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "platform/fonts/text_layout.h"

namespace plat::fonts {

namespace {

// Rendered lines kept per font before the store is emptied (a full screen of text is 480,000 pixels).
constexpr std::size_t kLinePixelBudget = 2u * 1024u * 1024u;
constexpr std::size_t kLayoutBudget = 512;
// Counts entries as well as pixels, because lines without ink are stored too and add nothing to
// the pixel budget.
constexpr std::size_t kLineBudget = 4096;
// Larger lines are not drawn at all: no screen shows them and they would cost a great deal of memory.
constexpr std::int64_t kMaxLinePixels = 16 * 1024 * 1024;

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// SDL_ttf gives the descent as a negative number below the baseline, so subtracting it adds its
// depth.
int CellOf(TTF_Font* font) { return TTF_FontAscent(font) - TTF_FontDescent(font); }

// The largest em size whose ascent + descent does not pass the cell height (at least 1).
int FitPointSize(TTF_Font* font, int cell) {
  int measured = CellOf(font);
  // A first guess by proportion from the size the font was opened at, which is the cell height:
  // cell 16 measuring 18 gives 256 / 18 = 14. The loops below correct it, since rounding makes the
  // real heights uneven.
  int size = measured > 0 ? Clamp(cell * cell / measured, 1, 4 * kMaxFontCellHeight) : cell;
  TTF_SetFontSize(font, size);
  while (size > 1 && CellOf(font) > cell) TTF_SetFontSize(font, --size);
  while (size < 4 * kMaxFontCellHeight) {
    TTF_SetFontSize(font, size + 1);
    if (CellOf(font) > cell) {
      // The trial size was too tall, so the font is set back to the last size that fitted.
      TTF_SetFontSize(font, size);
      break;
    }
    ++size;
  }
  return size;
}

// Copies the part of the surface that has ink (alpha above 0) into the rendered line.
void Crop(SDL_Surface* surface, TtfFont::Rendered& out) {
  // Expects ARGB8888 pixels, which Render ensures, as the alpha is read from the top byte. The
  // pitch is in bytes, so rows are stepped in bytes. Without ink, right stays -1 and the line is
  // left with no pixels.
  SDL_LockSurface(surface);
  auto row = [&](int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * surface->pitch);
  };
  int left = surface->w, right = -1, top = surface->h, bottom = -1;
  for (int y = 0; y < surface->h; ++y) {
    const std::uint32_t* pixels = row(y);
    for (int x = 0; x < surface->w; ++x) {
      if ((pixels[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right >= 0) {
    out.left = left;
    out.top = top;
    out.width = right - left + 1;
    out.height = bottom - top + 1;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
      std::memcpy(&out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width)], row(top + y) + left,
                  static_cast<std::size_t>(out.width) * sizeof(std::uint32_t));
    }
  }
  SDL_UnlockSurface(surface);
}

}  // namespace

TtfFont* TtfFont::Open(const std::string& path, int height, int weight, bool italic) {
  // SDL_ttf counts its initialisations. A successful Open keeps one for the destructor to give
  // back, and a failed one gives it back here.
  if (path.empty() || TTF_Init() != 0) return nullptr;
  // Heights come unchecked from the HUD size keys, so they are brought into a range that can be drawn.
  int cell = kDefaultFontCellHeight;
  int em = 0;
  if (height > 0) {
    cell = Clamp(height, kMinFontCellHeight, kMaxFontCellHeight);
  } else if (height < 0) {
    // The limit is compared before negating, because the lowest int has no positive counterpart.
    em = height < -kMaxFontCellHeight ? kMaxFontCellHeight : -height;
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), em > 0 ? em : cell);
  if (!font) {
    TTF_Quit();
    return nullptr;
  }
  int size = em;
  if (em > 0) {
    // With an em height the size is taken as given and the cell height follows from the font; with
    // a cell height it is the other way round.
    cell = Clamp(CellOf(font), kMinFontCellHeight, kMaxFontCellHeight);
  } else {
    size = FitPointSize(font, cell);
  }
  int style = TTF_STYLE_NORMAL;
  if (weight >= kFontWeightBold) style |= TTF_STYLE_BOLD;
  if (italic) style |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(font, style);
  TTF_SetFontKerning(font, 0);
  return new TtfFont(font, cell, size);
}

TtfFont::TtfFont(TTF_Font* font, int cellHeight, int pointSize)
    : font_(font), cellHeight_(cellHeight), pointSize_(pointSize) {}

TtfFont::~TtfFont() {
  TTF_CloseFont(font_);
  TTF_Quit();  // every font holds one reference to the library
}

int TtfFont::MeasureLine(const std::string& line) {
  if (line.empty()) return 0;
  int width = 0;
  int height = 0;
  if (TTF_SizeText(font_, line.c_str(), &width, &height) != 0) return 0;
  return width;
}

const TtfFont::Rendered* TtfFont::Render(const std::string& line) {
  if (line.empty()) return nullptr;
  auto found = lines_.find(line);
  // An entry without pixels is a remembered result too, so a blank or oversized line is not tried
  // again.
  if (found != lines_.end()) return found->second.pixels.empty() ? nullptr : &found->second;

  Rendered rendered;
  int width = 0;
  int height = 0;
  // The size is checked before rendering, with the product in 64 bits, so an oversized line never
  // gets a surface.
  if (TTF_SizeText(font_, line.c_str(), &width, &height) == 0 && width > 0 && height > 0 &&
      static_cast<std::int64_t>(width) * height <= kMaxLinePixels) {
    SDL_Surface* surface = TTF_RenderText_Blended(font_, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(surface);
      surface = converted;
    }
    if (surface) {
      Crop(surface, rendered);
      SDL_FreeSurface(surface);
    }
  }
  // Emptying happens before the new line is stored, so the returned pointer is valid until a later
  // Render call empties the store again.
  if (linePixels_ + rendered.pixels.size() > kLinePixelBudget || lines_.size() >= kLineBudget) {
    lines_.clear();
    linePixels_ = 0;
  }
  linePixels_ += rendered.pixels.size();
  Rendered& stored = lines_[line];
  stored = std::move(rendered);
  return stored.pixels.empty() ? nullptr : &stored;
}

const std::vector<TextLine>& TtfFont::Break(const char* text, bool wordBreak, int maxWidth) {
  // The width is part of the key only when wrapping, as it changes nothing otherwise: "200|text"
  // or "-|text". The first '|' ends the prefix, so one inside the text cannot cause a clash.
  std::string key = wordBreak ? std::to_string(maxWidth) : std::string("-");
  key += '|';
  key += text ? text : "";
  auto found = layouts_.find(key);
  if (found != layouts_.end()) return found->second;
  if (layouts_.size() >= kLayoutBudget) layouts_.clear();
  std::vector<TextLine>& lines = layouts_[key];
  BreakLines(*this, text, wordBreak, maxWidth, lines);
  return lines;
}

}  // namespace plat::fonts
