// The renderer and the CPU rasteriser, checked on frames read back as pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "platform/graphics_device.h"
#include "platform/headless/headless_platform.h"
#include "platform/raster/pixel_math.h"
#include "platform/raster/software_device.h"
#include "platform/raster/span_blend.h"
#include "platform/raster/vertex_transform.h"
#include "platform/texture_loader.h"
#include "support/headless_game.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr float kPi = 3.14159265358979f;

// A texel that names its own position, so that a pixel tells which texel it shows.
std::uint32_t Texel(int x, int y) {
  // Red carries x, green carries y and blue is fixed: Texel(3, 2) is 0xFF030255. Both coordinates
  // must stay below 256 or they would spill into the next channel. The fixed blue keeps texel (0,
  // 0) apart from black.
  return 0xFF000000u | (static_cast<std::uint32_t>(x) << 16) | (static_cast<std::uint32_t>(y) << 8) | 0x55u;
}

plat::Image PatternPicture(int width, int height) {
  plat::Image image;
  image.width = width;
  image.height = height;
  // Rows outside, columns inside, so texel (x, y) ends up at index y * width + x.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.pixels.push_back(Texel(x, y));
  return image;
}

// The world transform the game sets each frame for a camera and a zoom.
plat::Mat4 CameraWorld(int cx, int cy, float zoom) {
  // The -1 set below turns y over, so a point maps to (x - cx, cy - y, zoom). With camera (100,
  // 50) the point (130, 70) becomes (30, -20), which shows at pixel (30, 20). Zoom only moves the
  // plane in depth; the projection does the shrinking.
  plat::Mat4 m = plat::MatrixTranslation(static_cast<float>(-cx), static_cast<float>(cy), zoom);
  m.m[1][1] = -1.0f;
  return m;
}

// Gives each test a renderer that draws into the software device, plus one known picture. A test
// sets the world transform, calls Begin, draws and calls End, which presents and copies the pixels
// into frame_. At, Changed and ExpectTexels read that copy, not the device, so they describe the
// frame of the latest read-back.
class RendererTest : public ::testing::Test {
 protected:
  // The picture has to be on disk before LoadImage asks for it, and the platform has to exist
  // before Init is given its window. The ASSERTs stop the set-up at the first failure, so later
  // steps don't run on null pointers.
  void SetUp() override {
    dir_ = MakeTempDir();
    ASSERT_FALSE(dir_.empty());
    std::filesystem::create_directories(dir_ + "/assets/textures");
    const plat::Image pattern = PatternPicture(100, 50);
    ASSERT_TRUE(plat::SavePng(dir_ + "/assets/textures/pattern.png", pattern.pixels.data(), 100, 50, true));
    platform_ = std::make_unique<plat::HeadlessPlatform>(dir_);
    renderer_ = std::make_unique<cRenderer>();
    ASSERT_EQ(renderer_->Init(&platform_->window), plat::kOk);
    // Tests need calls of the concrete rasteriser, such as ReadBack and SetFastPaths. The pointer
    // is borrowed; platform_ keeps ownership.
    device_ = dynamic_cast<plat::raster::SoftwareDevice*>(platform_->graphics.get());
    ASSERT_NE(device_, nullptr);
    textures_ = renderer_->GetTextureManager();
    // The 100 x 50 picture's own pixels (its texture is 128 x 64).
    pattern_ = textures_->LoadImage("pattern.png", cUVRect(0.0f, 100.0f / 128.0f, 0.0f, 50.0f / 64.0f));
    ASSERT_NE(pattern_, 0u);
  }
  void TearDown() override {
    // The renderer works on the platform's window and device, so it goes first. The directory is
    // removed last, once both are gone.
    renderer_.reset();
    platform_.reset();
    RemoveTree(dir_);
  }

