// Presenting a frame into a window: the scaled, letter-boxed picture against SDL's own scaled blit, the
// SDL window's surface, and a headless window whose size is not the one it was asked for.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/frame_scaler.h"
#include "platform/raster/software_device.h"
#include "platform/sdl/sdl_window.h"
#include "platform/window.h"

namespace {

constexpr int kFrameW = 800, kFrameH = 600;

// A frame of random pixels, alpha too: the window's unused byte must come out as SDL writes it.
std::vector<std::uint32_t> RandomFrame(unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(kFrameW) * kFrameH);
  for (std::uint32_t& p : frame) p = static_cast<std::uint32_t>(random());
  return frame;
}

// What the window showed before the fast path: black bars filled by SDL, the frame blitted or scaled by
// SDL into the letterbox.
std::vector<std::uint32_t> SdlPresent(const std::vector<std::uint32_t>& frame, int w, int h, Uint32 format) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(frame.data()), kFrameW, kFrameH,
                                                           32, kFrameW * 4, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_TRUE(target && source) << SDL_GetError();
  std::vector<std::uint32_t> out;
  if (target && source) {
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_FillRect(target, nullptr, 0x12345678u);  // whatever the surface held before
    const plat::PresentArea area = plat::LetterboxArea(kFrameW, kFrameH, w, h);
    SDL_Rect dest{area.x, area.y, area.w, area.h};
    if (area.w != w || area.h != h) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    if (area.w == kFrameW && area.h == kFrameH)
      SDL_BlitSurface(source, nullptr, target, &dest);
    else
      SDL_BlitScaled(source, nullptr, target, &dest);
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(target->pixels) +
                                                               static_cast<std::ptrdiff_t>(y) * target->pitch);
      out.insert(out.end(), row, row + w);
    }
  }
  if (source) SDL_FreeSurface(source);
  if (target) SDL_FreeSurface(target);
  return out;
}

struct WindowSize {
  int w, h;
};
const WindowSize kSizes[] = {{1920, 1080}, {1280, 1024}, {1024, 768}, {800, 600}, {801, 601}, {640, 480}, {2560, 1080}};

TEST(FrameScaler, MatchesSdlsScaledBlitForEverySizeAndBothSurfaceFormats) {
  const std::vector<std::uint32_t> frame = RandomFrame(7);
  plat::FrameScaler scaler;  // one scaler for every size: its maps follow the size
  for (const WindowSize& size : kSizes)
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
      SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << " " << SDL_GetPixelFormatName(format));
      const std::vector<std::uint32_t> expected = SdlPresent(frame, size.w, size.h, format);
      // A pitch wider than the row, as a window surface may have; the spare pixels stay untouched.
      const int pitch = size.w + 3;
      std::vector<std::uint32_t> target(static_cast<std::size_t>(pitch) * size.h, 0xDEADBEEFu);
      scaler.Present(frame.data(), kFrameW, kFrameH, target.data(), pitch, size.w, size.h,
                     format == SDL_PIXELFORMAT_ARGB8888 ? 0xFFFFFFFFu : 0x00FFFFFFu);
      std::size_t differ = 0, spareTouched = 0;
      for (int y = 0; y < size.h; ++y) {
        for (int x = 0; x < size.w; ++x)
          differ +=
              target[static_cast<std::size_t>(y) * pitch + x] != expected[static_cast<std::size_t>(y) * size.w + x];
        for (int x = size.w; x < pitch; ++x)
          spareTouched += target[static_cast<std::size_t>(y) * pitch + x] != 0xDEADBEEFu;
      }
      EXPECT_EQ(differ, 0u);
      EXPECT_EQ(spareTouched, 0u);
    }
}

// The SDL window on SDL's dummy video driver (full screen at the driver's 1024 x 768): its surface holds
// what SDL's own blit gave.
TEST(FrameScaler, SdlWindowSurfaceHoldsTheScaledFrame) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  plat::SdlWindow window;
  ASSERT_TRUE(window.Create("Plumquill", 100, 100, kFrameW, kFrameH)) << SDL_GetError();
  const std::vector<std::uint32_t> frame = RandomFrame(11);
  window.PresentFrame(frame.data(), kFrameW, kFrameH);
  SDL_Surface* surface = SDL_GetWindowSurface(window.Handle());
  ASSERT_NE(surface, nullptr);
  ASSERT_TRUE(surface->w != kFrameW || surface->h != kFrameH) << "the driver's screen is the frame's size";
  const std::vector<std::uint32_t> expected = SdlPresent(frame, surface->w, surface->h, surface->format->format);
  std::size_t differ = 0;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) differ += row[x] != expected[static_cast<std::size_t>(y) * surface->w + x];
  }
  EXPECT_EQ(differ, 0u);
  window.Destroy();
}

