// A small RGBA drawing surface over cairo, used by every picture generator.
//
// Pixels are cairo ARGB32 (premultiplied) in memory; WritePng stores straight alpha.
// Coordinates are cairo user space: (0, 0) is the top-left pixel corner, so the centre
// of pixel (x, y) is (x + 0.5, y + 0.5).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace assetgen {

// A straight-alpha colour with components in 0..1.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;

  // From 0xAARRGGBB.
  static Rgba Hex(uint32_t argb);
  // A grey of level v (0 black .. 1 white).
  static Rgba Grey(double v, double a = 1.0) { return Rgba{v, v, v, a}; }
  Rgba WithAlpha(double alpha) const { return Rgba{r, g, b, alpha}; }
  // Mix towards `o` by t (0 keeps this colour, 1 gives o), alpha included.
  Rgba Mix(const Rgba& o, double t) const;
  // Scale the colour (not alpha) by f, clamped: f < 1 darkens, f > 1 lightens.
  Rgba Shade(double f) const;
};

// The colour key: pixels of exactly this opaque colour turn transparent when loaded.
constexpr uint32_t kColorKey = 0xFFFF00FFu;

class Canvas {
 public:
  Canvas(int width, int height);  // fully transparent
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }

  // Sets the cairo source colour.
  void SetSource(const Rgba& c) const;
  // Fills the whole canvas (operator SOURCE: replaces what is there).
  void Clear(const Rgba& c) const;
  // Fills a rectangle with SOURCE (replaces), no antialiasing at whole-pixel edges.
  void FillRectExact(double x, double y, double w, double h, const Rgba& c) const;

  // Straight-alpha 0xAARRGGBB access (flushes / marks the surface dirty as needed).
  uint32_t GetArgb(int x, int y) const;
  void SetArgb(int x, int y, uint32_t argb);
  uint8_t Alpha(int x, int y) const;

  // Multiplies alpha of every pixel in the rectangle by f (clamped to 0..1).
  void ScaleAlpha(int x, int y, int w, int h, double f);
  // Clears every pixel in the rectangle to transparent.
  void ClearRect(int x, int y, int w, int h);
  // Copies `src` (all of it) so its top-left lands at (x, y), OVER what is there.
  void Blit(const Canvas& src, double x, double y, double alpha = 1.0) const;

  // Moves any accidental exactly-opaque-magenta pixel one step off the key.
  void AvoidColorKey();
  // True when no pixel has alpha above `threshold` inside the rectangle.
  bool IsBlank(int x, int y, int w, int h, uint8_t threshold = 0) const;

  // Writes a PNG (straight alpha). Returns false on failure.
  bool WritePng(const std::string& path) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Saves and restores the cairo state around a scope.
class SaveState {
 public:
  explicit SaveState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~SaveState() { cairo_restore(cr_); }
  SaveState(const SaveState&) = delete;
  SaveState& operator=(const SaveState&) = delete;

 private:
  cairo_t* cr_;
};

}  // namespace assetgen
