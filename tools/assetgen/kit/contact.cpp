#include "kit/contact.h"

#include <cstdio>

namespace assetgen {

bool WriteContactSheet(const Asset& asset, const std::string& path) {
  const int w = asset.canvas.width(), h = asset.canvas.height();
  const int header = 24;
  Canvas sheet(w, h + header);
  cairo_t* cr = sheet.cr();
  sheet.Clear(Rgba::Hex(0xFF303030));
  // Checkerboard under the picture.
  for (int y = 0; y < h; y += 8)
    for (int x = 0; x < w; x += 8)
      sheet.FillRectExact(x, header + y, 8, 8, ((x + y) / 8) % 2 ? Rgba::Hex(0xFFB8B8B8) : Rgba::Hex(0xFF8C8C8C));
  sheet.Blit(asset.canvas, 0, header);

  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 14);
  sheet.SetSource(Rgba::Hex(0xFFFFFFFF));
  char title[256];
  std::snprintf(title, sizeof title, "%s  %dx%d  (%zu cuts)", asset.name.c_str(), w, h, asset.cuts.size());
  cairo_move_to(cr, 4, 17);
  cairo_show_text(cr, title);

  const Rgba colours[3] = {Rgba::Hex(0xFF00E0FF), Rgba::Hex(0xFFFF3030), Rgba::Hex(0xFF30FF30)};
  cairo_set_line_width(cr, 1.0);
  cairo_set_font_size(cr, 11);
  int i = 0;
  for (const CutRect& c : asset.cuts) {
    sheet.SetSource(colours[i++ % 3].WithAlpha(0.9));
    cairo_rectangle(cr, c.x + 0.5, header + c.y + 0.5, c.w - 1, c.h - 1);
    cairo_stroke(cr);
    if (!c.label.empty()) {
      cairo_move_to(cr, c.x + 3, header + c.y + 12);
      cairo_show_text(cr, c.label.c_str());
    }
  }
  return sheet.WritePng(path);
}

}  // namespace assetgen
