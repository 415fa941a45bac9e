// The rasteriser's shortcuts against its plain paths: turned quads filled between their four edges,
// lazily written clears, the row blending of sampled and copied texels, texture rows blended by their
// clear, opaque and mixed runs, and the AVX-512 and AVX2 kernels against the SSE2 ones, all bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "graphics/renderer.h"
#include "platform/graphics_device.h"
#include "platform/headless/headless_platform.h"
#include "platform/raster/pixel_math.h"
#include "platform/raster/soft_texture.h"
#include "platform/raster/software_device.h"
#include "platform/raster/span_blend.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Texels of every alpha the shortcuts care about: 0, 255 and in between, in runs and alone.
plat::Image MixedPicture(int width, int height, std::mt19937& rng) {
  plat::Image image;
  image.width = width;
  image.height = height;
  const std::uint32_t alphas[] = {0x00, 0x00, 0xFF, 0xFF, 0x80, 0x01, 0xFE};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t alpha = (x / 3 + y / 5) % 4 == 0 ? alphas[rng() % 7] : alphas[(x / 6 + y / 6) % 7];
      image.pixels.push_back((alpha << 24) | (rng() & 0xFFFFFFu));
    }
  return image;
}

// Drawn art: opaque and clear blocks of many widths with translucent rims, so that rows have long clear
// and opaque runs as well as short ones.
plat::Image CutoutPicture(int width, int height, std::mt19937& rng) {
  plat::Image image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y) {
    std::uint32_t alpha = 0;
    for (int x = 0, left = 0; x < width; ++x, --left) {
      if (left <= 0) {
        const std::uint32_t kinds[] = {0x00, 0xFF, 0xFF, 0x00, 0x9A};
        alpha = kinds[rng() % 5];
        left = 1 + static_cast<int>(rng() % 24);
        if (alpha != 0x9A && (y % 9 == 0)) alpha = 0x40;  // a translucent line now and then
      }
      image.pixels.push_back((alpha << 24) | (rng() & 0xFFFFFFu));
    }
  }
  return image;
}

plat::Image OpaquePicture(int width, int height, std::mt19937& rng) {
  plat::Image image;
  image.width = width;
  image.height = height;
  for (int i = 0; i < width * height; ++i) image.pixels.push_back(0xFF000000u | (rng() & 0xFFFFFFu));
  return image;
}

plat::Mat4 CameraWorld(int cx, int cy, float zoom) {
  plat::Mat4 m = plat::MatrixTranslation(static_cast<float>(-cx), static_cast<float>(cy), zoom);
  m.m[1][1] = -1.0f;
  return m;
}

class RasterPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_ = std::make_unique<plat::HeadlessPlatform>(".");
    renderer_ = std::make_unique<cRenderer>();
    ASSERT_EQ(renderer_->Init(&platform_->window), plat::kOk);
    device_ = dynamic_cast<plat::raster::SoftwareDevice*>(platform_->graphics.get());
    ASSERT_NE(device_, nullptr);
    std::mt19937 rng(11);
    const int sizes[][2] = {{32, 32}, {64, 16}, {1, 1}, {8, 128}, {100, 50}};
    for (const auto& size : sizes) textures_.push_back(device_->CreateTexture(MixedPicture(size[0], size[1], rng)));
    textures_.push_back(device_->CreateTexture(CutoutPicture(128, 64, rng)));
    textures_.push_back(device_->CreateTexture(OpaquePicture(64, 64, rng)));
  }
  void TearDown() override {
    for (plat::ITexture* texture : textures_) texture->Release();
    device_->SetFastPaths(true);
    device_->SetBands(true);
    plat::raster::SetAvx2Kernels(true);
    plat::raster::SetAvx512Kernels(true);
    renderer_.reset();
    platform_.reset();
  }

  std::unique_ptr<plat::HeadlessPlatform> platform_;
  std::unique_ptr<cRenderer> renderer_;
  plat::raster::SoftwareDevice* device_ = nullptr;
  std::vector<plat::ITexture*> textures_;
};

}  // namespace

