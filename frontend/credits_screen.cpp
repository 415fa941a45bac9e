// The credits: the names over a purple veil, with sparkles and a rocket that rises and bursts into a
// firework at a random height, again and again.
#include "core/base/globals.h"
#include "core/base/value_types.h"
#include "core/game.h"
#include "frontend/screen.h"
#include "graphics/colours.h"
#include "graphics/font_manager.h"
#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/tile.h"
#include "gui/gui_manager.h"
#include "platform/crt.h"
#include "sound/sound_manager.h"

namespace {

// Particle effect ids after the enter step's clears.
constexpr std::uint32_t kSparkles = 1;
// The ids follow the order of creation in CreateFirework, so reordering the clones there would
// make UpdateCredits move the wrong effect.
constexpr std::uint32_t kRocket = 2;
constexpr std::uint32_t kBurst = 3;

constexpr std::uint32_t kTitleFont = 1;
constexpr std::uint32_t kBodyFont = 3;

constexpr std::int32_t kRocketStartX = 300;
constexpr std::int32_t kRocketStartY = 600;
constexpr std::int32_t kRocketRise = 5;
constexpr std::uint32_t kRocketParticles = 70;
constexpr std::uint32_t kBurstParticles = 600;

// Each role must stand on the same line as its name in kNames. The two texts are drawn from the
// same top, 100, with the roles right-aligned to x 420 and the names starting at x 430.
constexpr const char* kRoles =
    "Executive Producer: \nProducer\\Artist: \nGame Designer: \nTechnical Director: \nProduct Manager:";
constexpr const char* kNames = "Mara Quill\nTheo Lindqvist\nNell Okafor\nRavi Castell\nJune Harlow";
// The leading line break leaves the first line free for the "Special Thanks:" heading, which is
// drawn from the same top, 275. kThanksSecond does the same for the column beside it.
constexpr const char* kThanksFirst = "\n- Iris Pell\n- Oscar Wren\n- Lena Marsh\n- Felix Dorn\n- Ana Ruiz";
constexpr const char* kThanksSecond = "\n- Sam Ito\n- Cleo Brandt\n- Max Fennel\n- Pia Holm";

// The remainder is 0 to 299, so the height lies between 100 and 399, always above the rocket's
// start at 600.
std::int32_t DrawBurstHeight() { return 100 + plat::Rand() % 300; }

void CreateFirework() {
  cParticleManager* particles = g_Renderer->GetParticleManager();
  cParticleEffect* sparkles = particles->CreateEffectFromFile("particle01.png");
  sparkles->SetAnimated(0);
  // Both clones copy the sparkles as they are now: plain defaults, live with no particles.
  cParticleEffect* rocket = particles->CloneEffect(sparkles);
  cParticleEffect* burst = particles->CloneEffect(sparkles);

  sparkles->SetSpawnArea(0, 0, 800, 600);
  sparkles->SetSpeed(0.5f);
  sparkles->SetVaryColour(1);
  sparkles->SetColourVariance(5);
  sparkles->SetFadeBase(1);

  rocket->SetPosition(kRocketStartX, kRocketStartY);
  rocket->SetDirectionRange(265, 275);
  rocket->SetFadeBase(7);
  rocket->SetColour(kOrange);
  rocket->SetSpeed(6.0f);

  // The burst gets its settings here but no particles, so nothing of it shows until UpdateCredits
  // gives it a place, a colour and a count.
  burst->SetSpeed(3.0f);
  burst->SetOneShot(1);
  burst->SetFadeBase(5);

  sparkles->SetParticleCount(50);
  rocket->SetParticleCount(kRocketParticles);
}

// The rectangle is taken by value because the font manager wants a pointer: callers can pass a
// temporary, and the address taken is that of this function's own copy.
void DrawCreditsText(std::uint32_t font, const char* text, plat::Rect rect, std::uint32_t colour,
                     std::uint32_t format) {
  g_Renderer->GetFontManager()->DrawTextInRectShadow(font, text, &rect, colour, kBlack, format);
}

}  // namespace