// Counts the pixels of the window outside the picture's area that are not black, and inside it those that
// are not the frame pixel nearest sampling picks.
void ExpectLetterboxed(const plat::HeadlessWindow& window, const std::vector<std::uint32_t>& frame, int x0, int y0,
                       int w, int h) {
  ASSERT_EQ(window.Pixels().size(), static_cast<std::size_t>(window.shownWidth) * window.shownHeight);
  std::size_t wrongBars = 0, wrongPicture = 0;
  for (int y = 0; y < window.shownHeight; ++y)
    for (int x = 0; x < window.shownWidth; ++x) {
      const std::uint32_t shown = window.Pixels()[static_cast<std::size_t>(y) * window.shownWidth + x];
      if (x < x0 || x >= x0 + w || y < y0 || y >= y0 + h) {
        wrongBars += shown != 0;
        continue;
      }
      const int fx = static_cast<int>((2LL * (x - x0) + 1) * kFrameW / (2LL * w));
      const int fy = static_cast<int>((2LL * (y - y0) + 1) * kFrameH / (2LL * h));
      const std::uint32_t want = frame[static_cast<std::size_t>(fy) * kFrameW + fx] & 0x00FFFFFFu;
      wrongPicture += shown != want;
    }
  EXPECT_EQ(wrongBars, 0u);
  // The fixed-point steps may land a column or row off the exact centre of a few pixels.
  EXPECT_LE(wrongPicture, static_cast<std::size_t>(w + h) * 2);
}

// A full-screen window that kept its 800 x 600 size (no window manager resized it), and later one resized
// to other shapes: each present fits the picture to the size reported then.
TEST(FrameScaler, HeadlessWindowLetterboxesIntoTheSizeItReportsAtEachPresent) {
  plat::HeadlessWindow window;
  ASSERT_TRUE(window.Create("Plumquill", 100, 100, kFrameW, kFrameH));
  plat::raster::SoftwareDevice device(&window);
  const std::vector<std::uint32_t> frame = RandomFrame(3);
  ASSERT_EQ(device.BeginScene(), plat::kOk);
  ASSERT_EQ(device.DrawScreenPixels(frame.data(), kFrameW, kFrameH, kFrameW, 0, 0, plat::Rect{0, 0, kFrameW, kFrameH},
                                    0xFFFFFFFFu),
            plat::kOk);
  ASSERT_EQ(device.EndScene(), plat::kOk);
  ASSERT_EQ(device.Present(), plat::kOk);
  std::vector<std::uint32_t> presented;
  device.ReadBack(presented);

  struct Case {
    int reportedW, reportedH;  // 0: as asked
    int x0, y0, w, h;          // where the picture must be
  };
  const Case cases[] = {
      {0, 0, 0, 0, 800, 600},            // the size asked for: texel for pixel
      {1920, 1080, 240, 0, 1440, 1080},  // resized to a wide screen: bars left and right
      {800, 600, 0, 0, 800, 600},        // full screen but never resized
      {1280, 1024, 0, 32, 1280, 960},    // a taller screen: bars above and below
      {640, 400, 53, 0, 533, 400},       // smaller than the frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "reported " << c.reportedW << "x" << c.reportedH);
    window.reportedWidth = c.reportedW;
    window.reportedHeight = c.reportedH;
    window.PresentFrame(presented.data(), kFrameW, kFrameH);
    EXPECT_EQ(window.shownWidth, c.reportedW ? c.reportedW : kFrameW);
    EXPECT_EQ(window.shownHeight, c.reportedH ? c.reportedH : kFrameH);
    ExpectLetterboxed(window, presented, c.x0, c.y0, c.w, c.h);
  }
}

}  // namespace