TEST_F(RasterPaths, TurnedQuadsAndLazyClearsDrawWhatTheGeneralPathDraws) {
  // Turned, sheared and tiny quads of every kind (tinted, translucent, wrapping, mirrored, untextured
  // and convex or not), with clears and an opaque full-width picture in between, through camera and
  // zoom: the frame read mid-way and at the end is the same on the general path (SSE2 kernels, one
  // thread) as with the shortcuts, on AVX2 kernels where the CPU has them and on SSE2 ones, drawn in
  // two bands at once.
  const std::uint32_t colours[] = {kWhite, 0x80FFFFFFu, 0xFF7F3FC0u, 0x40A0FF20u, 0x01FFFFFFu, 0xFF000000u};
  for (int round = 0; round < 6; ++round) {
    std::mt19937 world(static_cast<unsigned>(100 + round));
    const float zoom = round % 2 ? std::uniform_real_distribution<float>(0.0f, 300.0f)(world) : 0.0f;
    const plat::Mat4 camera =
        CameraWorld(static_cast<int>(world() % 100) - 50, static_cast<int>(world() % 100) - 50, zoom);
    std::vector<std::uint32_t> frames[3], middles[3];
    for (int pass = 0; pass < 3; ++pass) {
      std::mt19937 draws(static_cast<unsigned>(round));
      auto dInt = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(draws); };
      auto dReal = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(draws); };
      device_->SetFastPaths(pass != 2);
      device_->SetBands(pass != 2);
      plat::raster::SetAvx2Kernels(pass == 0);
      renderer_->SetWorldTransform(camera);
      const std::uint32_t clear = 0xFF336699u;
      renderer_->BeginFrame(true, &clear);
      for (int k = 0; k < 160; ++k) {
        const int kind = dInt(0, 9);
        if (kind == 0) {
          // An opaque picture across the whole target, then a clear: rows covered whole and rows not.
          renderer_->DrawQuad(textures_.back(), cUVRect(0.0f, 1.0f, 0.0f, 1.0f),
                              plat::Rect{-100, dInt(-100, 300), 900, dInt(300, 700)}, kWhite, 0.0f, 0);
          if (dInt(0, 1)) renderer_->ClearTarget(0xFF000000u | draws());
        } else if (kind == 1) {
          // Four corners anywhere, one colour: convex or not, some in a line.
          renderer_->BindTexture(dInt(0, 1) ? nullptr : textures_[dInt(0, 6)]);
          plat::Vertex fan[4];
          const std::uint32_t colour = colours[dInt(0, 5)];
          for (plat::Vertex& v : fan)
            v = plat::Vertex{dReal(-50.0f, 850.0f), -dReal(-50.0f, 650.0f), 0.0f, colour, dReal(-2, 2), dReal(-2, 2)};
          if (dInt(0, 3) == 0)
            fan[2] = plat::Vertex{(fan[1].x + fan[3].x) / 2, (fan[1].y + fan[3].y) / 2, 0.0f, colour, 0, 0};
          device_->DrawTriangleFan(fan, 2);
        } else if (kind == 9) {
          // Screen pixels (like text), clipped; the caller's buffer may be reused at once.
          std::mt19937 local(static_cast<unsigned>(draws()));
          const plat::Image picture = MixedPicture(dInt(1, 90), dInt(1, 70), local);
          std::vector<std::uint32_t> scratch(picture.pixels.begin(), picture.pixels.end());
          const int x = dInt(-60, 820), y = dInt(-60, 620);
          const plat::Rect clip{dInt(-10, 400), dInt(-10, 300), dInt(300, 810), dInt(250, 610)};
          device_->DrawScreenPixels(scratch.data(), picture.width, picture.height, picture.width, x, y, clip,
                                    colours[dInt(0, 5)]);
          std::fill(scratch.begin(), scratch.end(), 0xFF00FF00u);
        } else if (kind == 3 || kind == 4) {
          // Upright, texel for pixel, wrapping: texture rows blended by their runs.
          plat::ITexture* texture = textures_[dInt(0, 6)];
          const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
          const int w = dInt(1, 300), h = dInt(1, 200), x = dInt(-100, 850), y = dInt(-100, 650);
          const float l = static_cast<float>(dInt(-64, 64)) / tw, t = static_cast<float>(dInt(-64, 64)) / th;
          const float r = l + static_cast<float>(w) / tw, b = t + static_cast<float>(h) / th;
          const float x0 = static_cast<float>(x) - 0.5f, y0 = static_cast<float>(y) - 0.5f;
          const float x1 = x0 + static_cast<float>(w), y1 = y0 + static_cast<float>(h);
          const std::uint32_t colour = colours[dInt(0, 5)];
          const plat::Vertex fan[4] = {{x0, y0, 0.0f, colour, l, t},
                                       {x1, y0, 0.0f, colour, r, t},
                                       {x1, y1, 0.0f, colour, r, b},
                                       {x0, y1, 0.0f, colour, l, b}};
          renderer_->BindTexture(texture);
          device_->DrawTriangleFan(fan, 2);
        } else {
          const float l = dReal(-1.5f, 1.5f), t = dReal(-1.5f, 1.5f);
          const cUVRect uv(l, l + dReal(-1.0f, 1.0f), t, t + dReal(-1.0f, 1.0f));
          const int w = dInt(0, 2) == 0 ? dInt(1, 6) : dInt(1, 260), h = dInt(0, 2) == 0 ? dInt(1, 6) : dInt(1, 260);
          const int x = dInt(-100, 850), y = dInt(-100, 650);
          const float angle = kind == 2 ? 3.14159265f : dReal(-7.0f, 7.0f);
          renderer_->DrawQuad(dInt(0, 6) == 0 ? nullptr : textures_[dInt(0, 6)], uv, plat::Rect{x, y, x + w, y + h},
                              colours[dInt(0, 5)], angle, static_cast<std::uint8_t>(dInt(0, 1)));
        }
        if (k == 80) {
          const std::uint32_t* target = device_->Target();
          middles[pass].assign(target, target + plat::kFrameWidth * plat::kFrameHeight);
        }
      }
      renderer_->EndFrame(true);
      device_->ReadBack(frames[pass]);
    }
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_TRUE(middles[pass] == middles[2]) << "round " << round << ", pass " << pass << ", read mid-frame";
      EXPECT_TRUE(frames[pass] == frames[2]) << "round " << round << ", pass " << pass;
    }
  }
}