void cGame::EnterCredits() {
  ShowLoadingScreen();
  // Has to precede every load and creation below: it clears the sounds and effects as well, and
  // the fixed effect ids count on starting from empty registries.
  ClearScreenRegistries(*this, kClearEverything);

  g_SoundManager->Play(g_SoundManager->LoadSound("ClickCredits.mp3", true, false));

  PlaceScreenPicture(m_PictureTiles[0], "blue_back.png", 0, 0);
  PlaceScreenPicture(m_PictureTiles[1], "transparent_purple.png", 0, 0);

  LoadScreenMusic(*this, "BytheSea.mp3", false);
  g_SoundManager->Play(static_cast<std::uint32_t>(m_MusicId));

  LoadMenuFonts();

  g_GUIManager->AddButton("Main Menu", ReturnToMainMenu, 325, 450, "button01.png", 150, 150);

  CreateFirework();
  m_State = states::kCredits;
}

void cGame::UpdateCredits() {
  RunScreenKeys(ReturnToMainMenu, nullptr);
  g_GUIManager->Update();

  cParticleManager* particles = g_Renderer->GetParticleManager();
  cParticleEffect* rocket = particles->GetEffect(kRocket);
  // Y grows downwards, so subtracting makes the rocket climb, 5 per update. From 600, a burst
  // height of 399 is passed on the 41st update at 395, and a height of 100 on the 101st at 95.
  rocket->SetY(rocket->GetY() - kRocketRise);

  // The first height of the run; later visits keep the last one drawn.
  if (!m_BurstHeightSet) {
    m_BurstHeight = DrawBurstHeight();
    m_BurstHeightSet = 1;
  }

  if (rocket->GetY() < m_BurstHeight) {
    // This height is for the next flight; the burst below appears where the rocket is now.
    m_BurstHeight = DrawBurstHeight();
    cParticleEffect* burst = particles->GetEffect(kBurst);
    // The burst must copy the rocket's place and colour before the lines below send the rocket
    // back to the bottom with a new colour.
    burst->SetPosition(rocket->GetX(), rocket->GetY());
    burst->SetColour(rocket->GetColour());
    // The burst is one-shot, so it is given its particles anew for each explosion.
    burst->SetParticleCount(kBurstParticles);
    // The next start lies between x 150 and 649; only the first flight after entering starts at
    // kRocketStartX.
    rocket->SetPosition(150 + plat::Rand() % 500, kRocketStartY);
    rocket->SetColour(RandomColour());
    rocket->SetParticleCount(kRocketParticles);
  }
}

// The veil is drawn over the background but under the particles, buttons and text, so it tints
// only the picture.
void cGame::RenderCredits() {
  m_PictureTiles[0]->Draw();
  m_PictureTiles[1]->Draw();
  g_Renderer->GetParticleManager()->DrawAll();
  g_GUIManager->DrawAll();
  DrawCreditsText(kTitleFont, "\nCredits", plat::Rect{0, 0, 800, 600}, 0xFFB60000u, cFontManager::kCenter);
  DrawCreditsText(kBodyFont, kRoles, plat::Rect{0, 100, 420, 550}, 0xFF00D700u, cFontManager::kRight);
  DrawCreditsText(kBodyFont, kNames, plat::Rect{430, 100, 800, 550}, kYellow, cFontManager::kLeft);
  DrawCreditsText(kBodyFont, "Special Thanks:", plat::Rect{325, 275, 725, 550}, kOrange, cFontManager::kLeft);
  DrawCreditsText(kBodyFont, kThanksFirst, plat::Rect{225, 275, 725, 550}, kWhite, cFontManager::kLeft);
  DrawCreditsText(kBodyFont, kThanksSecond, plat::Rect{410, 275, 735, 550}, kWhite, cFontManager::kLeft);
}
