// Drawables, sprites and single tiles, checked on frames read back from the renderer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "graphics/animation.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/texture_manager.h"
#include "graphics/tile.h"
#include "platform/headless/headless_platform.h"
#include "platform/texture_loader.h"
#include "support/headless_game.h"
#include "world/collision/collision_manager.h"

namespace {

// Checks where sprites and tiles land, how they scale, turn, mirror and animate, by sampling
// single pixels of rendered frames. The fixture writes a four-colour picture into a temporary
// asset folder, loads it through a renderer on a headless platform and keeps its image number. A
// test prepares a drawable, calls Draw to render one frame on white into frame_, then samples that
// frame with At or Blank. The camera starts at (0, 0), where world and screen coordinates agree,
// until a test calls SetCamera again.
constexpr std::uint32_t kWhite = 0xFFFFFFu;
constexpr std::uint32_t kRed = 0xFF0000u, kGreen = 0x00FF00u, kBlue = 0x0000FFu, kYellow = 0xFFFF00u;
constexpr float kHalfPi = 1.5707964f;

// A 32 x 32 picture in four 16 x 16 quadrants: red, green on top; blue, yellow below.
std::vector<std::uint32_t> Quadrants() {
  std::vector<std::uint32_t> pixels(32 * 32);
  // Pixels are stored row by row: (20, 5) goes to index 5 * 32 + 20 = 180 and is green, since x is
  // past 15 and y is not. The alpha byte is set to full so that the picture is opaque.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      pixels[y * 32 + x] = 0xFF000000u | (y < 16 ? (x < 16 ? kRed : kGreen) : (x < 16 ? kBlue : kYellow));
  return pixels;
}

class SpriteTest : public ::testing::Test {
 protected:
  // The order matters: the picture must be on disk before LoadImage looks for it, and the renderer
  // must be initialised before its texture manager is used. A failed ASSERT here keeps the test
  // body from running.
  void SetUp() override {
    dir_ = MakeTempDir();
    std::filesystem::create_directories(dir_ + "/assets/textures");
    const std::vector<std::uint32_t> picture = Quadrants();
    ASSERT_TRUE(plat::SavePng(dir_ + "/assets/textures/quadrants.png", picture.data(), 32, 32));
    platform_ = std::make_unique<plat::HeadlessPlatform>(dir_);
    renderer_ = std::make_unique<cRenderer>();
    ASSERT_EQ(renderer_->Init(&platform_->window), plat::kOk);
    image_ = renderer_->GetTextureManager()->LoadImage("quadrants.png", cUVRect(0.0f, 1.0f, 0.0f, 1.0f));
    ASSERT_NE(image_, 0u);
    SetCamera(0, 0);
  }
  void TearDown() override {
    // The renderer goes first because Init was given a pointer to the platform's window.
    renderer_.reset();
    platform_.reset();
    RemoveTree(dir_);
  }

  // The camera and the world transform the game's update makes from it.
  void SetCamera(int x, int y) {
    renderer_->GetCamera()->x = x;
    renderer_->GetCamera()->y = y;
    // With the y scale of -1 set below, a point (px, py) becomes (px - x, y - py). Camera x = -5
    // therefore moves a world sprite from column 10 to column 15.
    plat::Mat4 world = plat::MatrixTranslation(static_cast<float>(-x), static_cast<float>(y), 0.0f);
    world.m[1][1] = -1.0f;
    renderer_->SetWorldTransform(world);
  }
  // Any drawable, or a tile (which draws the same way without being one).
  template <typename Drawable>
  void Draw(Drawable& drawable) {
    const std::uint32_t white = 0xFFFFFFFFu;
    // The frame is cleared to white, so a white pixel afterwards means that nothing was drawn
    // there.
    renderer_->BeginFrame(true, &white);
    drawable.Draw();
    renderer_->EndFrame(true);
    platform_->graphics->ReadBack(frame_);
  }
  // Reads the frame kept by the last Draw, so Draw must come first and the point must lie inside
  // the frame. Alpha is masked off to let the result compare equal to the colour constants.
  std::uint32_t At(int x, int y) const {
    return frame_[static_cast<std::size_t>(y) * plat::kFrameWidth + x] & 0xFFFFFFu;
  }
  bool Blank() const {
    for (std::uint32_t p : frame_)
      if ((p & 0xFFFFFFu) != kWhite) return false;
    return true;
  }
  // Makes a sprite that shows the whole picture as a still image. Without SetAnimated(0) the
  // number in image_ would be looked up as an animation and nothing would appear.
  cSprite Plain(int x, int y) {
    cSprite sprite(0, image_);
    sprite.SetAnimated(0);
    sprite.SetPosition(x, y);
    return sprite;
  }

