/*
 * Runs the game object's state machine: the state number picks a table entry, whose member
 * functions enter, update and draw the current screen. EnterState handles a pending enter request
 * and then resets what screens share, while Update and Render do the work of one frame. Update
 * ends by turning the camera position and zoom into the renderer's world transform, so the drawing
 * that follows uses that frame's camera. The constructor and destructor manage the helper objects
 * that outlive single screens.
 */
#include "core/game.h"

#include "core/base/globals.h"
#include "core/base/profiler.h"
#include "core/base/value_types.h"
#include "core/meter_gauge.h"
#include "core/state_table.h"
#include "core/volume_control.h"
#include "graphics/colours.h"
#include "graphics/font_manager.h"
#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "graphics/tile.h"
#include "graphics/tile_map.h"
#include "input/input_manager.h"
#include "platform/key_codes.h"
#include "platform/matrix.h"
#include "sound/sound_manager.h"
#include "world/drawing_tool.h"
#include "world/entity_manager.h"
#include "world/objects/level_objects.h"

// Depth translation of the world transform, rebuilt from this value at the end of each Update.
float g_CameraZoom = 0.0f;

// The sprite manager is borrowed: it is handed on to the entity manager and not deleted by the
// destructor.
cGame::cGame(cSpriteManager* spriteManager) : m_SpriteManager(spriteManager) {
  m_MasterVolume = new cVolumeControl(0, 0);
  m_MusicVolume = new cVolumeControl(0, 0);
  m_EffectsVolume = new cVolumeControl(0, 0);
  m_LevelCountdown = new cTimer();
  m_DrawingTool = new cDrawingTool();
  m_DrawingTool->Reset(cDrawingTool::kKeepLimit);
  // The gauge is given the drawing tool's pointer, so the tool has to be created first.
  m_MeterGauge = new cMeterGauge(m_DrawingTool);
  m_MeterGauge->SetPosition(600, 5);
  m_LoadingSprite = new cSprite(0, 0);
  m_LoadingTile = new cTile(0, 0);
  for (cTile*& tile : m_PictureTiles) tile = new cTile(0, 0);
  m_HudStrip = new cTile(0, 0);
  m_PauseLayer = new cTile(0, 0);
  m_LifeIcon = new cTile(0, 0);
  m_LoadingSprite->SetInWorld(0);
  m_LoadingTile->SetInWorld(0);
  m_HudStrip->SetInWorld(0);
  m_PauseLayer->SetInWorld(0);
  m_LifeIcon->SetInWorld(0);
  m_CursorTile = new cTile(0, 0);
  m_NoDrawCursorTile = new cTile(0, 0);
  m_CursorTile->SetInWorld(0);
  m_NoDrawCursorTile->SetInWorld(0);
  m_EntityManager = new cEntityManager(m_SpriteManager);
}

cGame::~cGame() {
  delete m_MasterVolume;
  delete m_MusicVolume;
  delete m_EffectsVolume;
  m_MasterVolume = m_MusicVolume = m_EffectsVolume = nullptr;
  delete m_LevelCountdown;
  m_LevelCountdown = nullptr;
  delete m_DrawingTool;
  m_DrawingTool = nullptr;
  delete m_MeterGauge;
  m_MeterGauge = nullptr;
  delete m_LoadingSprite;
  delete m_LoadingTile;
  m_LoadingSprite = nullptr;
  m_LoadingTile = nullptr;
  for (cTile*& tile : m_PictureTiles) {
    delete tile;
    tile = nullptr;
  }
  // Goes through the addresses of the members, so that the members themselves become null and not
  // copies of them.
  for (cTile** tile : {&m_HudStrip, &m_PauseLayer, &m_LifeIcon}) {
    delete *tile;
    *tile = nullptr;
  }
  delete m_CursorTile;
  delete m_NoDrawCursorTile;
  m_CursorTile = m_NoDrawCursorTile = nullptr;
  // The entity manager deletes every entity, the players with them.
  delete m_EntityManager;
  m_EntityManager = nullptr;
  m_Player1 = m_Player2 = nullptr;
  // The level objects go too, so that shutting down leaves nothing allocated behind; the drawn blocks
  // hold cells of the tile map, which goes after the game.
  DeleteLevelObjects(0);
}

void cGame::EnterState() {
  m_LevelLoad = 0;
  // Only an enter state gets an entry here: state 31 looks up the entry of running state 30, while
  // state 30 itself gives null and returns below.
  const cStateEntry* entry = states::IsEnter(m_State) ? FindStateEntry(states::Running(m_State)) : nullptr;
  if (!entry || !entry->enter) return;
  // Set before the enter function runs, so that code called from it can already tell a level load
  // from a plain screen.
  if (IsLevelEnterState(m_State)) m_LevelLoad = 1;
  (this->*entry->enter)();
  ResetAfterEnter();
  if (g_FrameTimer) g_FrameTimer->Tick();
}