  // White is a usable default background because no pattern texel equals it: their blue is 0x55. A
  // picture therefore shows up in Changed at its full size.
  void Begin(std::uint32_t clear = kWhite) { renderer_->BeginFrame(true, &clear); }
  // Returns a reference to the one shared buffer, which the next End overwrites. A test that
  // compares two frames must copy the first.
  const std::vector<std::uint32_t>& End() {
    renderer_->EndFrame(true);
    device_->ReadBack(frame_);
    return frame_;
  }
  // Drops the alpha byte, so expected values are written as six hex digits. There is no range
  // check; x and y must lie inside the frame.
  std::uint32_t At(int x, int y) const {
    return frame_[static_cast<std::size_t>(y) * plat::kFrameWidth + x] & 0xFFFFFFu;
  }
  // The bounding box of the pixels that differ from the colour.
  plat::Rect Changed(std::uint32_t background) const {
    // Starts inside out, so that the first differing pixel sets all four sides. If no pixel
    // differs, right and bottom stay -1, which is how callers recognise an empty frame.
    plat::Rect box{plat::kFrameWidth, plat::kFrameHeight, -1, -1};
    for (int y = 0; y < plat::kFrameHeight; ++y)
      for (int x = 0; x < plat::kFrameWidth; ++x)
        if (At(x, y) != (background & 0xFFFFFFu)) {
          box.left = std::min(box.left, x);
          box.top = std::min(box.top, y);
          // Right and bottom are one past the last changed pixel, as in the rectangles passed to
          // DrawQuad.
          box.right = std::max(box.right, x + 1);
          box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
  }
  // Every pixel of the w x h block at (x, y) shows texel (map(i, j)) of the pattern.
  template <class Map>
  void ExpectTexels(int x, int y, int w, int h, Map map) const {
    int wrong = 0;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const int px = x + i, py = y + j;
        // Pixels outside the frame are skipped, so a block that is partly off screen is checked on
        // its visible part only.
        if (px < 0 || py < 0 || px >= plat::kFrameWidth || py >= plat::kFrameHeight) continue;
        int tx = 0, ty = 0;
        map(i, j, tx, ty);
        // The count rises only for a mismatch, because && stops before ++wrong otherwise. Messages
        // end after five, while the total is still reported below.
        if (At(px, py) != (Texel(tx, ty) & 0xFFFFFFu) && ++wrong <= 5)
          ADD_FAILURE() << "pixel (" << px << ", " << py << ") shows " << std::hex << At(px, py) << ", texel ("
                        << std::dec << tx << ", " << ty << ") expected";
      }
    EXPECT_EQ(wrong, 0);
  }

  std::string dir_;
  std::unique_ptr<plat::HeadlessPlatform> platform_;
  std::unique_ptr<cRenderer> renderer_;
  plat::raster::SoftwareDevice* device_ = nullptr;
  cTextureManager* textures_ = nullptr;
  // Image handle from LoadImage; SetUp treats 0 as a failed load.
  std::uint32_t pattern_ = 0;
  // Pixels row by row from the top left, index y * width + x.
  std::vector<std::uint32_t> frame_;
};

// Each case predicts the block from draw position minus camera and then checks both its outline
// and its texels. Camera (100, 50) with a draw at (90, 40) gives (-10, -10): the box is 0..90 by
// 0..40, and pixel (0, 0) must show texel (10, 10).
TEST_F(RendererTest, ImageCoversItsOwnPixelsTexelForPixelThroughTheCamera) {
  struct Case {
    int cameraX, cameraY, drawX, drawY;
  };
  const Case cases[] = {
      {0, 0, 0, 0},        // exactly 0..99 x 0..49
      {100, 50, 0, 0},     // 100 further left and 50 further up: off screen
      {100, 50, 130, 70},  // lands at (30, 20)
      {100, 50, 90, 40},   // partly off the top left
      {-700, -550, 0, 0},  // partly off the bottom right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "camera (" << c.cameraX << ", " << c.cameraY << ") at (" << c.drawX << ", "
                                    << c.drawY << ")");
    renderer_->SetWorldTransform(CameraWorld(c.cameraX, c.cameraY, 0.0f));
    Begin();
    textures_->DrawImage(pattern_, c.drawX, c.drawY, kWhite, 0.0f, 1.0f, 1.0f, 0);
    End();
    const int left = c.drawX - c.cameraX, top = c.drawY - c.cameraY;
    const plat::Rect box = Changed(kWhite);
    // Strict comparisons, since a picture that only touches the frame covers no pixel. At left =
    // -100 its right edge is 0, so it counts as off screen.
    const bool visible = left + 100 > 0 && top + 50 > 0 && left < plat::kFrameWidth && top < plat::kFrameHeight;
    if (!visible) {
      EXPECT_EQ(box.right, -1) << "nothing drawn";
      continue;
    }
    EXPECT_EQ(box.left, std::max(left, 0));
    EXPECT_EQ(box.top, std::max(top, 0));
    EXPECT_EQ(box.right, std::min(left + 100, plat::kFrameWidth));
    EXPECT_EQ(box.bottom, std::min(top + 50, plat::kFrameHeight));
    ExpectTexels(left, top, 100, 50, [](int i, int j, int& tx, int& ty) { tx = i, ty = j; });
  }
}