TEST_F(RasterPaths, SmallTurnedParticlesDrawWhatTheGeneralPathDraws) {
  // Particles: quads of 1 to 40 pixels across, turned by any angle (and by nearly none), from small
  // pictures with clear corners and translucent rims (and from 1 x 1 and wide ones), under random tints
  // and alphas, over an opaque background that makes the frame heavy enough for two bands; many sit
  // across the frame's edges and the rows where the bands may meet. Drawn over several frames so that
  // the bands' meeting row moves, each frame is the same as on the general path (with the sixteen-pixel
  // walk where the CPU has AVX-512, the eight-pixel one and the SSE2 one).
  std::vector<plat::ITexture*> pictures;
  for (const auto& size : {std::pair{16, 16}, std::pair{8, 8}, std::pair{32, 32}, std::pair{4, 2}}) {
    plat::Image spark;
    spark.width = size.first;
    spark.height = size.second;
    for (int y = 0; y < spark.height; ++y)
      for (int x = 0; x < spark.width; ++x) {
        const float dx = (x + 0.5f) / spark.width - 0.5f, dy = (y + 0.5f) / spark.height - 0.5f;
        const float r = 2.0f * std::sqrt(dx * dx + dy * dy);
        const auto alpha = r > 1.0f ? 0u : (r > 0.6f ? static_cast<std::uint32_t>((1.0f - r) * 600.0f) : 0xFFu);
        spark.pixels.push_back((alpha << 24) | static_cast<std::uint32_t>(x * 0x0B0301 + y * 0x010507));
      }
    pictures.push_back(device_->CreateTexture(spark));
  }
  pictures.push_back(textures_[2]);  // 1 x 1
  pictures.push_back(textures_[1]);  // 64 x 16, mixed
  const std::uint32_t alphas[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
  for (int round = 0; round < 3; ++round) {
    std::mt19937 world(static_cast<unsigned>(300 + round));
    const float zoom = round == 1 ? 120.0f : 0.0f;
    const plat::Mat4 camera =
        CameraWorld(static_cast<int>(world() % 100) - 50, static_cast<int>(world() % 100) - 50, zoom);
    std::vector<std::uint32_t> frames[4][4];
    for (int pass = 0; pass < 4; ++pass) {
      device_->SetFastPaths(pass != 3);
      device_->SetBands(pass != 3);
      plat::raster::SetAvx2Kernels(pass <= 1);
      plat::raster::SetAvx512Kernels(pass == 0);
      renderer_->SetWorldTransform(camera);
      std::mt19937 draws(static_cast<unsigned>(round));
      auto dInt = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(draws); };
      auto dReal = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(draws); };
      for (int frame = 0; frame < 4; ++frame) {
        const std::uint32_t clear = 0xFF203040u;
        renderer_->BeginFrame(true, &clear);
        renderer_->DrawQuad(textures_.back(), cUVRect(0.0f, 12.5f, 0.0f, 9.4f), plat::Rect{-60, -60, 860, 660}, kWhite,
                            0.0f, 0);
        for (int k = 0; k < 600; ++k) {
          const int w = dInt(0, 3) == 0 ? dInt(1, 6) : dInt(4, 40), h = dInt(0, 3) == 0 ? w : dInt(1, 40);
          int x = dInt(-40, 840), y = dInt(-40, 640);
          const int where = dInt(0, 5);
          if (where == 0) x = dInt(0, 1) ? dInt(-w, 4) : dInt(796 - w, 804);  // across the left or right edge
          if (where == 1) y = dInt(0, 1) ? dInt(-h, 4) : dInt(596 - h, 604);  // across the top or bottom
          if (where >= 2 && where <= 3) y = dInt(140, 460) - h / 2;           // where the bands may meet
          const int turn = dInt(0, 9);
          const float angle =
              turn == 0 ? dReal(-0.002f, 0.002f) : (turn == 1 ? 1.5707964f * dInt(1, 3) : dReal(-7.0f, 7.0f));
          const std::uint32_t alpha = dInt(0, 2) == 0 ? alphas[dInt(0, 5)] : static_cast<std::uint32_t>(dInt(0, 255));
          const std::uint32_t colour =
              dInt(0, 4) == 0 ? (alpha << 24) | 0xFFFFFFu : (alpha << 24) | (draws() & 0xFFFFFFu);
          const cUVRect uv =
              dInt(0, 3) == 0 ? cUVRect(dReal(-1.0f, 1.0f), dReal(-1.0f, 2.0f), dReal(-1.0f, 1.0f), dReal(-1.0f, 2.0f))
                              : cUVRect(0.0f, 1.0f, 0.0f, 1.0f);
          renderer_->DrawQuad(pictures[static_cast<std::size_t>(dInt(0, 5))], uv, plat::Rect{x, y, x + w, y + h},
                              colour, angle, static_cast<std::uint8_t>(dInt(0, 1)));
        }
        renderer_->EndFrame(true);
        device_->ReadBack(frames[pass][frame]);
      }
    }
    for (int pass = 0; pass < 3; ++pass)
      for (int frame = 0; frame < 4; ++frame)
        EXPECT_TRUE(frames[pass][frame] == frames[3][frame])
            << "round " << round << ", pass " << pass << ", frame " << frame;
  }
  for (plat::ITexture* picture : pictures)
    if (picture != textures_[1] && picture != textures_[2]) picture->Release();
}