// Runs after the screen's enter function, so a camera position set there is overwritten with (0,
// 0).
void cGame::ResetAfterEnter() {
  if (g_Renderer) {
    m_HudFontId =
        static_cast<std::int32_t>(g_Renderer->GetFontManager()->LoadFont("Gadzoox.ttf", false, m_HudFontSize, 0, 0));
    cTextureManager* textures = g_Renderer->GetTextureManager();
    m_CursorTile->SetImage(textures->LoadImage("newer_cursor.png", cUVRect(0.0f, 0.5f, 0.0f, 1.0f)));
    m_NoDrawCursorTile->SetImage(textures->LoadImage("newer_cursor.png", cUVRect(0.5f, 1.0f, 0.0f, 1.0f)));
    cPoint* camera = g_Renderer->GetCamera();
    camera->x = 0;
    camera->y = 0;
  }
  if (g_SoundManager) g_SoundManager->SetGroupVolume(cSoundManager::kMasterGroup, 1.0f);
  m_Paused = 0;
}

// Needs the input manager, sound manager and renderer to exist, as none is checked here. Input is
// refreshed first so that the cursor and the screen's update see this frame's mouse and keys.
void cGame::Update() {
  StartProfile(kProfileGsUpdate);
  g_InputManager->Update();
  const std::uint32_t mouse = cInputManager::GetMousePos();
  const std::int32_t mouseX = cInputManager::PackedX(mouse);
  const std::int32_t mouseY = cInputManager::PackedY(mouse);
  m_CursorTile->SetPosition(mouseX, mouseY);
  m_NoDrawCursorTile->SetPosition(mouseX, mouseY);
  g_SoundManager->Update();
  // A pause stops only the tile map and particles here; the state's own update still runs below.
  if (!m_Paused) {
    g_Renderer->GetTileMap()->UpdateAll();
    g_Renderer->GetParticleManager()->UpdateAll();
  }

  const cStateEntry* entry = FindStateEntry(m_State);
  if (entry && entry->update) {
    (this->*entry->update)();
  } else {
    // States without an update function of their own share the level update.
    UpdateLevel();
  }

  if (cInputManager::KeyDown(keys::kKeyPageDown)) {
    g_CameraZoom += 2.0f;
    ++m_HudFontSize;
  } else if (cInputManager::KeyDown(keys::kKeyPageUp)) {
    g_CameraZoom -= 2.0f;
    --m_HudFontSize;
  }

  if (InVersusMatch()) {
    if (m_ZoomOut) {
      // Moves 7 per frame and stops exactly at the limit: with a depth of 20 the zoom goes 7, 14,
      // 20, and back 13, 6, 0.
      g_CameraZoom = g_CameraZoom + 7.0f < m_ZoomOutDepth ? g_CameraZoom + 7.0f : m_ZoomOutDepth;
    } else {
      g_CameraZoom = g_CameraZoom - 7.0f > 0.0f ? g_CameraZoom - 7.0f : 0.0f;
    }
  } else {
    g_CameraZoom = 0.0f;
  }
  // Comes after the easing, so a paused match is shown unzoomed and eases out again from 0 once
  // resumed.
  if (m_Paused) g_CameraZoom = 0.0f;

  const cPoint* camera = g_Renderer->GetCamera();
  plat::Mat4 world =
      plat::MatrixTranslation(static_cast<float>(-camera->x), static_cast<float>(camera->y), g_CameraZoom);
  // Flips the y axis, which is why camera y is added while x is subtracted: with the camera at
  // (100, 50), the point (130, 70) lands at (30, -20).
  world.m[1][1] = -1.0f;
  g_Renderer->SetWorldTransform(world);
  StopProfile();
}

void cGame::Render() {
  StartProfile(kProfileGsRender);
  g_Renderer->BeginFrame(true, &kWhite);
  const cStateEntry* entry = FindStateEntry(m_State);
  if (entry && entry->render) {
    // Replaces the white that BeginFrame cleared to, so it must come before the screen draws.
    if (entry->blackClear) g_Renderer->ClearTarget(kBlack);
    (this->*entry->render)();
    // Drawn last so that the cursor lies over the screen's own pictures.
    if (entry->cursor) m_CursorTile->Draw();
  }
  StopProfile();
  g_Renderer->EndFrame(true);
}

void cGame::Retry() { RunCommandOrMainMenu(m_RetryHandler); }