// Outline and texel order are checked separately, as a picture mirrored the wrong way would still
// fill the right block.
TEST_F(RendererTest, MirrorAndHalfTurnFollowTheQuadFormulas) {
  // A half turn about the unshifted centre moves the half-pixel-shifted corners one pixel right and
  // down: the picture lands on l + 1 .. r and t + 1 .. b.
  struct Case {
    const char* name;
    float angle;
    std::uint8_t mirror;
    int dx, dy;  // offset of the covered block from (200, 100)
    bool flipX, flipY;
  };
  const Case cases[] = {
      {"mirror", 0.0f, 1, 0, 0, true, false},
      {"minus zero", -0.0f, 0, 0, 0, false, false},
      {"half turn", kPi, 0, 1, 1, true, true},
      {"mirror and half turn", kPi, 1, 1, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    renderer_->SetWorldTransform(CameraWorld(0, 0, 0.0f));
    Begin();
    textures_->DrawImage(pattern_, 200, 100, kWhite, c.angle, 1.0f, 1.0f, c.mirror);
    End();
    const plat::Rect box = Changed(kWhite);
    EXPECT_EQ(box.left, 200 + c.dx);
    EXPECT_EQ(box.top, 100 + c.dy);
    EXPECT_EQ(box.right, 300 + c.dx);
    EXPECT_EQ(box.bottom, 150 + c.dy);
    // In the half turn both axes flip, so the block's first pixel, (201, 101), shows texel (99,
    // 49). With the mirror added the two horizontal flips cancel and only the rows stay reversed.
    ExpectTexels(200 + c.dx, 100 + c.dy, 100, 50, [&](int i, int j, int& tx, int& ty) {
      tx = c.flipX ? 99 - i : i;
      ty = c.flipY ? 49 - j : j;
    });
  }
}

// Draws plain coloured rectangles at several zooms and computes the expected edges independently
// in double precision.
TEST_F(RendererTest, ZoomShrinksTowardTheScreenCentrePerTheMapping) {
  struct Case {
    int cameraX, cameraY;
    float zoom;
    plat::Rect dest;
  };
  const Case cases[] = {
      {0, 0, 150.0f, {790, 590, 830, 625}},  // around world (800, 600), which lands at (666.67, 500)
      {0, 0, 150.0f, {-40, 10, 120, 77}},
      {35, -20, 100.0f, {300, 200, 377, 263}},
      {0, 0, 300.0f, {0, 0, 800, 600}},  // the whole screen at half size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " dest (" << c.dest.left << ", " << c.dest.top << ")");
    renderer_->SetWorldTransform(CameraWorld(c.cameraX, c.cameraY, c.zoom));
    Begin();
    renderer_->DrawQuad(nullptr, cUVRect(), c.dest, 0xFF2040C0u, 0.0f, 0);
    End();
    // Zoom 0 gives 1, zoom 150 gives 2/3 and zoom 300 gives 1/2. Distances from the screen centre
    // (400, 300) are multiplied by this.
    const double scale = 300.0 / (300.0 + c.zoom);
    auto px = [&](double x) { return 400.0 + (x - c.cameraX - 400.0) * scale; };
    auto py = [&](double y) { return 300.0 + (y - c.cameraY - 300.0) * scale; };
    // Centres on the left and top edges are in, those on the right and bottom edges are out.
    const plat::Rect box = Changed(kWhite);
    // Quad corners sit half a pixel up and left of the rectangle, hence the -0.5. Pixel centres
    // lie on whole numbers, so ceil finds the first one at or past an edge. For the full screen at
    // zoom 300 the left edge is 199.75, giving 200, and the right edge is 599.75, giving 600 as
    // the first column outside.
    EXPECT_EQ(box.left, static_cast<int>(std::ceil(px(c.dest.left - 0.5))));
    EXPECT_EQ(box.right, static_cast<int>(std::ceil(px(c.dest.right - 0.5))));
    EXPECT_EQ(box.top, static_cast<int>(std::ceil(py(c.dest.top - 0.5))));
    EXPECT_EQ(box.bottom, static_cast<int>(std::ceil(py(c.dest.bottom - 0.5))));
    EXPECT_EQ(At(box.left, box.top), 0x2040C0u);
  }
  // Pure arithmetic that backs the 666.67 quoted at the first case.
  EXPECT_NEAR(400.0 + (800.0 - 400.0) * 300.0 / 450.0, 666.6667, 1e-4);
}

// Draws nothing: it takes the matrices the renderer left in the device, projects points through
// them and compares with the scale formula of the zoom test.
TEST_F(RendererTest, MatrixRouteMatchesTheClosedFormMapping) {
  const struct {
    int cx, cy;
    float zoom;
  } views[] = {{0, 0, 0.0f}, {100, 50, 0.0f}, {-320, 1210, 0.0f}, {0, 0, 150.0f}, {640, 96, 300.0f}};
  for (const auto& view : views) {
    renderer_->SetWorldTransform(CameraWorld(view.cx, view.cy, view.zoom));
    const plat::raster::Transform t = plat::raster::Combine(device_->GetTransform(plat::TransformKind::World),
                                                            device_->GetTransform(plat::TransformKind::View),
                                                            device_->GetTransform(plat::TransformKind::Projection));
    double worst = 0.0;
    // The grid reaches well past the 800 x 600 frame on all sides, so points off screen are held
    // to the same mapping. The fractional steps also give positions between whole pixels.
    for (double x = -500.0; x <= 1700.0; x += 37.25)
      for (double y = -400.0; y <= 1300.0; y += 41.5) {
        double sx = 0.0, sy = 0.0;
        ASSERT_TRUE(plat::raster::Project(t, x, y, 0.0, sx, sy));
        const double scale = 300.0 / (300.0 + view.zoom);
        worst = std::max(worst, std::fabs(sx - (400.0 + (x - view.cx - 400.0) * scale)));
        worst = std::max(worst, std::fabs(sy - (300.0 + (y - view.cy - 300.0) * scale)));
      }
    // The limit is in pixels and applies to the worst point of the view, so one bad point fails
    // it.
    EXPECT_LT(worst, 1e-5) << "camera (" << view.cx << ", " << view.cy << ") zoom " << view.zoom;
  }
}

TEST_F(RendererTest, HalfAlphaOverBlackIsEvenEverywhereWithoutSeams) {
  // (255 * 128 + 0 * 127 + 127) / 255 = 128; a pixel blended twice would show 192.
  const std::uint32_t halfWhite = 0x80FFFFFFu;
  const std::uint32_t once = 0x808080u;
  auto expectEven = [&](const plat::Rect& area) {
    int wrong = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (At(x, y) != once) ++wrong;
    EXPECT_EQ(wrong, 0);
  };
  renderer_->SetWorldTransform(CameraWorld(0, 0, 0.0f));
  // The same quad is drawn through both routes of the device, because each decides on its own
  // which pixels are covered.
  for (bool fast : {true, false}) {
    SCOPED_TRACE(fast ? "rectangle path" : "triangle path");
    device_->SetFastPaths(fast);
    Begin(kBlack);
    renderer_->DrawQuad(nullptr, cUVRect(), plat::Rect{0, 0, 800, 600}, halfWhite, 0.0f, 0);
    End();
    expectEven(plat::Rect{0, 0, 800, 600});
  }
  // Back to the fast setting before the remaining checks.
  device_->SetFastPaths(true);

  // Two triangles sharing a slanted edge, drawn as a plain list (no quad pairing).
  const plat::Vertex a{100.5f, 80.25f, 0, halfWhite, 0, 0}, b{700.25f, 120.5f, 0, halfWhite, 0, 0};
  const plat::Vertex c{650.75f, 540.5f, 0, halfWhite, 0, 0}, d{90.5f, 500.25f, 0, halfWhite, 0, 0};
  // Both triangles use the edge between a and c, in opposite directions. A pixel centre on it must
  // belong to just one of them.
  const plat::Vertex list[6] = {a, b, c, c, d, a};
  Begin(kBlack);
  device_->DrawTriangleList(list, 2);
  End();
  int doubled = 0, drawn = 0;
  for (std::uint32_t p : frame_) {
    // Black means untouched and 0x808080 means blended once. Anything else counts as doubled, so a
    // wrong single blend would be caught too.
    if ((p & 0xFFFFFFu) == once)
      ++drawn;
    else if ((p & 0xFFFFFFu) != 0)
      ++doubled;
  }
  EXPECT_EQ(doubled, 0);
  // The shape covers about 244,800 pixels. The lower bound keeps an empty frame from passing the
  // check above.
  EXPECT_GT(drawn, 200000);

  // A turned quad: one blend per pixel too.
  Begin(kBlack);
  textures_->DrawImage(0, 300, 200, halfWhite, 0.3f, 6.0f, 5.0f, 0);
  End();
  doubled = 0;
  for (std::uint32_t p : frame_)
    if ((p & 0xFFFFFFu) != 0 && (p & 0xFFFFFFu) != once) ++doubled;
  EXPECT_EQ(doubled, 0);
}

TEST_F(RendererTest, ClearInsideTheOpenSceneKeepsItOpen) {
  renderer_->SetWorldTransform(CameraWorld(0, 0, 0.0f));
  Begin(kWhite);
  renderer_->DrawQuad(nullptr, cUVRect(), plat::Rect{0, 0, 400, 300}, 0xFFFF0000u, 0.0f, 0);
  // Clears in the middle of the frame, with no new Begin before the next quad. That quad can only
  // appear if the scene stayed open.
  renderer_->ClearTarget(kBlack);
  renderer_->DrawQuad(nullptr, cUVRect(), plat::Rect{10, 20, 30, 40}, 0xFF00FF00u, 0.0f, 0);
  // Calls EndFrame directly because End() discards its result; the read-back then has to be done
  // by hand.
  EXPECT_EQ(renderer_->EndFrame(true), plat::kOk) << "the scene was still open";
  EXPECT_EQ(g_LastFrameResult, plat::kOk);
  device_->ReadBack(frame_);
  EXPECT_EQ(At(5, 5), 0x000000u) << "the red quad was cleared away";
  EXPECT_EQ(At(799, 599), 0x000000u);
  EXPECT_EQ(At(10, 20), 0x00FF00u);
  EXPECT_EQ(At(29, 39), 0x00FF00u);
  // The rectangle's right side is exclusive: with right = 30, column 29 is the last green one.
  EXPECT_EQ(At(30, 39), 0x000000u);

  // Ending a scene that is not open is refused.
  EXPECT_NE(renderer_->EndFrame(false), plat::kOk);
}

// The line is drawn without a texture and leaves none bound. The second draw uses the same picture
// as the first, so a renderer that still believed it bound would skip the bind and paint a plain
// block.
TEST_F(RendererTest, QuadAfterALineBindsItsTextureAgain) {
  renderer_->SetWorldTransform(CameraWorld(0, 0, 0.0f));
  plat::ITexture* texture = textures_->GetImageTexture(pattern_);
  ASSERT_NE(texture, nullptr);
  Begin(kBlack);
  textures_->DrawImage(pattern_, 0, 0, kWhite, 0.0f, 1.0f, 1.0f, 0);
  renderer_->DrawLine(0xFFFFFFFFu, 0, 300, 800, 300);
  EXPECT_EQ(renderer_->GetCurrentTexture(), nullptr);
  textures_->DrawImage(pattern_, 400, 100, kWhite, 0.0f, 1.0f, 1.0f, 0);
  EXPECT_EQ(renderer_->GetCurrentTexture(), texture);
  End();
  ExpectTexels(400, 100, 100, 50, [](int i, int j, int& tx, int& ty) { tx = i, ty = j; });
  // The line: the columns whose centres it passes, on its row, untextured.
  EXPECT_EQ(At(0, 300), 0xFFFFFFu);
  // The line runs to x = 800, so the last column of the frame is covered.
  EXPECT_EQ(At(799, 300), 0xFFFFFFu);
  EXPECT_EQ(At(400, 299), 0x000000u);
  EXPECT_EQ(At(400, 301), 0x000000u);
}

TEST_F(RendererTest, RectanglePathDrawsWhatTheTrianglesDraw) {
  // Axis-aligned quads of every kind (scaled, mirrored, tinted, translucent, offset texture rectangles,
  // through camera and zoom) must come out bit-identical on both paths.
  std::mt19937 rng(7);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  auto integer = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Opaque white, half alpha, an opaque tint, a translucent tint and an alpha of 1, where rounding
  // differences between the paths would show.
  const std::uint32_t colours[] = {kWhite, 0x80FFFFFFu, 0xFF7F3FC0u, 0x40A0FF20u, 0x01FFFFFFu};
  for (int round = 0; round < 6; ++round) {
    // Chosen outside the pass loop so that both passes share it. The first three rounds have no
    // zoom and the others a random one, which puts edges at fractional positions.
    const plat::Mat4 world = CameraWorld(integer(-50, 50), integer(-50, 50), round < 3 ? 0.0f : uniform(0.0f, 300.0f));
    std::vector<std::uint32_t> frames[2];
    for (int pass = 0; pass < 2; ++pass) {
      // Seeded with the round number again in each pass, so both passes draw the same 150 quads.
      // Taking these numbers from the outer generator would give the passes different scenes.
      std::mt19937 draws(static_cast<unsigned>(round));
      auto dInt = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(draws); };
      auto dReal = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(draws); };
      // Pass 0 takes the rectangle path, pass 1 the triangles.
      device_->SetFastPaths(pass == 0);
      renderer_->SetWorldTransform(world);
      Begin(0xFF336699u);
      for (int k = 0; k < 150; ++k) {
        const float l = dReal(-0.5f, 1.0f), t = dReal(-0.5f, 1.0f);
        // Coordinates may start below 0 or end above 1, so sampling beyond the texture's edge is
        // compared too. A negative extent gives a rectangle whose ends are swapped.
        const cUVRect uv(l, l + dReal(-0.7f, 0.9f), t, t + dReal(-0.7f, 0.9f));
        const std::uint32_t image = textures_->CreateImage(1, uv);
        textures_->DrawImage(dInt(0, 4) == 0 ? 0 : image, dInt(-60, 820), dInt(-60, 620), colours[dInt(0, 4)], 0.0f,
                             dReal(0.1f, 3.0f), dReal(0.1f, 3.0f), static_cast<std::uint8_t>(dInt(0, 1)));
      }
      // Stores a copy, since End returns the buffer that the second pass will overwrite.
      frames[pass] = End();
    }
    EXPECT_TRUE(frames[0] == frames[1]) << "round " << round;
  }
  device_->SetFastPaths(true);
}

