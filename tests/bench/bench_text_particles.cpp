// Text and particle speed: a full screen of text in three fonts, HUD texts that change every frame, and
// 2,000 live particles updated and drawn.
#include <benchmark/benchmark.h>

#include <string>

#include "graphics/font_manager.h"
#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "platform/crt.h"
#include "platform/headless/headless_platform.h"
#include "support/headless_game.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// A headless renderer over the built assets (fonts that are missing there are substituted).
struct Scene {
  Scene() : platform(TestRoot()) {
    renderer.Init(nullptr);
    renderer.GetDevice()->SetFrameLogDepth(0);
    fonts = renderer.GetFontManager();
    title = fonts->LoadFont("Gadzoox.ttf", false, 34, 1, 0);
    body = fonts->LoadFont("Seriffic Grunge.ttf", false, 27, 0, 0);
    small = fonts->LoadFont("Galapogos BRK.ttf", false, 24, 0, 0);
  }

  plat::HeadlessPlatform platform;
  cRenderer renderer;
  cFontManager* fonts = nullptr;
  std::uint32_t title = 0, body = 0, small = 0;
};

const char* const kLines[] = {
    "The quick brown crayon jumps over the lazy pen",
    "Collect every figure before the time runs out!",
    "Draw blocks with the left mouse button",
    "Music Volume  Sound Effects  Controls  Credits",
};

// About 22 lines across the whole screen, shadowed like the menus, in three fonts.
void DrawScreenOfText(Scene& scene) {
  const std::uint32_t ids[] = {scene.title, scene.body, scene.small};
  int y = 0;
  for (int line = 0; y < 600; ++line) {
    const std::uint32_t id = ids[line % 3];
    const plat::Rect rect{0, y, 800, 600};
    scene.fonts->DrawTextInRectShadow(id, kLines[line % 4], &rect, 0xFF000000u, 0xFF808080u, cFontManager::kCenter);
    y += line % 3 == 0 ? 34 : (line % 3 == 1 ? 27 : 24);
  }
}

void BM_FullScreenOfTextInThreeFonts(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    scene.renderer.BeginFrame(true, &kWhite);
    DrawScreenOfText(scene);
    scene.renderer.EndFrame(true);
  }
}
BENCHMARK(BM_FullScreenOfTextInThreeFonts)->Unit(benchmark::kMillisecond);

// The HUD's texts with numbers that change every frame, so that no line is drawn from the store.
void BM_HudTextChangingEveryFrame(benchmark::State& state) {
  Scene scene;
  int frame = 0;
  char text[64];
  for (auto _ : state) {
    scene.renderer.BeginFrame(true, &kWhite);
    const plat::Rect time{110, 7, 240, 50}, score{240, 7, 390, 50}, bebos{400, 7, 550, 50};
    plat::FormatInto(text, sizeof text, "Time: %d", frame);
    scene.fonts->DrawTextInRectShadow(scene.body, text, &time, 0xFFFFFFFFu, 0xFF000000u, 0);
    plat::FormatInto(text, sizeof text, "Score: %d", frame * 100);
    scene.fonts->DrawTextInRectShadow(scene.body, text, &score, 0xFFFFFFFFu, 0xFF000000u, 0);
    plat::FormatInto(text, sizeof text, "Bebos: %d/%d", frame % 50, 50);
    scene.fonts->DrawTextInRectShadow(scene.body, text, &bebos, 0xFFFFFFFFu, 0xFF000000u, 0);
    scene.renderer.EndFrame(true);
    ++frame;
  }
}
BENCHMARK(BM_HudTextChangingEveryFrame)->Unit(benchmark::kMillisecond);

// Four fireworks of 500 particles each over a screen, updated and drawn once a frame.
void BM_TwoThousandLiveParticles(benchmark::State& state) {
  Scene scene;
  plat::Srand(7);
  cParticleManager* particles = scene.renderer.GetParticleManager();
  for (int i = 0; i < 4; ++i) {
    cParticleEffect* effect = particles->CreateEffectFromFile("particle01.png");
    effect->SetAnimated(0);
    effect->SetColour(RandomColour());
    effect->SetSpawnArea(100 + 200 * i, 250, 100, 100);
    effect->SetFadeBase(1);
    effect->SetParticleCount(500);
  }
  for (int i = 0; i < 120; ++i) particles->UpdateAll();
  std::uint32_t live = 0;
  for (auto _ : state) {
    scene.renderer.BeginFrame(true, &kWhite);
    particles->UpdateAll();
    particles->DrawAll();
    scene.renderer.EndFrame(true);
  }
  for (std::uint32_t id = 1; id <= 4; ++id) live += particles->GetEffect(id)->CountVisible();
  state.counters["live"] = live;
}
BENCHMARK(BM_TwoThousandLiveParticles)->Unit(benchmark::kMillisecond);

}  // namespace
