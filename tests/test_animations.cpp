// Frame animations: strips cut from sheets, playback by the millisecond, loop limits, pause and resume.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "graphics/animation.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/texture_manager.h"
#include "platform/headless/headless_platform.h"
#include "platform/texture_loader.h"
#include "support/headless_game.h"

namespace {

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir();
    std::filesystem::create_directories(dir_ + "/assets/textures");
    const std::vector<std::uint32_t> sheet(512 * 512, 0xFF336699u);
    ASSERT_TRUE(plat::SavePng(dir_ + "/assets/textures/sheet.png", sheet.data(), 512, 512));
    platform_ = std::make_unique<plat::HeadlessPlatform>(dir_);
    renderer_ = std::make_unique<cRenderer>();
    ASSERT_EQ(renderer_->Init(&platform_->window), plat::kOk);
    animations_ = renderer_->GetAnimationManager();
    textures_ = renderer_->GetTextureManager();
    ASSERT_NE(animations_, nullptr);
  }
  void TearDown() override {
    renderer_.reset();
    platform_.reset();
    RemoveTree(dir_);
  }

  void Wait(int milliseconds) { platform_->clock.AdvanceSeconds(milliseconds / 1000.0); }
  // An animation of the given number of frames (images 1, 2, 3 ...), each lasting the duration.
  std::uint32_t Make(std::uint32_t frames, std::uint32_t milliseconds) {
    std::vector<std::uint32_t> images;
    for (std::uint32_t i = 0; i < frames; ++i) images.push_back(i + 1);
    return animations_->AddAnimation(images, milliseconds);
  }

  std::string dir_;
  std::unique_ptr<plat::HeadlessPlatform> platform_;
  std::unique_ptr<cRenderer> renderer_;
  cAnimationManager* animations_ = nullptr;
  cTextureManager* textures_ = nullptr;
};

TEST_F(AnimationTest, FramesStepByTheMillisecondOneStepPerUpdate) {
  const std::uint32_t id = Make(3, 100);
  cAnimState state;
  Wait(99);
  animations_->Update(&state, id);
  EXPECT_EQ(state.frame, 0u);
  Wait(1);
  animations_->Update(&state, id);
  EXPECT_EQ(state.frame, 1u);
  // 250 ms late: one step only, and the new frame gets its full 100 ms from now.
  Wait(250);
  animations_->Update(&state, id);
  EXPECT_EQ(state.frame, 2u);
  Wait(99);
  animations_->Update(&state, id);
  EXPECT_EQ(state.frame, 2u);
  Wait(1);
  animations_->Update(&state, id);
  EXPECT_EQ(state.frame, 0u);
  EXPECT_EQ(state.plays, 1u);
  EXPECT_EQ(animations_->GetCurrentImage(id), 1u);
}

TEST_F(AnimationTest, LoopLimitGivesLimitPlusOnePlaysThenStopsOnTheLastFrame) {
  struct Case {
    std::uint8_t limit;
    int updatesUntilStopped;  // -1: never within 2,000 updates
  };
  // Two frames of 0 ms step on every update: a play is two updates, the stop one more.
  for (const Case& c : {Case{0, 2}, Case{5, 12}, Case{cAnimation::kEndless, -1}}) {
    const std::uint32_t id = Make(2, 0);
    animations_->SetLoopLimit(id, c.limit);
    cAnimState state;
    int updates = 0;
    while (!state.stopped && updates < 2000) {
      animations_->Update(&state, id);
      ++updates;
    }
    if (c.updatesUntilStopped < 0) {
      EXPECT_FALSE(state.stopped);
    } else {
      EXPECT_EQ(updates, c.updatesUntilStopped) << int(c.limit);
      EXPECT_EQ(state.plays, c.limit);
      EXPECT_EQ(state.frame, 1u);
    }
  }
}

TEST_F(AnimationTest, PauseResumeAndRestart) {
  const std::uint32_t id = Make(2, 100);
  cAnimState state;
  Wait(60);
  animations_->Pause(&state, id);
  EXPECT_TRUE(state.stopped);
  Wait(500);
  animations_->Update(&state, id);
  EXPECT_EQ(state.frame, 0u);
  // Resumed, the frame is shown a further full 100 ms.
  animations_->Resume(&state, id);
  Wait(99);
  animations_->Update(&state, id);
  EXPECT_EQ(state.frame, 0u);
  Wait(1);
  animations_->Update(&state, id);
  EXPECT_EQ(state.frame, 1u);

  // Resume of a running state changes nothing, so the frame's time keeps counting.
  Wait(60);
  animations_->Resume(&state, id);
  Wait(40);
  animations_->Update(&state, id);
  EXPECT_EQ(state.frame, 0u);

  // A finished limited animation: Restart plays it again in full; Resume only holds the last frame.
  animations_->SetLoopLimit(id, 1);
  for (int i = 0; i < 8; ++i) {
    Wait(100);
    animations_->Update(&state, id);
  }
  ASSERT_TRUE(state.stopped);
  EXPECT_EQ(state.frame, 1u);
  animations_->Resume(&state, id);
  Wait(100);
  animations_->Update(&state, id);
  EXPECT_TRUE(state.stopped);
  EXPECT_EQ(state.frame, 1u);
  animations_->Restart(&state, id);
  EXPECT_EQ(state.frame, 0u);
  EXPECT_EQ(state.plays, 0u);
  int updates = 0;
  while (!state.stopped && updates < 100) {
    Wait(100);
    animations_->Update(&state, id);
    ++updates;
  }
  EXPECT_EQ(updates, 4);  // two plays of two frames, then the stop
}