// Draws the layer once as a mesh and once as a list, and requires equal frames. The triangle
// counter shows that the mesh route skipped most of the work.
TEST_F(RendererTest, MeshDrawsOnlyWhatIsOnScreenAndTheSameAsAList) {
  // A 500 x 500-cell layer of 32-pixel tiles, baked like the tile map: six corners per cell, row by row.
  constexpr int kCells = 500;
  plat::IGraphicsDevice* device = renderer_->GetDevice();
  plat::IMesh* mesh = device->CreateMesh(static_cast<std::size_t>(kCells) * kCells * 6);
  ASSERT_NE(mesh, nullptr);
  std::vector<plat::Vertex> baked;
  baked.reserve(static_cast<std::size_t>(kCells) * kCells * 6);
  for (int y = 0; y < kCells; ++y)
    for (int x = 0; x < kCells; ++x) {
      // Only cell % 4 matters for the picture: it picks one of four strips, each 25 texels wide,
      // so 1 means texels 25 to 50. Cells side by side or one above the other get different
      // strips, which makes a misplaced tile visible.
      const int cell = (x * 7 + y * 3) % 16;
      const float cellU = 0.25f * 100.0f / 128.0f;
      const cUVRect uv((cell % 4) * cellU, (cell % 4 + 1) * cellU, 0.0f, 50.0f / 64.0f);
      plat::Vertex quad[4];
      cRenderer::BuildQuad(quad, uv, plat::Rect{x * 32, y * 32, x * 32 + 32, y * 32 + 32}, kWhite, 0);
      // Splits the quad along the diagonal from corner 0 to corner 2.
      for (int corner : {0, 1, 2, 0, 2, 3}) baked.push_back(quad[corner]);
    }
  plat::Vertex* v = mesh->Lock();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(mesh->Lock(), nullptr) << "already locked";
  std::copy(baked.begin(), baked.end(), v);
  mesh->Unlock();
  const int triangles = kCells * kCells * 2;

  plat::ITexture* texture = textures_->GetImageTexture(pattern_);
  // The layer is 16000 pixels on a side. The second camera is not on a tile boundary, and the
  // third looks 200 pixels past the right and bottom ends, so part of its frame stays white.
  const std::pair<int, int> cameras[] = {{0, 0}, {5011, 7333}, {15400, 15600}};
  for (const auto& camera : cameras) {
    SCOPED_TRACE(testing::Message() << "camera (" << camera.first << ", " << camera.second << ")");
    renderer_->SetWorldTransform(CameraWorld(camera.first, camera.second, 0.0f));
    Begin();
    renderer_->BindTexture(texture);
    // Read just before the draw, so that the difference counts DrawMesh alone.
    const std::uint64_t before = device_->TrianglesSubmitted();
    EXPECT_EQ(device->DrawMesh(mesh, triangles), plat::kOk);
    // A screen needs at most 26 x 20 cells, or 1040 triangles, out of 500,000. The bound leaves
    // room for whole blocks that stick out past the screen.
    EXPECT_LT(device_->TrianglesSubmitted() - before, 12000u) << "only the blocks near the screen";
    // A copy, because the second End below refills the shared buffer.
    const std::vector<std::uint32_t> culled = End();
    EXPECT_NE(culled[400 * 300], kWhite) << "tiles drawn";

    // The same cells as one plain list, nothing skipped.
    Begin();
    renderer_->BindTexture(texture);
    device->DrawTriangleList(baked.data(), triangles);
    EXPECT_TRUE(End() == culled);
  }
  // Given back here, while the device that created it still exists; TearDown destroys that
  // afterwards.
  mesh->Release();
}

