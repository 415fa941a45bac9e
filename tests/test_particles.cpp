// Particle effects: spawning, one-shot counts, fades, directions, culling and the manager, all seeded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "platform/crt.h"
#include "platform/headless/headless_platform.h"
#include "platform/texture_loader.h"
#include "support/headless_game.h"

namespace {

// Runs particle effects one update at a time and checks spawn counts, visibility, directions and
// drawn pixels. Each test starts from a fresh renderer on a headless platform, with one small
// white texture on disk and a fixed random seed, so exact counts and extremes can be expected.
// Effects are made through the renderer's particle manager, stepped with Update, and drawn inside
// Frame, whose pixels Lit then counts. Visibility and drawing are checked separately, because an
// effect can have visible particles and still draw nothing.
class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir();
    std::filesystem::create_directories(dir_ + "/assets/textures");
    const std::vector<std::uint32_t> dot(8 * 8, 0xFFFFFFFFu);
    ASSERT_TRUE(plat::SavePng(dir_ + "/assets/textures/dot.png", dot.data(), 8, 8));
    platform_ = std::make_unique<plat::HeadlessPlatform>(dir_);
    renderer_ = std::make_unique<cRenderer>();
    ASSERT_EQ(renderer_->Init(&platform_->window), plat::kOk);
    particles_ = renderer_->GetParticleManager();
    ASSERT_NE(particles_, nullptr);
    // Seeding comes after Init, so random numbers drawn during the renderer's setup cannot shift
    // the sequence a test sees.
    plat::Srand(12345);
  }
  void TearDown() override {
    // The renderer goes first because Init was given a pointer to the platform's window; the
    // directory goes once neither is left to use it.
    renderer_.reset();
    platform_.reset();
    RemoveTree(dir_);
  }

  // A plain (not animated) effect of the 8 x 8 white dot.
  cParticleEffect* Dot() {
    cParticleEffect* effect = particles_->CreateEffectFromFile("dot.png");
    effect->SetAnimated(0);
    return effect;
  }
  // Clears to opaque black, lets the callback draw between BeginFrame and EndFrame, and returns
  // the finished picture.
  std::vector<std::uint32_t> Frame(const std::function<void()>& draw) {
    const std::uint32_t black = 0xFF000000u;
    renderer_->BeginFrame(true, &black);
    draw();
    renderer_->EndFrame(true);
    std::vector<std::uint32_t> pixels;
    platform_->graphics->ReadBack(pixels);
    return pixels;
  }
  static int Lit(const std::vector<std::uint32_t>& pixels) {
    int lit = 0;
    // The mask drops alpha, so the clear colour 0xFF000000 counts as unlit.
    for (std::uint32_t p : pixels) lit += (p & 0xFFFFFFu) != 0 ? 1 : 0;
    return lit;
  }

  std::string dir_;
  std::unique_ptr<plat::HeadlessPlatform> platform_;
  std::unique_ptr<cRenderer> renderer_;
  // Borrowed from the renderer, so it must not be used once renderer_ is reset.
  cParticleManager* particles_ = nullptr;
};

TEST_F(ParticleTest, OneShotSpawnsCountPlusOneThenEmptiesAndRestartFiresAgain) {
  cParticleEffect* effect = Dot();
  effect->SetSpawnArea(400, 300, 10, 10);
  effect->SetOneShot(1);
  effect->SetParticleCount(10);
  EXPECT_EQ(effect->GetSpawned(), 10u);  // the first update respawns every (invisible) particle
  // Tracks the peak, since by the end of the loop every particle has faded and the final count
  // alone would not show that any appeared.
  std::uint32_t seen = effect->CountVisible();
  for (int i = 0; i < 300; ++i) {
    effect->Update();
    seen = std::max(seen, effect->CountVisible());
  }
  // Ten from setting the count plus one further respawn; the rest of the 300 updates add none.
  EXPECT_EQ(effect->GetSpawned(), 11u);
  EXPECT_GT(seen, 0u);
  EXPECT_EQ(effect->CountVisible(), 0u);
  EXPECT_EQ(Lit(Frame([&] { effect->Draw(); })), 0);

  effect->Restart();
  // Unlike SetParticleCount, Restart spawns nothing by itself: the count is 0 here and reaches 11
  // again through the updates below.
  EXPECT_EQ(effect->GetSpawned(), 0u);
  std::uint32_t again = 0;
  for (int i = 0; i < 20; ++i) {
    effect->Update();
    again = std::max(again, effect->CountVisible());
  }
  EXPECT_GT(again, 0u);
  EXPECT_EQ(effect->GetSpawned(), 11u);
}

