#pragma once
// The line breaking and placement of DrawText-style text (rules in platform/font_system.h), apart from
// any font engine so that it can be checked with a font of known widths.
#include <cstdint>
#include <vector>

#include "platform/font_system.h"

namespace plat::fonts {

// Splits the text into lines (text and width; x and y left at 0). With word breaking, lines are wrapped
// at blanks to fit maxWidth.
void BreakLines(IFont& font, const char* text, bool wordBreak, int maxWidth, std::vector<TextLine>& lines);

// The left edge of a line of the given width under the horizontal alignment flags.
int LineX(const Rect& rect, std::uint32_t format, int width);

// Sets every line's position in the rectangle: line i's top is rect.top + i x cell height, and x
// follows the horizontal alignment flags.
void PlaceLines(const Rect& rect, std::uint32_t format, int cellHeight, std::vector<TextLine>& lines);

}  // namespace plat::fonts