TEST_F(RendererTest, PerVertexColoursAreInterpolated) {
  renderer_->SetWorldTransform(CameraWorld(0, 0, 0.0f));
  // Both corners at x = 0 are red and the one at x = 400 is blue, so colour depends on x alone. At
  // x = 200 red and blue are each 127.5, hence the tolerance of 2 below.
  const plat::Vertex tri[3] = {
      {0.0f, 0.0f, 0, 0xFFFF0000u, 0, 0}, {400.0f, 0.0f, 0, 0xFF0000FFu, 0, 0}, {0.0f, 400.0f, 0, 0xFFFF0000u, 0, 0}};
  Begin(kBlack);
  // With a texture bound, its texels would mix into the vertex colours.
  renderer_->BindTexture(nullptr);
  renderer_->GetDevice()->DrawTriangleList(tri, 1);
  End();
  EXPECT_EQ(At(0, 0), 0xFF0000u);
  const std::uint32_t mid = At(200, 10);
  EXPECT_NEAR(static_cast<int>(mid >> 16), 128, 2);
  EXPECT_NEAR(static_cast<int>(mid & 0xFF), 127, 2);
}

TEST_F(RendererTest, PresentsAreLoggedReadBackAndWrittenAsPng) {
  renderer_->SetWorldTransform(CameraWorld(0, 0, 0.0f));
  // The count is compared relative to this value, so presents made earlier don't matter.
  const std::uint64_t first = device_->PresentCount();
  // A frame inside a frame, like the loading picture during an enter step.
  Begin(kBlack);
  textures_->DrawImage(pattern_, 0, 0, kWhite, 0.0f, 1.0f, 1.0f, 0);
  renderer_->EndFrame(true);
  Begin(kWhite);
  renderer_->DrawQuad(nullptr, cUVRect(), plat::Rect{700, 500, 800, 600}, 0xFF0000FFu, 0.0f, 0);
  End();
  ASSERT_EQ(device_->PresentCount(), first + 2);
  const auto& log = device_->FrameLog();
  // Must stop the test on failure, as the next line indexes the second entry from the end.
  ASSERT_GE(log.size(), 2u);
  const plat::PresentedFrame& loading = log[log.size() - 2];
  EXPECT_EQ(loading.present, first + 1);
  EXPECT_EQ(loading.pixels[0] & 0xFFFFFFu, Texel(0, 0) & 0xFFFFFFu);
  // The last pixel of the top row lies to the right of the 100-pixel picture, so it shows the
  // black clear colour.
  EXPECT_EQ(loading.pixels[799] & 0xFFFFFFu, 0u);
  EXPECT_EQ(log.back().pixels, frame_);

  // Reducing the depth drops older entries at once. The reference loading points to one of them
  // and must not be used after this.
  device_->SetFrameLogDepth(1);
  EXPECT_EQ(device_->FrameLog().size(), 1u);

  const std::string png = dir_ + "/frame.png";
  ASSERT_TRUE(device_->WritePng(png));
  plat::Image back;
  ASSERT_TRUE(plat::LoadPicture(png, back));
  ASSERT_EQ(back.width, plat::kFrameWidth);
  ASSERT_EQ(back.height, plat::kFrameHeight);
  // Alpha is forced to opaque on the expected side, so whatever the read-back holds in that byte
  // plays no part.
  for (std::size_t i = 0; i < frame_.size(); ++i) ASSERT_EQ(back.pixels[i], frame_[i] | 0xFF000000u) << i;
}

