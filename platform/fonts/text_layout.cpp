/*
 * Turns a text into lines and gives them positions. BreakLines cuts the text at '\n' and, with
 * word breaking on, passes a non-empty paragraph through WrapParagraph; widths come from the
 * font's MeasureLine. PlaceLines then works out x and y from those widths, so it has to run after
 * BreakLines. Nothing is kept between calls.
 */
#include "platform/fonts/text_layout.h"

#include <cstddef>
#include <string>

namespace plat::fonts {

namespace {

bool IsBlank(char c) { return c == ' '; }

// Rounds down for negative values too, where plain division rounds towards zero: -3 gives -((1 +
// 3) / 2) = -2. LineX needs this for a centred line wider than its rectangle: 10 pixels less a
// width of 13 starts it at -2.
int FloorHalf(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

void AddLine(IFont& font, std::string text, std::vector<TextLine>& lines) {
  TextLine line;
  line.width = text.empty() ? 0 : font.MeasureLine(text);
  line.text = std::move(text);
  lines.push_back(std::move(line));
}

// Wraps one paragraph (no '\n' in it). The first word of a line is always taken, however wide.
void WrapParagraph(IFont& font, const std::string& paragraph, int maxWidth, std::vector<TextLine>& lines) {
  const std::size_t length = paragraph.size();
  std::size_t start = 0;
  for (;;) {
    std::size_t fitEnd = std::string::npos;  // end of the last word that fits on this line
    std::size_t scan = start;
    bool reachedEnd = false;
    for (;;) {
      std::size_t wordEnd = scan;
      while (wordEnd < length && IsBlank(paragraph[wordEnd])) ++wordEnd;
      if (wordEnd == length) {  // only blanks remain: they stay on this line
        reachedEnd = true;
        break;
      }
      while (wordEnd < length && !IsBlank(paragraph[wordEnd])) ++wordEnd;
      // Measured from the line's start, so the blanks between the words count towards the limit.
      const bool fits = font.MeasureLine(paragraph.substr(start, wordEnd - start)) <= maxWidth;
      // While fitEnd is unset this is the line's first word, which is taken even when too wide;
      // otherwise start would not move on.
      if (!fits && fitEnd != std::string::npos) break;
      fitEnd = wordEnd;
      scan = wordEnd;
      if (wordEnd == length) {
        reachedEnd = true;
        break;
      }
    }
    if (reachedEnd) {
      AddLine(font, paragraph.substr(start), lines);
      return;
    }
    AddLine(font, paragraph.substr(start, fitEnd - start), lines);
    start = fitEnd;
    while (start < length && IsBlank(paragraph[start])) ++start;
    if (start == length) return;
  }
}

}  // namespace

void BreakLines(IFont& font, const char* text, bool wordBreak, int maxWidth, std::vector<TextLine>& lines) {
  lines.clear();
  if (!text || !*text) return;
  const char* p = text;
  for (;;) {
    const char* end = p;
    while (*end && *end != '\n') ++end;
    const std::string paragraph(p, static_cast<std::size_t>(end - p));
    if (wordBreak && !paragraph.empty()) {
      WrapParagraph(font, paragraph, maxWidth, lines);
    } else {
      AddLine(font, paragraph, lines);
    }
    // Tested after the line is added, so a closing '\n' still yields an empty last line: "a\n"
    // gives "a" and "".
    if (!*end) break;
    p = end + 1;
  }
}

int LineX(const Rect& rect, std::uint32_t format, int width) {
  if (format & kTextCenter) return rect.left + FloorHalf(rect.right - rect.left - width);
  if (format & kTextRight) return rect.right - width;
  return rect.left;
}

void PlaceLines(const Rect& rect, std::uint32_t format, int cellHeight, std::vector<TextLine>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i].y = rect.top + static_cast<int>(i) * cellHeight;
    lines[i].x = LineX(rect, format, lines[i].width);
  }
}

}  // namespace plat::fonts