TEST_F(ParticleTest, EndlessEffectKeepsRespawningFadedParticles) {
  cParticleEffect* effect = Dot();
  effect->SetSpawnArea(400, 300, 50, 50);
  effect->SetParticleCount(30);
  std::uint32_t low = 30, high = 0;
  for (int i = 0; i < 500; ++i) {
    effect->Update();
    // The first 200 updates are left out so that the start-up phase does not pull the minimum
    // down.
    if (i >= 200) {
      low = std::min(low, effect->CountVisible());
      high = std::max(high, effect->CountVisible());
    }
  }
  // More than 300 spawns from 30 particles means over ten lives each on average.
  EXPECT_GT(effect->GetSpawned(), 300u);
  EXPECT_GT(low, 10u);  // most particles are alive at any time long after the start
  EXPECT_LE(high, 30u);
}

TEST_F(ParticleTest, FadeMakesAParticleInvisibleAtAlphaZero) {
  cParticle particle(0, 0);
  particle.SetAnimated(0);
  particle.SetColour(0xFFFFFFFFu);  // no owner: no jitter
  particle.SetFade(6);
  particle.SetVisible(1);
  for (int i = 0; i < 42; ++i) particle.Update();
  EXPECT_TRUE(particle.IsVisible());
  // 42 updates take 42 x 6 = 252 from 255, which leaves 3. The next step would go below zero, so
  // it stops at 0 and hides the particle.
  EXPECT_EQ(particle.GetColour(), 0x03FFFFFFu);
  particle.Update();
  EXPECT_FALSE(particle.IsVisible());
  EXPECT_EQ(particle.GetColour(), 0x00FFFFFFu);
  // A large fade empties the alpha at once rather than wrapping it.
  particle.SetColour(0xFF123456u);
  particle.SetFade(200);
  particle.Update();
  // One update takes 200 from the full 255.
  EXPECT_EQ(particle.GetColour() >> 24, 55u);
}

TEST_F(ParticleTest, DirectionsAreWholeDegreesCounterclockwiseAndSpawnsFillTheRectangle) {
  cParticleEffect* up = Dot();
  up->SetDirectionRange(90, 90);
  up->SetSpawnArea(100, 100, 1, 1);
  up->SetParticleCount(20);
  for (int i = 0; i < 20; ++i) {
    const cVector2& d = up->GetParticles()[i].GetDirection();
    EXPECT_NEAR(d.x, 0.0f, 1e-6f);
    // Screen y grows downwards, so 90 degrees, straight up, is (0, -1).
    EXPECT_NEAR(d.y, -1.0f, 1e-6f);
  }

  cParticleEffect* any = Dot();
  any->SetSpawnArea(300, 200, -50, 20);
  any->SetParticleCount(200);
  int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
  for (int i = 0; i < 200; ++i) {
    const cParticle& p = any->GetParticles()[i];
    const cVector2& d = p.GetDirection();
    // Negating the angle undoes the downward y axis, giving counterclockwise degrees.
    double degrees = -std::atan2(d.y, d.x) * 180.0 / 3.14159265358979;
    // atan2 covers half a turn either way, so -90 becomes 270. The margin of half a degree keeps a
    // zero direction with a tiny negative error at 0; otherwise it would round to 360 and fail the
    // limit below.
    if (degrees < -0.5) degrees += 360.0;
    EXPECT_NEAR(degrees, std::round(degrees), 1e-3) << i;
    EXPECT_LT(std::round(degrees), 360.0);
    // The spawn point is the particle's centre.
    const int cx = p.GetX() + p.GetWidth() / 2;
    const int cy = p.GetY() + p.GetHeight() / 2;
    minX = std::min(minX, cx);
    maxX = std::max(maxX, cx);
    minY = std::min(minY, cy);
    maxY = std::max(maxY, cy);
  }
  // Offsets run from 0 to one less than the size: x from 300 down to 251, y from 200 up to 219.
  // That 200 spawns hit all four ends exactly depends on the seed, so adding or reordering random
  // draws can break these checks.
  EXPECT_EQ(maxX, 300);  // a negative width spawns to the left, up to 49 pixels
  EXPECT_EQ(minX, 251);
  EXPECT_EQ(minY, 200);
  EXPECT_EQ(maxY, 219);
}