TEST_F(AnimationTest, StripIsCutFromTheOriginAcrossTheTexture) {
  const std::uint32_t texture = textures_->LoadTexture("sheet.png");
  ASSERT_NE(texture, 0u);
  const std::uint32_t origin = 64u | (128u << 16);
  const std::uint32_t id = animations_->CreateStripAnimation(texture, 4, 80, 32, 32, origin);
  const cAnimation* strip = animations_->GetAnimation(id);
  ASSERT_EQ(strip->GetFrameCount(), 4u);
  const float lefts[] = {0.125f, 0.1875f, 0.25f, 0.3125f};
  for (std::uint32_t i = 0; i < 4; ++i) {
    const cImage image = textures_->GetImage(strip->GetFrameImage(i));
    EXPECT_FLOAT_EQ(image.rect.left, lefts[i]);
    EXPECT_FLOAT_EQ(image.rect.right, lefts[i] + 0.0625f);
    EXPECT_FLOAT_EQ(image.rect.top, 0.25f);
    EXPECT_FLOAT_EQ(image.rect.bottom, 0.3125f);
    EXPECT_EQ(image.width, 32.0f);
    EXPECT_EQ(image.height, 32.0f);
    EXPECT_EQ(strip->GetFrameDuration(i), 80u);
  }
  // The same cut gives the same images; a negative origin is raised to the texture's edge.
  const std::uint32_t again = animations_->CreateStripAnimation(texture, 4, 80, 32, 32, origin);
  EXPECT_EQ(animations_->GetAnimation(again)->m_Images, strip->m_Images);
  const std::uint32_t negative = animations_->CreateStripAnimation(texture, 1, 80, 32, 32, 0xFFE0u);  // x = -32
  EXPECT_EQ(textures_->GetImage(animations_->GetAnimation(negative)->GetFrameImage(0)).rect.left, 0.0f);
}

TEST_F(AnimationTest, FramesAreOverwrittenOrAppendedAndAShorterListIsClamped) {
  const std::uint32_t id = Make(3, 100);
  cAnimation* record = animations_->GetAnimation(id);
  record->SetFrameImage(1, 9);
  record->SetFrameImage(7, 10);  // beyond the end: appended
  record->SetFrameDuration(7, 50);
  EXPECT_EQ(record->m_Images, (std::vector<std::uint32_t>{1, 9, 3, 10}));
  EXPECT_EQ(record->m_Durations, (std::vector<std::uint32_t>{100, 100, 100, 50}));

  cAnimState state;
  state.frame = 3;
  record->m_Images.resize(2);
  record->m_Durations.resize(2);
  animations_->Update(&state, id);
  EXPECT_EQ(state.frame, 1u);
}

TEST_F(AnimationTest, AbsentIdsAndClear) {
  cAnimState state;
  Wait(500);
  animations_->Update(&state, 42);
  animations_->Pause(&state, 42);
  EXPECT_FALSE(state.stopped);
  EXPECT_EQ(animations_->GetAnimation(42), animations_->GetAnimation(0));
  EXPECT_EQ(animations_->GetCurrentImage(42), 0u);

  const std::uint32_t first = Make(1, 100);
  EXPECT_EQ(first, 1u);
  Make(2, 100);
  animations_->Clear();
  EXPECT_EQ(animations_->GetAnimationCount(), 1u);
  EXPECT_EQ(animations_->GetAnimation(0)->GetFrameImage(0), 0u);
  // A sprite kept across the clear shows whatever record takes its id next.
  cSprite sprite(0, first);
  EXPECT_EQ(sprite.GetWidth(), 32);  // absent: animation 0's frame, image 0 (32 x 32)
  const std::uint32_t texture = textures_->LoadTexture("sheet.png");
  EXPECT_EQ(animations_->CreateStripAnimation(texture, 2, 100, 64, 16, 0), first);
  EXPECT_EQ(sprite.GetWidth(), 64);
  EXPECT_EQ(sprite.GetHeight(), 16);
}

}  // namespace