  std::string dir_;
  std::unique_ptr<plat::HeadlessPlatform> platform_;
  std::unique_ptr<cRenderer> renderer_;
  std::uint32_t image_ = 0;
  std::vector<std::uint32_t> frame_;
};

TEST_F(SpriteTest, ScaleGrowsRightAndDownFromThePosition) {
  cSprite sprite = Plain(100, 100);
  sprite.SetScale(2.0f, 2.0f);
  // 32 pixels times 2 is 64, so the sprite covers columns and rows 100 to 163, and the colours
  // change at 132. The samples below sit on both sides of those edges.
  EXPECT_EQ(sprite.GetWidth(), 64);
  Draw(sprite);
  EXPECT_EQ(At(100, 100), kRed);
  EXPECT_EQ(At(131, 131), kRed);
  EXPECT_EQ(At(132, 100), kGreen);
  EXPECT_EQ(At(163, 163), kYellow);
  EXPECT_EQ(At(99, 100), kWhite);
  EXPECT_EQ(At(164, 163), kWhite);
  EXPECT_EQ(At(163, 164), kWhite);
}

TEST_F(SpriteTest, RotationTurnsCounterclockwiseAboutTheScaledCentreAndMirrorFlips) {
  cSprite sprite = Plain(100, 100);
  sprite.SetScale(2.0f, 2.0f);
  sprite.SetRotation(kHalfPi);
  Draw(sprite);
  // A quarter turn counterclockwise about (132, 132): the top right comes to the top left.
  EXPECT_EQ(At(104, 104), kGreen);
  // The samples lie a few pixels inside the corners, so rounding along the turned edges cannot
  // affect them.
  EXPECT_EQ(At(104, 160), kRed);
  EXPECT_EQ(At(160, 104), kYellow);
  EXPECT_EQ(At(160, 160), kBlue);

  cSprite mirrored = Plain(100, 100);
  mirrored.SetMirrored(1);
  Draw(mirrored);
  EXPECT_EQ(At(100, 100), kGreen);
  EXPECT_EQ(At(131, 100), kRed);
  EXPECT_EQ(At(100, 131), kYellow);
  // Mirror first, then the turn.
  mirrored.SetRotation(kHalfPi);
  // The mirrored picture has green and red on top, yellow and blue below. The turn then brings red
  // to the top left and blue to the top right. Turning first and mirroring afterwards would put
  // yellow at the top left instead.
  Draw(mirrored);
  EXPECT_EQ(At(102, 102), kRed);
  EXPECT_EQ(At(129, 102), kBlue);
}

TEST_F(SpriteTest, ScreenFixedSpritesStayPutWhileWorldSpritesFollowTheCamera) {
  cSprite world = Plain(10, 20);
  cSprite screen = Plain(10, 20);
  screen.SetInWorld(0);
  struct Case {
    int cameraX, cameraY;
  };
  // The second camera position differs in both axes, so a screen sprite that took either offset
  // would miss (10, 20).
  for (const Case& c : {Case{-5, 0}, Case{300, 40}}) {
    SetCamera(c.cameraX, c.cameraY);
    Draw(screen);
    EXPECT_EQ(At(10, 20), kRed);
    EXPECT_EQ(At(9, 20), kWhite);
  }
  SetCamera(-5, 0);
  Draw(world);
  EXPECT_EQ(At(15, 20), kRed);
  EXPECT_EQ(At(14, 20), kWhite);
}

TEST_F(SpriteTest, UpdateClampsLargePositionsUnlessStopped) {
  cSprite running(0, 0);
  running.SetPosition(25000, -30000);
  running.Update();
  // Only x is over the upper limit of 20000; -30000 is still within the lower one and passes
  // through unchanged.
  EXPECT_EQ(running.GetX(), 20000);
  EXPECT_EQ(running.GetY(), -30000);
  cSprite stopped(0, 0);
  stopped.SetPosition(25000, 25000);
  // A stopped sprite skips the clamp, so both coordinates keep their out-of-range values.
  stopped.GetAnimState().stopped = 1;
  stopped.Update();
  EXPECT_EQ(stopped.GetX(), 25000);
  EXPECT_EQ(stopped.GetY(), 25000);
}

TEST_F(SpriteTest, NewSpriteTakesItsImageAsAnAnimationUntilToldOtherwise) {
  cSprite sprite(0, image_);
  sprite.SetPosition(50, 50);
  Draw(sprite);
  EXPECT_TRUE(Blank());  // image_ names no animation
  sprite.SetAnimated(0);
  Draw(sprite);
  EXPECT_EQ(At(50, 50), kRed);

  // An animated sprite draws the current frame of its animation.
  const std::uint32_t texture = renderer_->GetTextureManager()->LoadTexture("quadrants.png");
  // Two 16 x 16 frames cut from the top row of the picture: the first is red, the second green.
  const std::uint32_t strip = renderer_->GetAnimationManager()->CreateStripAnimation(texture, 2, 0, 16, 16, 0);
  cSprite animated(0, strip);
  animated.SetPosition(50, 50);
  Draw(animated);
  EXPECT_EQ(At(50, 50), kRed);
  // Column 66 is 50 + 16, the first one past the frame, so this shows that a single frame is drawn
  // and not the full picture.
  EXPECT_EQ(At(66, 50), kWhite);
  // With a delay of 0, one Update is enough to reach the next frame.
  animated.Update();
  Draw(animated);
  EXPECT_EQ(At(50, 50), kGreen);
  EXPECT_EQ(animated.GetWidth(), 16);
}

TEST_F(SpriteTest, DrawAtLeavesThePositionAndSizesTruncate) {
  cSprite sprite = Plain(5, 5);
  sprite.DrawAt(0, 0);  // outside a scene: nothing, but the position must come back
  EXPECT_EQ(sprite.GetX(), 5);
  const std::uint32_t white = 0xFFFFFFFFu;
  renderer_->BeginFrame(true, &white);
  sprite.DrawAt(200, 300);
  renderer_->EndFrame(true);
  platform_->graphics->ReadBack(frame_);
  EXPECT_EQ(At(200, 300), kRed);
  EXPECT_EQ(At(5, 5), kWhite);
  EXPECT_EQ(sprite.GetPosition().x, 5);
  EXPECT_EQ(sprite.GetPosition().y, 5);

  sprite.SetScale(1.5f, 0.49f);
  EXPECT_EQ(sprite.GetWidth(), 48);
  EXPECT_EQ(sprite.GetHeight(), 15);  // 15.68 truncated
  cSprite absent(0, 999);
  absent.SetAnimated(0);
  // 1 pixel times 2.5 is 2.5, which truncates to 2.
  absent.SetScale(2.5f, 2.5f);
  EXPECT_EQ(absent.GetWidth(), 2);  // an absent image is 1 pixel
}

TEST_F(SpriteTest, CopiesCarryThePlaybackStateAndTheManagerKeepsSpriteZero) {
  const std::uint32_t id = renderer_->GetAnimationManager()->AddAnimation({1, 2, 3}, 0);
  cSprite sprite(0, id);
  sprite.Update();
  sprite.Update();
  sprite.SetColour(0x80FFFFFFu);
  cSprite copy = sprite;
  // Two updates from frame 0 reach frame 2, and the copy must start from there rather than from
  // the beginning.
  EXPECT_EQ(copy.GetAnimState().frame, 2u);
  EXPECT_EQ(copy.GetColour(), 0x80FFFFFFu);

  cSpriteManager* sprites = renderer_->GetSpriteManager();
  ASSERT_NE(sprites, nullptr);
  cSprite* first = sprites->CreateSprite(image_);
  // Number 0 is already taken by the default sprite, so created sprites count from 1.
  EXPECT_EQ(first->GetId(), 1u);
  cSprite* second = sprites->CreateSprite(image_);
  EXPECT_EQ(second->GetId(), 2u);
  first->SetX(77);
  sprites->CreateSprite(0);
  EXPECT_EQ(first->GetX(), 77);  // stored sprites do not move
  // Sprite 0 survives and numbering starts again at 1, so ids handed out earlier may come to mean
  // other sprites.
  sprites->RemoveAllButDefault();
  EXPECT_EQ(sprites->GetSpriteCount(), 1u);
  EXPECT_EQ(sprites->CreateSprite(0)->GetId(), 1u);
}

TEST_F(SpriteTest, TilesDrawOnlyTheirTypesAndLoseTheirShapeWhenTheirAnimationEnds) {
  cCollisionManager collisions;
  cCollisionManager* saved = g_CollisionManager;
  g_CollisionManager = &collisions;

  cTile tile(0, 0);
  tile.SetImage(image_);
  tile.SetPosition(40, 40);
  EXPECT_EQ(tile.GetWidth(), 32u);
  Draw(tile);
  EXPECT_EQ(At(40, 40), kRed);
  for (std::uint32_t type : {256u, 257u}) {
    tile.SetType(type);
    tile.SetImage(image_);
    Draw(tile);
    EXPECT_TRUE(Blank()) << type;
    tile.UpdateShape();
    ASSERT_NE(tile.GetShape(), nullptr);
    // For these types the shape pointer is not null but the shape is empty, and HasShape is false.
    // A null check alone does not tell whether a tile has a shape.
    EXPECT_TRUE(tile.GetShape()->IsEmpty());
    EXPECT_FALSE(tile.HasShape());
  }
  tile.SetShape(nullptr);
  EXPECT_FALSE(tile.HasShape());

  // Finds the lowest type whose shape is not empty, so the test does not depend on which types are
  // solid. Reaching 256 means there was none, and the assertion stops there.
  std::uint32_t solid = 0;
  while (solid < 256 && collisions.GetShape(static_cast<std::int16_t>(solid))->IsEmpty()) ++solid;
  ASSERT_LT(solid, 256u);
  cTile cell(0, static_cast<std::int32_t>(solid));
  cell.UpdateShape();
  EXPECT_TRUE(cell.HasShape());
  // Both frames use the same image, so what changes below comes from playback and not from the
  // picture. The first Update moves to the second frame; the next one ends the run, which hides
  // the tile and takes its shape away.
  const std::uint32_t blink = renderer_->GetAnimationManager()->AddAnimation({image_, image_}, 0);
  renderer_->GetAnimationManager()->SetLoopLimit(blink, 0);
  cell.SetImage(blink);
  cell.SetAnimated(1);
  cell.Update();
  EXPECT_TRUE(cell.IsVisible());
  cell.Update();  // played once: stopped with plays equal to the limit
  EXPECT_FALSE(cell.IsVisible());
  EXPECT_EQ(cell.GetShape(), nullptr);

  g_CollisionManager = saved;
}

}  // namespace
