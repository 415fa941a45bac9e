#include "kit/canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
}  // namespace

Rgba Rgba::Hex(uint32_t argb) {
  return Rgba{((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
              ((argb >> 24) & 0xFF) / 255.0};
}

Rgba Rgba::Mix(const Rgba& o, double t) const {
  return Rgba{r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Rgba Rgba::Shade(double f) const {
  if (f <= 1.0) return Rgba{Clamp01(r * f), Clamp01(g * f), Clamp01(b * f), a};
  const double t = Clamp01(f - 1.0);
  return Rgba{r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a};
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::SetSource(const Rgba& c) const { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void Canvas::Clear(const Rgba& c) const {
  SaveState s(cr_);
  cairo_reset_clip(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  SetSource(c);
  cairo_paint(cr_);
}

void Canvas::FillRectExact(double x, double y, double w, double h, const Rgba& c) const {
  SaveState s(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  SetSource(c);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_fill(cr_);
}

uint32_t Canvas::GetArgb(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
  const uint32_t a = p >> 24;
  if (a == 0) return 0;
  auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

void Canvas::SetArgb(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  const uint32_t a = argb >> 24;
  auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
  *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) =
      (a << 24) | (pre((argb >> 16) & 0xFF) << 16) | (pre((argb >> 8) & 0xFF) << 8) | pre(argb & 0xFF);
  cairo_surface_mark_dirty_rectangle(surface_, x, y, 1, 1);
}

uint8_t Canvas::Alpha(int x, int y) const { return static_cast<uint8_t>(GetArgb(x, y) >> 24); }

void Canvas::ScaleAlpha(int x0, int y0, int w, int h, double f) {
  f = Clamp01(f);
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = std::max(0, y0); y < std::min(height_, y0 + h); ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = std::max(0, x0); x < std::min(width_, x0 + w); ++x) {
      const uint32_t p = row[x];
      auto sc = [f](uint32_t c) { return static_cast<uint32_t>(c * f + 0.5); };
      row[x] = (sc(p >> 24) << 24) | (sc((p >> 16) & 0xFF) << 16) | (sc((p >> 8) & 0xFF) << 8) | sc(p & 0xFF);
    }
  }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::ClearRect(int x, int y, int w, int h) { ScaleAlpha(x, y, w, h, 0.0); }

void Canvas::Blit(const Canvas& src, double x, double y, double alpha) const {
  SaveState s(cr_);
  cairo_set_source_surface(cr_, src.surface(), x, y);
  cairo_paint_with_alpha(cr_, alpha);
}

void Canvas::AvoidColorKey() {
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < width_; ++x)
      if (row[x] == kColorKey) row[x] = 0xFFFE00FEu;
  }
  cairo_surface_mark_dirty(surface_);
}

bool Canvas::IsBlank(int x0, int y0, int w, int h, uint8_t threshold) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = std::max(0, y0); y < std::min(height_, y0 + h); ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = std::max(0, x0); x < std::min(width_, x0 + w); ++x)
      if ((row[x] >> 24) > threshold) return false;
  }
  return true;
}

bool Canvas::WritePng(const std::string& path) const {
  cairo_surface_flush(surface_);
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace assetgen
