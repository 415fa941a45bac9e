// The title menu: the first screen, and the one every "Main Menu" leads back to. A crayon stands idle
// beside five buttons, and five coloured trails follow the cursor while the left button is held.
#include "core/base/globals.h"
#include "core/base/value_types.h"
#include "core/game.h"
#include "core/volume_control.h"
#include "frontend/screen.h"
#include "graphics/colours.h"
#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "gui/gui_manager.h"
#include "input/input_manager.h"
#include "sound/sound_manager.h"
#include "world/entity.h"
#include "world/player.h"

namespace {

// The trails take the particle ids after player 1's death effect (id 1).
constexpr std::uint32_t kFirstTrail = 2;
// The one trail made from the picture file plus the four rows of kLaterTrails. The update looks up
// ids 2 to 6 from this count, so a new row there has to be counted here too.
constexpr std::uint32_t kTrailCount = 5;
// Written to each trail again in every frame the button is held, not once per press.
constexpr std::uint32_t kTrailSpawnedWhileHeld = 20;

struct TitleButton {
  const char* label;
  const char* texture;
  std::int32_t x, y;
  std::uint32_t width, height;
  Command command;
};

// The order here is the order in which the buttons are added. Quit alone is 50 wide, so at x 750
// it ends at the right edge of the 800 pixel screen.
const TitleButton kTitleButtons[] = {
    {"New Game", "button01.png", 500, 300, 150, 150, GoToOverworld},
    {"Multiplayer", "button05.png", 460, 365, 150, 150, GoToMultiplayerMenu},
    {"Options", "button07.png", 420, 430, 150, 150, OpenOptions},
    {"Credits", "button04.png", 380, 495, 150, 150, OpenCredits},
    {"Quit", "button03.png", 750, 540, 50, 150, QuitGame},
};

struct TrailLook {
  std::uint32_t colour;
  std::uint32_t count;
};

// Trails 2 to 5, each cloned from the one before.
const TrailLook kLaterTrails[] = {
    {kRed, 90},
    {kOrange, 60},
    {kYellow, 45},
    {kWhite, 20},
};

// Sets up the grey trail in full, then makes each later one from its predecessor and writes only
// what differs. The order of the rows therefore matters: a setting changed on one trail is the
// starting point of the next.
void CreateCursorTrails() {
  cParticleManager* particles = g_Renderer->GetParticleManager();
  cParticleEffect* trail = particles->CreateEffectFromFile("Particle02.png");
  trail->SetInWorld(1);
  trail->SetAnimated(0);
  trail->SetSpeed(0.0f);
  trail->SetMinSpeed(0.0f);
  trail->SetAcceleration(0.0f);
  trail->SetVaryColour(0);
  trail->SetRotationRange(0, 180);
  trail->SetOneShot(1);
  trail->SetColour(kGrey);
  trail->SetFadeBase(4);
  trail->SetColourVariance(15);
  trail->SetSpawnArea(0, 0, 1, 1);
  trail->SetParticleCount(60);
  for (std::size_t i = 0; i < sizeof kLaterTrails / sizeof kLaterTrails[0]; ++i) {
    trail = particles->CloneEffect(trail);
    trail->Clear();
    trail->SetColour(kLaterTrails[i].colour);
    trail->SetFadeBase(4);
    trail->SetSpawnArea(0, 0, 1, 1);
    // The colour variance goes down from 15 on the grey trail to 10 on the red one and 0 on the
    // white one; orange and yellow get no value of their own and rely on the clone.
    if (i == 0) trail->SetColourVariance(10);
    if (i == 3) trail->SetColourVariance(0);
    trail->SetParticleCount(kLaterTrails[i].count);
  }
}

void ResetVersusSettings(cGame& game) {
  // The match settings show this as 40, one below the stored value.
  game.m_MatchTime = 41.0f;
  // Lets the versus menu play its click once; its enter step puts this back to 0, so coming back
  // from a later setup screen is silent.
  game.m_MenuClick = 1;
  game.m_VersusResult = 0;
  game.m_VersusLevelIndex = 0;
  game.m_QuickPlay = 0;
  // BeginSetupEnter raises this to 1 again for the setup screens.
  game.m_MenuDemo = 0;
  game.m_WinsNeeded = 10;
  game.m_MatchTimer = 0;
  game.m_VersusWins[0] = game.m_VersusWins[1] = 0;
  game.m_VersusJump[0] = game.m_VersusJump[1] = 0;
}

}  // namespace

void cGame::EnterMainMenu() {
  ShowLoadingScreen();
  ClearScreenRegistries(*this, kClearEverything);

  LoadScreenFont("Gadzoox.ttf", 44, true);
  LoadButtonLabelFont();

  // Only the first title menu after start-up plays the long version.
  if (m_TitleMusic == 1) {
    LoadScreenMusic(*this, "TitlewithBrother2.mp3", false);
    m_TitleMusic = 0;
  } else {
    LoadScreenMusic(*this, "Title.mp3", false);
  }
  // Set before the music is played at the end of this step, so the first note already has the
  // chosen volume.
  g_SoundManager->SetGroupVolume(cSoundManager::kMusicGroup, m_MusicVolume->GetValue());

  PlaceScreenPicture(m_PictureTiles[0], "main_menu.png", 0, 0);
  m_CursorTile->SetColour(RandomColour());
  ResetVersusSettings(*this);

  CreatePlayer();
  if (m_Player1) m_Player1->SetPosition(200, 300);

  // Every level's completion but snowlevel1's starts again from the title.
  for (int level : {kTutorial, kGrass1, kGrass3, kDesert1, kDesert3, kSnow1}) m_Completed[level] = 0;

  for (const TitleButton& b : kTitleButtons)
    g_GUIManager->AddButton(b.label, b.command, b.x, b.y, b.texture, b.width, b.height);

  // Has to come after CreatePlayer: the player's death effect takes id 1, and the trails are
  // looked up from id 2 on.
  CreateCursorTrails();

  m_State = states::kTitleMenu;
  g_SoundManager->Play(static_cast<std::uint32_t>(m_MusicId));
}

void cGame::UpdateMainMenu() {
  // Escape quits from here, while on the other menus it leads back a screen. Nothing is returned,
  // so the update carries on below after a command has run.
  RunScreenKeys(QuitGame, GoToOverworld);

  if (m_Player1) m_Player1->GetSprite()->SetImage(m_Player1->m_IdleImage);

  if (cInputManager::MouseButtonDown(0)) {
    // Both coordinates are unpacked from one reading, so x and y belong to the same moment.
    const std::uint32_t mouse = cInputManager::GetMousePos();
    const std::int32_t x = cInputManager::PackedX(mouse);
    const std::int32_t y = cInputManager::PackedY(mouse);
    cParticleManager* particles = g_Renderer->GetParticleManager();
    for (std::uint32_t id = kFirstTrail; id < kFirstTrail + kTrailCount; ++id) {
      cParticleEffect* trail = particles->GetEffect(id);
      trail->SetPosition(x, y);
      trail->SetSpawned(kTrailSpawnedWhileHeld);
    }
  }

  cEntity::UpdateAll();
  g_GUIManager->Update();
}

void cGame::RenderMainMenu() {
  m_PictureTiles[0]->Draw();
  cEntity::RenderAll();
  g_GUIManager->DrawAll();
  // Drawn last, so that the trails lie over the buttons as well as the crayon.
  g_Renderer->GetParticleManager()->DrawAll();
}