TEST_F(RendererTest, CreateDeviceInTheCurrentModeChangesNothing) {
  EXPECT_EQ(renderer_->CreateDevice(true), plat::kOk);
  // The pattern plus one texture that is still counted after the mode switch below, where the
  // total falls to 1.
  EXPECT_EQ(textures_->TextureCount(), 2u);
  EXPECT_TRUE(platform_->window.IsFullscreen());
  // A switch of mode sets the device up again; the textures go with the old one.
  EXPECT_EQ(renderer_->CreateDevice(false), plat::kOk);
  // The pattern is no longer among them, so pattern_ must not be drawn from here on.
  EXPECT_EQ(textures_->TextureCount(), 1u);
  EXPECT_FALSE(platform_->window.IsFullscreen());
  EXPECT_FALSE(renderer_->IsFullscreen());
  // Neither call reported a problem to the user.
  EXPECT_TRUE(platform_->messageBox.boxes.empty());
}

// Installs a platform bundle without graphics, expects Init to fail, and then calls Shutdown on
// the renderer that was never fully set up.
TEST(RendererStartUp, FailsWithoutADeviceAndShutsDownSafely) {
  plat::HeadlessPlatform platform(MakeTempDir());
  plat::Platform bundle = platform.Bundle();
  bundle.graphics = nullptr;
  plat::Install(bundle);
  cRenderer renderer;
  EXPECT_EQ(renderer.Init(&platform.window), plat::kFail);
  EXPECT_EQ(renderer.GetTextureManager(), nullptr);
  renderer.Shutdown();
  // The complete bundle is put back before the renderer's destructor runs at the end of the scope.
  // The platform was declared first, so it outlives the renderer.
  plat::Install(platform.Bundle());
  RemoveTree(platform.files.Base());
}