TEST(RowBlends, SampledCopiedAndPitchedRunsMatchThePerPixelFormulas) {
  // Every kind of tint, runs of every length around the four-, eight- and sixteen-pixel groups, texel
  // steps that wrap, mirror and turn, in 32.32 fixed point modulo 2^64; on the AVX2 kernels with the
  // sixteen-pixel ones and without them (where the CPU has them) and on the SSE2 ones.
  using namespace plat::raster;
  for (int kernels = 0; kernels < 3; ++kernels) {
    const bool avx2 = kernels < 2;
    SetAvx2Kernels(avx2);
    SetAvx512Kernels(kernels == 0);
    std::mt19937 rng(5);
    const int shift = 4;  // a 16 x 8 texture
    std::vector<std::uint32_t> texels(16 * 8);
    const std::uint32_t alphas[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    const std::uint32_t colours[] = {0xFFFFFFFFu, 0x80FFFFFFu, 0x00FFFFFFu, 0xFF102030u, 0x7FFFA0C0u};
    for (int round = 0; round < 300; ++round) {
      for (std::uint32_t& t : texels)
        t = ((round % 3 == 0 ? alphas[(&t - texels.data()) / 5 % 6] : alphas[rng() % 6]) << 24) | (rng() & 0xFFFFFFu);
      const std::uint32_t colour = round % 4 == 3 ? static_cast<std::uint32_t>(rng()) : colours[round % 5];
      auto wide = [&]() { return (static_cast<std::uint64_t>(rng()) << 32) | rng(); };
      const std::uint64_t steps[] = {1ull << 32, 0xFFFFFFFFull << 32, wide(), (1ull << 31) + 12345, 0};
      const std::uint64_t sdx = steps[rng() % 5], tdx = round % 2 ? steps[rng() % 5] : 0;
      const TexelWalk walk(texels.data(), shift, 15, 7, wide(), sdx, wide(), wide(), tdx, wide());

      std::vector<std::uint32_t> target(40 * 12), want;
      for (std::uint32_t& p : target) p = 0xFF000000u | (rng() & 0xFFFFFFu);
      want = target;
      std::vector<PixelRun> runs;
      for (int y = 0; y < 12; ++y) {
        const int x = static_cast<int>(rng() % 20), count = static_cast<int>(rng() % (40 - x + 1));
        runs.push_back(PixelRun{target.data() + y * 40 + x, x, y, count});
        std::uint64_t s =
            walk.sBase + walk.sdx * static_cast<std::uint64_t>(x) + walk.sdy * static_cast<std::uint64_t>(y);
        std::uint64_t t =
            walk.tBase + walk.tdx * static_cast<std::uint64_t>(x) + walk.tdy * static_cast<std::uint64_t>(y);
        for (int k = 0; k < count; ++k, s += walk.sdx, t += walk.tdx) {
          const std::uint32_t texel = texels[(((t >> 32) & 7) << shift) | ((s >> 32) & 15)];
          BlendPixel(&want[static_cast<std::size_t>(y * 40 + x + k)], ModulateArgb(texel, colour));
        }
      }
      BlendWalk(runs.data(), static_cast<int>(runs.size()), walk, colour);
      ASSERT_EQ(target, want) << "sampled, round " << round << ", kernels " << kernels;

      // The same texels taken whole rows at a time: a pitched block, and a list of runs.
      std::vector<std::uint32_t> pitched = target, listed = target;
      want = target;
      const int count = static_cast<int>(rng() % 17), rows = static_cast<int>(rng() % 9);
      std::vector<TexelRun> list;
      for (int r = 0; r < rows; ++r) {
        list.push_back(TexelRun{listed.data() + r * 40 + 3, texels.data() + r * 16, count});
        for (int k = 0; k < count; ++k)
          BlendPixel(&want[static_cast<std::size_t>(r * 40 + 3 + k)],
                     ModulateArgb(texels[static_cast<std::size_t>(r * 16 + k)], colour));
      }
      BlendTexelRows(pitched.data() + 3, 40, texels.data(), 16, count, rows, colour);
      BlendTexelRuns(list.data(), static_cast<int>(list.size()), colour);
      ASSERT_EQ(pitched, want) << "pitched, round " << round << (avx2 ? ", AVX2" : "");
      ASSERT_EQ(listed, want) << "listed, round " << round << (avx2 ? ", AVX2" : "");
    }
  }
  SetAvx2Kernels(true);
  SetAvx512Kernels(true);
}

TEST(RowBlends, TextureRowsBlendedByTheirRunsMatchThePerPixelFormulas) {
  // Rows with clear, opaque and translucent runs of every length, cut anywhere, under every kind of
  // colour (white, faded, tinted opaque, tinted and faded): passing over the clear runs and copying or
  // tinting the opaque ones leaves what blending every texel leaves. The runs must also describe the
  // row: a texel blended as clear or opaque that is not would show. On the AVX2 kernels with the
  // sixteen-pixel ones and without them, and on the SSE2 ones.
  using namespace plat::raster;
  const std::uint32_t colours[] = {0xFFFFFFFFu, 0x80FFFFFFu, 0xFF7F3FC0u, 0x40A0FF20u, 0x01FFFFFFu, 0xFFFFFF00u};
  for (int kernels = 0; kernels < 3; ++kernels) {
    const bool avx2 = kernels < 2;
    SetAvx2Kernels(avx2);
    SetAvx512Kernels(kernels == 0);
    std::mt19937 rng(17);
    for (int round = 0; round < 60; ++round) {
      const int shift = 2 + round % 6, width = 1 << shift, height = 4;
      plat::PixelBuffer texels;
      const std::uint32_t alphas[] = {0x00, 0xFF, 0x00, 0xFF, 0x01, 0xFE, 0x80};
      for (int y = 0; y < height; ++y)
        for (int x = 0, left = 0, alpha = 0; x < width; ++x, --left) {
          if (left <= 0) {
            alpha = static_cast<int>(alphas[rng() % 7]);
            left = 1 + static_cast<int>(rng() % 20);
          }
          texels.push_back((static_cast<std::uint32_t>(alpha) << 24) | (rng() & 0xFFFFFFu));
        }
      auto* texture = new SoftTexture(width, height, texels);
      for (int y = 0; y < height; ++y) {
        int runCount = 0;
        const ClassRun* runs = texture->RowRuns(static_cast<std::uint32_t>(y), runCount);
        ASSERT_GT(runCount, 0);
        ASSERT_EQ(RunStart(runs[0]), 0);
        for (int cut = 0; cut < 8; ++cut) {
          const int col = static_cast<int>(rng() % static_cast<unsigned>(width));
          const int count = static_cast<int>(rng() % static_cast<unsigned>(width - col + 1));
          const std::uint32_t colour = colours[(round + cut) % 6];
          std::vector<std::uint32_t> target(static_cast<std::size_t>(width)), want;
          for (std::uint32_t& p : target) p = 0xFF000000u | (rng() & 0xFFFFFFu);
          want = target;
          const std::uint32_t* row = texture->Texels() + y * width;
          for (int k = 0; k < count; ++k)
            BlendPixel(&want[static_cast<std::size_t>(k)], ModulateArgb(row[col + k], colour));
          BlendClassifiedRow(target.data(), row, runs, runCount, width, col, count, colour);
          ASSERT_EQ(target, want) << "round " << round << ", row " << y << ", texels " << col << " + " << count
                                  << ", colour " << std::hex << colour << ", kernels " << kernels;
        }
      }
      texture->Release();
    }
  }
  SetAvx2Kernels(true);
  SetAvx512Kernels(true);
}

TEST(RasterCoverage, TrianglesAndConvexQuadsCoverWhatTheEdgeRuleCovers) {
  // Corners on a half-pixel lattice, so that edges run through pixel centres often (horizontal ones
  // too), against the rule itself: a centre is covered when every edge function is positive there, or
  // zero on a top or left edge. A quad covers what its two triangles cover, each pixel once.
  using plat::raster::ScreenVertex;
  constexpr int kW = 48, kH = 40;
  std::vector<std::uint32_t> target(kW * kH);
  auto edgeCovers = [](const ScreenVertex& p, const ScreenVertex& q, std::int64_t X, std::int64_t Y) {
    const std::int64_t dx = q.x - p.x, dy = q.y - p.y;
    const std::int64_t e = dx * (Y - p.y) - dy * (X - p.x);
    return e > 0 || (e == 0 && (dy < 0 || (dy == 0 && dx > 0)));
  };
  auto triangleCovers = [&](ScreenVertex a, ScreenVertex b, ScreenVertex c, int i, int j) {
    const std::int64_t area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (area == 0) return false;
    if (area < 0) std::swap(b, c);
    const std::int64_t X = i * 256, Y = j * 256;
    return edgeCovers(a, b, X, Y) && edgeCovers(b, c, X, Y) && edgeCovers(c, a, X, Y);
  };
  std::mt19937 rng(9);
  auto corner = [&]() {
    ScreenVertex v;
    v.x = static_cast<std::int64_t>(rng() % 120) * 128 - 2048;
    v.y = static_cast<std::int64_t>(rng() % 100) * 128 - 1536;
    v.argb = 0x80FFFFFFu;
    return v;
  };
  for (int round = 0; round < 400; ++round) {
    for (bool fast : {true, false}) {
      plat::raster::Rasterizer raster(target.data(), kW, kH);
      raster.SetFastPaths(fast);
      raster.Clear(0xFF000000u);
      ScreenVertex v[4] = {corner(), corner(), corner(), corner()};
      if (round % 4 == 0) v[1].y = v[0].y;  // a horizontal edge
      if (round % 8 == 2) v[2] = v[1];      // corners that meet
      if (round % 8 == 6) {                 // or lie in a line
        v[2].x = (v[1].x + v[3].x) / 2;
        v[2].y = (v[1].y + v[3].y) / 2;
      }
      const bool quad = round % 2 == 0;
      if (quad) {
        raster.Quad(v[0], v[1], v[2], v[3]);
      } else {
        raster.Triangle(v[0], v[1], v[2]);
      }
      raster.Settle();
      int wrong = 0;
      for (int j = 0; j < kH; ++j)
        for (int i = 0; i < kW; ++i) {
          int times = triangleCovers(v[0], v[1], v[2], i, j) ? 1 : 0;
          if (quad) times += triangleCovers(v[0], v[2], v[3], i, j) ? 1 : 0;
          const std::uint32_t want = times == 0 ? 0xFF000000u : (times == 1 ? 0xFF808080u : 0xFFC0C0C0u);
          if (target[static_cast<std::size_t>(j * kW + i)] != want) ++wrong;
        }
      ASSERT_EQ(wrong, 0) << "round " << round << (fast ? " (shortcuts on)" : " (shortcuts off)");
    }
  }
}

TEST_F(RasterPaths, TileCornersThatCannotBeDrawnStayUndrawnWhenShared) {
  // Neighbouring quads of a list share their side corners, which are projected once: a shared corner
  // that cannot be drawn (not a number, or far off the target) leaves the same picture as the quads
  // drawn one by one.
  renderer_->SetWorldTransform(CameraWorld(0, 0, 0.0f));
  const float bad[] = {std::nanf(""), 1e30f};
  for (float value : bad) {
    std::vector<plat::Vertex> list;
    for (int k = 0; k < 3; ++k) {
      plat::Vertex q[4];
      cRenderer::BuildQuad(q, cUVRect(0.0f, 1.0f, 0.0f, 1.0f), plat::Rect{100 + 40 * k, 100, 140 + 40 * k, 140}, kWhite,
                           0);
      if (k == 0) q[1].y = value;  // the top right corner, the next quad's top left
      for (int c : {0, 1, 2, 0, 2, 3}) list.push_back(q[c]);
    }
    list[1 * 6 + 0].y = list[1 * 6 + 3].y = value;  // the same point in the second quad
    std::vector<std::uint32_t> frames[2];
    for (int pass = 0; pass < 2; ++pass) {
      renderer_->BeginFrame(true, &kWhite);
      renderer_->BindTexture(textures_.back());
      if (pass == 0) {
        device_->DrawTriangleList(list.data(), 6);
      } else {
        for (int k = 0; k < 3; ++k) device_->DrawTriangleList(list.data() + 6 * k, 2);
      }
      renderer_->EndFrame(true);
      device_->ReadBack(frames[pass]);
    }
    EXPECT_TRUE(frames[0] == frames[1]);
    EXPECT_NE(frames[0][120 * plat::kFrameWidth + 200], 0xFFFFFFFFu) << "the third quad is drawn";
  }
}

TEST_F(RasterPaths, ATextureLetGoOfBeforeTheFrameEndsIsStillDrawn) {
  // The drawing of a frame is done when it ends: a texture its owner releases before then (as an
  // unload does) is held until it has been drawn, in bands or not, on a frame large enough for bands.
  std::mt19937 rng(3);
  const plat::Image picture = OpaquePicture(64, 64, rng);
  renderer_->SetWorldTransform(CameraWorld(0, 0, 0.0f));
  for (bool bands : {true, false}) {
    device_->SetBands(bands);
    for (int frame = 0; frame < 3; ++frame) {
      plat::ITexture* texture = device_->CreateTexture(picture);
      ASSERT_NE(texture, nullptr);
      renderer_->BeginFrame(true, &kWhite);
      renderer_->DrawQuad(textures_.back(), cUVRect(0.0f, 1.0f, 0.0f, 1.0f), plat::Rect{0, 0, 800, 600}, kWhite, 0.0f,
                          0);
      renderer_->DrawQuad(texture, cUVRect(0.0f, 1.0f, 0.0f, 1.0f), plat::Rect{0, 500, 64, 564}, kWhite, 0.0f, 0);
      renderer_->BindTexture(nullptr);
      texture->Release();
      renderer_->EndFrame(true);
      std::vector<std::uint32_t> shown;
      device_->ReadBack(shown);
      EXPECT_EQ(shown[520 * plat::kFrameWidth + 10], picture.pixels[20 * 64 + 10])
          << "bands " << bands << ", frame " << frame;
    }
  }
}
