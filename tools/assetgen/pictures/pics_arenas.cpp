// Arena previews for the versus level select: each arena as it is built, read from its level source,
// fitted into a little sky in the arena tileset's colours, with the two crayons at their starts.
#include <algorithm>

#include "kit/level_sources.h"
#include "kit/registry.h"
#include "pictures/art.h"
#include "pictures/worlds.h"

namespace assetgen {
namespace {

using namespace art;
using levelsrc::Cell;

// The arenas the level select previews, in its order: index 0 is multilevel.xml. Each picture sits at its
// own screen place (x, y), but draws its framed preview in the same screen rectangle as every other, so
// the frame does not change size from arena to arena; the rest of the picture stays clear.
struct ArenaPreview {
  const char* picture;
  const char* source;
  int width, height;
  int stars;
  int x, y;
};
constexpr double kFrameLeft = 215, kFrameTop = 170, kFrameW = 370, kFrameH = 170;
constexpr ArenaPreview kArenaPreviews[] = {
    {"multi0pick.png", "multilevel.lvl", 370, 170, 10, 215, 170},
    {"multi1pick.png", "multi1.lvl", 440, 210, 12, 180, 130},
    {"multi2pick.png", "multi2.lvl", 590, 238, 16, 105, 102},
    {"multi3pick.png", "multi3.lvl", 380, 220, 10, 210, 120},
    {"multi4pick.png", "multi4.lvl", 400, 210, 12, 200, 130},
};

// Where the map's cells land: the part of the map that holds anything, one cell of sky around it,
// scaled to fit the picture and centred.
struct PreviewFit {
  int left, right, top, bottom;  // the cells that hold anything
  double cell, ox, oy;           // cell size and the picture position of cell (0, 0)
};

bool Ground(const levelsrc::Source& level, int col, int row) {
  const Cell k = level.KindAt(col, row);
  return k == Cell::kSolid || k == Cell::kBlock || k == Cell::kTile || k == Cell::kConveyor;
}

PreviewFit Fit(const levelsrc::Source& level, double W, double H) {
  PreviewFit f{level.Width(), -1, level.Height(), -1, 0, 0, 0};
  for (int row = 0; row < level.Height(); ++row) {
    for (int col = 0; col < level.Width(); ++col) {
      const Cell k = level.KindAt(col, row);
      if (k == Cell::kOpen || k == Cell::kNoDraw) continue;
      f.left = std::min(f.left, col), f.right = std::max(f.right, col);
      f.top = std::min(f.top, row), f.bottom = std::max(f.bottom, row);
    }
  }
  if (f.right < 0) f.left = 0, f.right = level.Width() - 1, f.top = 0, f.bottom = level.Height() - 1;
  const double cols = f.right - f.left + 3, rows = f.bottom - f.top + 3;
  f.cell = std::min((W - 12) / cols, (H - 12) / rows);
  f.ox = (W - cols * f.cell) / 2 - (f.left - 1) * f.cell;
  f.oy = (H - rows * f.cell) / 2 - (f.top - 1) * f.cell;
  return f;
}

void Sky(Canvas& c, Rng& rng, const WorldLook& w, int stars) {
  const double W = kFrameW, H = kFrameH;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
  cairo_pattern_add_color_stop_rgb(g, 0, w.sky_top.r, w.sky_top.g, w.sky_top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, w.sky_bottom.r, w.sky_bottom.g, w.sky_bottom.b);
  cairo_set_source(c.cr(), g);
  cairo_paint(c.cr());
  cairo_pattern_destroy(g);
  for (int i = 0; i < stars; ++i)
    Star(c, rng, rng.Range(10, W - 10), rng.Range(10, H * 0.4), rng.Range(2, 4), CrayonYellow(), 0);
}

// Ground in runs of one kind along each row, with a cap where the sky is above.
void GroundRuns(Canvas& c, Rng& rng, const levelsrc::Source& level, const PreviewFit& f, const WorldLook& w) {
  for (int row = f.top; row <= f.bottom; ++row) {
    for (int col = f.left; col <= f.right;) {
      if (!Ground(level, col, row)) {
        ++col;
        continue;
      }
      const Cell runKind = level.KindAt(col, row);
      const bool blockRun = runKind == Cell::kBlock || runKind == Cell::kConveyor;
      int end = col;
      while (end + 1 <= f.right && level.KindAt(end + 1, row) == runKind) ++end;
      const double x = f.ox + col * f.cell, y = f.oy + row * f.cell, rw = (end - col + 1) * f.cell;
      // Darker than in the game: at this size the ground must stand out from the sky around it.
      crayon::FillRect(c, rng, x, y, rw, f.cell + 0.5, Wax(blockRun ? w.block : w.ground_dark));
      for (int k = col; k <= end; ++k) {
        if (!Ground(level, k, row - 1) && runKind != Cell::kConveyor)
          crayon::FillRect(c, rng, f.ox + k * f.cell, y, f.cell, std::max(2.0, f.cell * 0.3), Wax(w.cap));
      }
      col = end + 1;
    }
  }
}

// An outline wherever ground meets sky.
void GroundRims(Canvas& c, Rng& rng, const levelsrc::Source& level, const PreviewFit& f, const WorldLook& w) {
  const crayon::StrokeStyle rim = Ink(std::max(1.4, f.cell * 0.18), w.outline);
  const double cell = f.cell;
  for (int row = f.top; row <= f.bottom; ++row) {
    for (int col = f.left; col <= f.right; ++col) {
      if (!Ground(level, col, row)) continue;
      const double x = f.ox + col * cell, y = f.oy + row * cell;
      if (!Ground(level, col, row - 1)) crayon::Line(c, rng, Pt{x, y}, Pt{x + cell, y}, rim);
      if (!Ground(level, col, row + 1)) crayon::Line(c, rng, Pt{x, y + cell}, Pt{x + cell, y + cell}, rim);
      if (!Ground(level, col - 1, row)) crayon::Line(c, rng, Pt{x, y}, Pt{x, y + cell}, rim);
      if (!Ground(level, col + 1, row)) crayon::Line(c, rng, Pt{x + cell, y}, Pt{x + cell, y + cell}, rim);
    }
  }
}

// An object standing in the cell at (x, y): the crayons at their starts, enemies as small grey shapes.
void Figure(Canvas& c, Rng& rng, const std::string& k, double x, double y, double cell) {
  if (k == "Player" || k == "Zuzud") {
    const bool first = k == "Player";
    Buddy(c, rng, x + cell / 2, y + cell, std::max(kFrameH * 0.16, cell * 2.6),
          (first ? CrayonRed() : CrayonBlue()).Shade(1.5), 0, first ? 1 : -1);
  } else if (k == "Chalk") {
    crayon::Shape(c, rng,
                  {{x + cell * 0.2, y - cell},
                   {x + cell * 0.8, y - cell},
                   {x + cell * 0.8, y + cell},
                   {x + cell * 0.2, y + cell}},
                  Wax(Rgba::Hex(0xFFE8E8EE)), Ink(1.4));
  } else if (k == "BlackPen" || k == "RedPen" || k == "PaperPlane" || k == "TapeSpider") {
    crayon::FillEllipse(c, rng, x + cell / 2, y + cell / 2, cell * 0.45, cell * 0.45,
                        Wax(k == "RedPen"     ? CrayonRed()
                            : k == "BlackPen" ? InkDark()
                                              : Rgba::Hex(0xFFB8B8C0)));
  }
}

// Belts as arrows, jump-through ledges, and the objects standing in open cells.
void Things(Canvas& c, Rng& rng, const levelsrc::Source& level, const PreviewFit& f, const WorldLook& w) {
  const double cell = f.cell;
  for (int row = f.top; row <= f.bottom; ++row) {
    for (int col = f.left; col <= f.right; ++col) {
      const Cell k = level.KindAt(col, row);
      const double x = f.ox + col * cell, y = f.oy + row * cell;
      if (k == Cell::kConveyor) {
        const double dir = level.map[row][col] == '<' ? -1 : 1, mx = x + cell / 2, my = y + cell / 2;
        crayon::Line(c, rng, Pt{mx - dir * cell * 0.3, my - cell * 0.25}, Pt{mx + dir * cell * 0.2, my},
                     Ink(1.2, w.block_dark));
        crayon::Line(c, rng, Pt{mx + dir * cell * 0.2, my}, Pt{mx - dir * cell * 0.3, my + cell * 0.25},
                     Ink(1.2, w.block_dark));
      } else if (k == Cell::kLedge) {
        crayon::FillRect(c, rng, x, y, cell, cell, Wax(w.ground_dark));
        crayon::FillRect(c, rng, x, y, cell, std::max(2.0, cell * 0.3), Wax(w.cap));
      } else if (k == Cell::kObject) {
        Figure(c, rng, level.LegendAt(col, row).name, x, y, cell);
      }
    }
  }
}

void Preview(Asset& a, const ArenaPreview& p) {
  Canvas& c = a.canvas;
  Rng& rng = a.rng;
  const WorldLook& w = World("arena");
  const levelsrc::Source& level = Level(p.source);
  const PreviewFit fit = Fit(level, kFrameW, kFrameH);
  const std::vector<Pt> frame = crayon::RoundRectPoints(3, 3, kFrameW - 6, kFrameH - 6, 12);
  SaveState place(c.cr());
  cairo_translate(c.cr(), kFrameLeft - p.x, kFrameTop - p.y);
  {
    SaveState save(c.cr());
    crayon::AddPath(c.cr(), frame, true);
    cairo_clip(c.cr());
    Sky(c, rng, w, p.stars);
    GroundRuns(c, rng, level, fit, w);
    GroundRims(c, rng, level, fit, w);
    Things(c, rng, level, fit, w);
  }
  crayon::Polyline(c, rng, frame, true, Ink(4, CrayonOrange()));
}

const bool registered = [] {
  for (const ArenaPreview& p : kArenaPreviews) {
    NeedLevelSource(p.source);
    RegisterAsset(p.picture, p.width, p.height, [p](Asset& a) { Preview(a, p); });
  }
  return true;
}();

}  // namespace
}  // namespace assetgen
