// The LEVEL / CLEAR banner letters: six rows (L, E, V, C, R, A) of three 128 x 128 frames that
// loop, each frame the same letter re-traced so the outline shimmers like a hand-drawn cartoon.
// The game tints them white and only fades their alpha, so the colours show as drawn.
#include "kit/registry.h"
#include "pictures/art.h"

namespace assetgen {
namespace {

using namespace art;

PQ_ASSET("level_clear.png", 384, 768) {
  Canvas& c = asset.canvas;
  const char letters[6] = {'L', 'E', 'V', 'C', 'R', 'A'};
  const Rgba colours[6] = {CrayonRed(),  CrayonOrange(), CrayonGreen(),
                           CrayonBlue(), CrayonPurple(), Rgba::Hex(0xFFE0409A)};
  for (int row = 0; row < 6; ++row) {
    for (int f = 0; f < 3; ++f) {
      Rng rng(SeedFor("level_clear") + row * 31 + f * 7);
      const double ox = f * 128, oy = row * 128;
      const std::string s(1, letters[row]);
      const double h = 84;
      const double w = crayon::TextWidth(s, h);
      const double x = ox + (128 - w) / 2, y = oy + (128 - h) / 2 - 2;
      // A dark under-stroke, the colour on top, then a light highlight: a fat crayon letter.
      crayon::Text(c, rng, s, x + 3, y + 3, h, Ink(20, InkDark()));
      crayon::Text(c, rng, s, x, y, h, Ink(15, colours[row]));
      crayon::Text(c, rng, s, x - 1.5, y - 1.5, h, Ink(4, colours[row].Shade(1.5)));
      asset.Cut(static_cast<int>(ox), static_cast<int>(oy), 128, 128, f == 0 ? s : "");
    }
  }
}

}  // namespace
}  // namespace assetgen