TEST_F(ParticleTest, InWorldEffectsAreCulledWholeByTheirPosition) {
  renderer_->GetCamera()->x = 1000;
  renderer_->GetCamera()->y = 500;
  plat::Mat4 world = plat::MatrixTranslation(-1000.0f, 500.0f, 0.0f);
  // With the flip, the matrix maps world x to x - 1000 and world y to 500 - y, in step with the
  // camera at (1000, 500).
  world.m[1][1] = -1.0f;
  renderer_->SetWorldTransform(world);
  struct Case {
    int dx;
    bool drawn;
  };
  // dx is the effect's distance from the camera's x. The pairs bracket both limits: 809 draws and
  // 811 does not, -9 draws and -10 does not.
  for (const Case& c : {Case{811, false}, Case{809, true}, Case{-9, true}, Case{-10, false}}) {
    plat::Srand(3);
    cParticleEffect* effect = Dot();
    // Spawned to the left of the position (well on screen), so only the cull decides.
    effect->SetSpawnArea(1000 + c.dx, 600, c.dx > 0 ? -300 : 300, 10);
    // Without speed or acceleration the particles stay where they spawned, so drift cannot carry
    // them out of view.
    effect->SetSpeed(0.0f);
    effect->SetMinSpeed(0.0f);
    effect->SetAcceleration(0.0f);
    effect->SetParticleCount(50);
    for (int i = 0; i < 3; ++i) effect->Update();
    // Without visible particles the undrawn cases would pass for the wrong reason.
    ASSERT_GT(effect->CountVisible(), 0u);
    // Draws this effect alone; those of the earlier cases are still in the manager.
    const int lit = Lit(Frame([&] { effect->Draw(); }));
    EXPECT_EQ(lit > 0, c.drawn) << c.dx;
  }
}

TEST_F(ParticleTest, RunsAreReproducibleFromTheSeed) {
  auto run = [&] {
    // Each run reseeds and builds a new effect, so equal results rest on the seed alone. Colour
    // variation is on so that its random draws are compared too.
    plat::Srand(99);
    cParticleEffect* effect = Dot();
    effect->SetSpawnArea(400, 300, 40, 40);
    effect->SetVaryColour(1);
    effect->SetColour(0xFF808080u);
    effect->SetParticleCount(25);
    for (int i = 0; i < 60; ++i) effect->Update();
    // 64 bits hold signed positions and unsigned 32-bit colours alike without changing a value.
    std::vector<std::int64_t> state;
    for (std::uint32_t i = 0; i < effect->GetParticleCount(); ++i) {
      const cParticle& p = effect->GetParticles()[i];
      state.push_back(p.GetX());
      state.push_back(p.GetY());
      state.push_back(p.GetColour());
    }
    return state;
  };
  const auto first = run();
  EXPECT_EQ(run(), first);
  EXPECT_EQ(Lit(Frame([&] { particles_->DrawAll(); })) > 0, true);
}

TEST_F(ParticleTest, PausedEffectsHoldStillButStillDraw) {
  cParticleEffect* effect = Dot();
  effect->SetSpawnArea(400, 300, 40, 40);
  effect->SetParticleCount(40);
  for (int i = 0; i < 5; ++i) effect->Update();
  effect->Pause();
  EXPECT_TRUE(effect->IsPaused());
  std::vector<int> before;
  for (int i = 0; i < 40; ++i) before.push_back(effect->GetParticles()[i].GetX());
  for (int i = 0; i < 5; ++i) effect->Update();
  for (int i = 0; i < 40; ++i) EXPECT_EQ(effect->GetParticles()[i].GetX(), before[i]);
  EXPECT_GT(Lit(Frame([&] { effect->Draw(); })), 0);
  effect->Resume();
  effect->Update();
  EXPECT_FALSE(effect->IsPaused());
}