TEST(PixelMath, RoundingFormulasHoldForEveryInput) {
  // 255 * 255 is the largest sum a blend can produce, since the two weights add up to 255. One
  // example: 32640 gives (32640 + 127) / 255 = 128.
  for (std::uint32_t x = 0; x <= 255u * 255u; ++x) ASSERT_EQ(plat::raster::Div255(x), (x + 127) / 255) << x;
  // Steps of 5 and 3 both divide 255, so alpha and source reach 0 and 255 exactly while the loops
  // stay short.
  for (std::uint32_t a = 0; a < 256; a += 5)
    for (std::uint32_t s = 0; s < 256; s += 3)
      for (std::uint32_t d = 0; d < 256; d += 7) {
        // Multiplying by 0x010101 puts the same value in all three channels. A carry from one
        // channel into the next would break the equality.
        const std::uint32_t out = plat::raster::Blend(s * 0x010101u, d * 0x010101u, a);
        const std::uint32_t want = (s * a + d * (255 - a) + 127) / 255;
        ASSERT_EQ(out, 0xFF000000u | want * 0x010101u) << s << " " << d << " " << a;
      }
}

TEST(PixelMath, RowBlendsMatchThePerPixelFormulas) {
  // The four-at-a-time row code must give exactly the per-pixel results, every alpha included.
  std::mt19937 rng(3);
  // 203 is not a multiple of four, and count below varies from 0 to 202. Row ends with leftover
  // pixels and empty rows are therefore possible.
  std::vector<std::uint32_t> src(203), dst(203);
  const std::uint32_t alphas[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
  for (int round = 0; round < 200; ++round) {
    for (std::size_t i = 0; i < src.size(); ++i) {
      // Even rounds use this value per pixel, and every third round picks it from the list of edge
      // values. Odd rounds ignore it and use runs of eight: pixels 0 to 7 have alpha 0x00, 8 to 15
      // have 0x01, and 40 to 47 have 0xFF.
      const std::uint32_t a = round % 3 == 0 ? alphas[rng() % 6] : (rng() & 0xFF);
      // Runs of equal alpha, so that the all-clear and all-opaque shortcuts are taken too.
      src[i] = (round % 2 ? alphas[(i / 8) % 6] << 24 : a << 24) | (rng() & 0xFFFFFFu);
      dst[i] = 0xFF000000u | (rng() & 0xFFFFFFu);
    }
    const std::uint32_t colour = rng();
    const int count = static_cast<int>(rng() % src.size());
    // One copy of the same background for each of the four row functions.
    std::vector<std::uint32_t> fast[4] = {dst, dst, dst, dst};
    plat::raster::BlendTexels(fast[0].data(), src.data(), count);
    plat::raster::BlendTexelsAlpha(fast[1].data(), src.data(), count, colour >> 24);
    plat::raster::BlendTexelsTinted(fast[2].data(), src.data(), count, colour);
    plat::raster::BlendColour(fast[3].data(), count, colour);
    for (int i = 0; i < static_cast<int>(dst.size()); ++i) {
      // Past count the expected value stays the old background, so a row function that writes
      // beyond its length fails as well.
      std::uint32_t want[4] = {dst[i], dst[i], dst[i], dst[i]};
      if (i < count) {
        plat::raster::BlendPixel(&want[0], src[i]);
        // White with the colour's alpha is the per-pixel form of BlendTexelsAlpha: the texel's
        // colour stays as it is and only its alpha is scaled.
        plat::raster::BlendPixel(&want[1], plat::raster::ModulateArgb(src[i], (colour & 0xFF000000u) | 0xFFFFFFu));
        plat::raster::BlendPixel(&want[2], plat::raster::ModulateArgb(src[i], colour));
        plat::raster::BlendPixel(&want[3], colour);
      }
      for (int k = 0; k < 4; ++k) ASSERT_EQ(fast[k][i], want[k]) << "kind " << k << " pixel " << i << " of " << count;
    }
  }
}

}  // namespace