TEST_F(ParticleTest, ManagerSkipsEffectZeroAndClonesSettingsButNotColourJitter) {
  EXPECT_EQ(particles_->GetEffectCount(), 1u);
  // An id with no effect behind it falls back to effect 0.
  EXPECT_EQ(particles_->GetEffect(5), particles_->GetEffect(0));
  cParticleEffect* zero = particles_->GetEffect(0);
  zero->SetSpawnArea(400, 300, 10, 10);
  zero->SetAnimated(0);
  zero->SetParticleCount(50);
  for (int i = 0; i < 10; ++i) zero->Update();
  // Shows that effect 0 has something to draw, so the black frame below means DrawAll passed it
  // over.
  ASSERT_GT(zero->CountVisible(), 0u);
  EXPECT_EQ(Lit(Frame([&] { particles_->DrawAll(); })), 0);

  cParticleEffect* source = Dot();
  source->SetSpawnArea(10, 20, 30, 40);
  source->SetDirectionRange(45, 135);
  source->SetRotationRange(5, 10);
  source->SetSpeed(3.5f);
  source->SetFadeBase(4);
  source->SetOneShot(1);
  source->SetColourVariance(15);
  source->SetVaryColour(1);
  source->SetParticleCount(12);
  cParticleEffect* clone = particles_->CloneEffect(source);
  // Effect 0 is the default and the source took 1.
  EXPECT_EQ(clone->GetId(), 2u);
  EXPECT_EQ(clone->GetImage(), source->GetImage());
  EXPECT_EQ(clone->GetSpawnWidth(), 30);
  EXPECT_EQ(clone->GetPosition().y, 20);
  EXPECT_EQ(clone->GetDirectionMax(), 135);
  EXPECT_EQ(clone->GetRotationBase(), 5);
  EXPECT_EQ(clone->GetSpeed(), 3.5f);
  EXPECT_EQ(clone->GetFadeBase(), 4);
  EXPECT_EQ(clone->IsOneShot(), 1);
  EXPECT_EQ(clone->GetParticleCount(), 12u);
  // The clone has 80 and 0 here, not the source's 15 and 1.
  EXPECT_EQ(clone->GetColourVariance(), 80);
  EXPECT_EQ(clone->GetVaryColour(), 0);

  particles_->RemoveAllButDefault();
  EXPECT_EQ(particles_->GetEffectCount(), 1u);
  // Numbering starts again after the default effect.
  EXPECT_EQ(particles_->CreateEffect(0)->GetId(), 1u);
}

TEST_F(ParticleTest, MovedEffectsTakeTheirParticlesAlong) {
  cParticleEffect original(0, 0);
  original.SetAnimated(0);
  original.SetParticleCount(8);
  cParticleEffect moved(std::move(original));
  // Reading the moved-from effect is deliberate: it must have given up its array.
  EXPECT_EQ(original.GetParticles(), nullptr);
  EXPECT_EQ(original.IsCreated(), 0);
  ASSERT_NE(moved.GetParticles(), nullptr);
  // Each particle points back to its effect, so a move has to repoint all of them; a stale pointer
  // would lead to the old object.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(moved.GetParticles()[i].GetOwner(), &moved);
  cParticleEffect assigned(1, 0);
  assigned = std::move(moved);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(assigned.GetParticles()[i].GetOwner(), &assigned);
  // Nothing is expected of the values; the updates only have to run on the moved particles.
  for (int i = 0; i < 10; ++i) assigned.Update();
}

TEST_F(ParticleTest, AFinishedOneShotEffectStaysPutAndDrawsNothingForHours) {
  cParticleEffect* effect = Dot();
  effect->SetSpawnArea(400, 300, 10, 10);
  effect->SetOneShot(1);
  effect->SetAcceleration(0.05f);       // the fastest the random acceleration gets
  effect->SetDirectionRange(180, 225);  // leftwards, where no position limit holds them
  effect->SetParticleCount(6);
  // 400,000 updates are nearly two hours at 60 updates a second.
  for (int i = 0; i < 400000; ++i) effect->Update();
  EXPECT_EQ(effect->GetSpawned(), 7u);
  EXPECT_EQ(effect->CountVisible(), 0u);
  for (std::uint32_t i = 0; i < effect->GetParticleCount(); ++i) {
    const cParticle& p = effect->GetParticles()[i];
    EXPECT_LT(std::abs(p.GetX() - 400), 100000) << i;
    EXPECT_LT(std::abs(p.GetY() - 300), 100000) << i;
  }
  EXPECT_EQ(Lit(Frame([&] { effect->Draw(); })), 0);
  // Fired again, it spawns from its area as before.
  effect->Restart();
  for (int i = 0; i < 20; ++i) effect->Update();
  EXPECT_GT(effect->CountVisible(), 0u);
  EXPECT_GT(Lit(Frame([&] { effect->Draw(); })), 0);
}

}  // namespace
