// Building a level from its file: the shared registries are emptied, the file is read and checked as a
// whole, and only then are the tile map, the players, the HUD, the sounds and the map objects made.
#include <iterator>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/game.h"
#include "core/volume_control.h"
#include "graphics/animation.h"
#include "graphics/font_manager.h"
#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/texture_manager.h"
#include "graphics/tile.h"
#include "graphics/tile_map.h"
#include "graphics/tile_size.h"
#include "gui/gui_manager.h"
#include "levels/level_file.h"
#include "levels/level_pictures.h"
#include "levels/map_objects.h"
#include "platform/crt.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "sound/sound_manager.h"
#include "world/collision/collision_manager.h"
#include "world/drawing_tool.h"
#include "world/enemies/black_pen.h"
#include "world/enemies/grey_chalk.h"
#include "world/enemies/grey_plane.h"
#include "world/enemies/grey_tape_spider.h"
#include "world/enemies/red_pen.h"
#include "world/entity_manager.h"
#include "world/objects/level_objects.h"

namespace {

const char* const kLevelFolder = "assets\\levels\\";
constexpr std::uint32_t kBannerHidden = 0x00FFFFFFu;

// The pictures each entry loads before the level's tileset and background, and those it loads after them.
const char* const kPicturesBeforeTileset[] = {
    "loading.png",  // the loading screen
    "new_grey_sprite_sheet.png",
    "particle01.png",
    "particle02.png",  // the player
    "break_block_sprite_sheet.png",
    "conveyor_belt_tiles.png",
    "zave_sprite_sheet.png",
    "draw_block.png",
    "cannon_sprite_sheet.png",
    "thought_bubble.png",  // the level objects
    "black_pen_sprite_sheet.png",
    "red_pen_sprite_sheet.png",
    "grey_chalk_sprite_sheet.png",
    "grey_plane_sprite_sheet.png",
    "grey_spider_sprite_sheet.png",  // the enemies
};
const char* const kPicturesAfterTileset[] = {
    "HUD.png",         "crayongauge.png",                                                  // the HUD
    "pauseLayer.png",  "button01.png",    "button07.png", "button05.png", "button04.png",  // the pause menu
    "level_clear.png",                                                                     // the clear banner
};

// Ends the load's picture decoding however the load ends. What the load freed of the screen before
// (its pictures' buffers, its objects) goes back to the system, so the game's size follows what it holds.
struct PrefetchScope {
  cTextureManager* textures;
  ~PrefetchScope() {
    textures->EndPrefetch();
    plat::ReturnFreedMemory();
  }
};

// A name from the level file, used as given when it is a plain file name; any other name is not opened
// and loads nothing, as a missing file would.
std::string AssetName(const std::string& name) { return IsPlainFileName(name) ? name : std::string(); }

// Empties the level-object lists. The break blocks stay when the same level is entered again: they are
// restored once the new objects exist.
void ClearLevelObjects(bool keepBreakBlocks) {
  DeleteLevelObjects(keepBreakBlocks ? std::uint32_t{kKeepBreakBlocks} : 0u);
}

// A level that cannot be built leaves nothing of the previous one behind that level play could still
// reach: no entities, no players, no level objects, no extra solids.
void AbandonLevel(cGame& game) {
  if (game.m_EntityManager) game.m_EntityManager->Clear();
  game.m_Player1 = nullptr;
  game.m_Player2 = nullptr;
  ClearLevelObjects(false);
  if (g_CollisionManager) g_CollisionManager->ClearExtraSolids();
}

void FillLayer(cTileMap& map, const cLevelFile& level, bool background) {
  const std::vector<std::int32_t>& numbers = background ? level.backgroundLayer : level.foreground;
  for (std::int32_t y = 0; y < level.height; ++y) {
    for (std::int32_t x = 0; x < level.width; ++x) {
      cTile* cell = map.GetTile(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), false);
      if (!cell) continue;
      const std::int32_t number = numbers[static_cast<std::size_t>(y) * level.width + x];
      cell->SetVisible(number < cTile::kEmptyType ? 1 : 0);
      if (background) cell->SetAnimated(0);
      cell->SetType(static_cast<std::uint32_t>(number));
      cell->SetPosition(x * kTileSize, y * kTileSize);
      if (background) {
        cell->SetSurface(0);
        cell->UpdateShape();
      }
    }
  }
  map.FillVertexBuffer(background);
}

}  // namespace

std::vector<std::string> LevelEntryPictures(const std::string& tileset, const std::string& background) {
  std::vector<std::string> names(std::begin(kPicturesBeforeTileset), std::end(kPicturesBeforeTileset));
  for (const std::string& own : {tileset, background})
    if (!own.empty()) names.push_back(own);
  names.insert(names.end(), std::begin(kPicturesAfterTileset), std::end(kPicturesAfterTileset));
  return names;
}

// The level is rebuilt in this order: the loading picture, the emptied registries, the file, the
// level's contents and players, its fonts, pictures, sounds and size, the HUD, the two tile layers, the
// map objects, and the clear banner.
bool cGame::LoadLevel(const char* fileName) {
  // The pictures are decoded on other threads while the load goes on; the level's own are known once
  // its file is read.
  cTextureManager* textures = g_Renderer->GetTextureManager();
  const PrefetchScope prefetch{textures};
  textures->Prefetch(LevelEntryPictures(std::string(), std::string()));
  ShowLoadingScreen();
  EmptySharedRegistries();
  cLevelFile level;
  if (!ReadLevel(fileName, level)) {
    AbandonLevel(*this);
    return false;
  }
  textures->Prefetch({AssetName(level.tileset), AssetName(level.background)});
  ResetLevelContents();
  LoadLevelFonts();
  LoadLevelPictures(level);
  LoadLevelSounds(level);
  SetLevelSize(level);
  LoadHUD();
  LoadPauseMenu();
  BuildTileLayers(level);
  m_DrawingTool->Reset(cDrawingTool::kLevelLimit);
  for (const cMapObjectDesc& object : level.objects) CreateMapObject(*this, object);
  if (m_Restart) RestoreBreakBlocks();
  m_ControlsEnabled = 1;
  PrepareClearBanner();
  return true;
}

// The tile map's grid and the shared registries start empty, each registry keeping its entry 0.
void cGame::EmptySharedRegistries() {
  g_Renderer->GetTileMap()->Reset();
  g_Renderer->GetTextureManager()->UnloadAll();
  g_SoundManager->UnloadAll();
  g_Renderer->GetParticleManager()->RemoveAllButDefault();
  g_Renderer->GetFontManager()->UnloadAll();
  g_GUIManager->RemoveAllButDefault();
}

// Reads and checks the whole file. The whole path is lower-cased: level files are stored under
// lower-case names.
bool cGame::ReadLevel(const char* fileName, cLevelFile& level) {
  const std::string gamePath = plat::LowerAscii(std::string(kLevelFolder) + (fileName ? fileName : ""));
  plat::FileSystem* files = plat::Get().files;
  return ReadLevelFile(files ? files->Resolve(gamePath) : gamePath, level) == eLevelFileResult::kOk;
}

// The previous level's Bebo counts, entities and level objects go; the new players and a clean set of
// extra solids take their place.
void cGame::ResetLevelContents() {
  m_BebosCollected = 0;
  m_BebosInLevel = 0;
  m_EntityManager->Clear();
  m_Player1 = m_Player2 = nullptr;
  ClearLevelObjects(m_Restart != 0);
  CreatePlayer();
  LoadObjectResources();
  LoadEnemyResources();
}

// The level objects' pictures and animations.
void cGame::LoadObjectResources() { LoadLevelObjectTextures(); }

// A clean set of extra solids and the enemy sheets, before any enemy of the level is made.
void cGame::LoadEnemyResources() {
  if (g_CollisionManager) g_CollisionManager->ClearExtraSolids();
  cBlackPen::LoadAssets();
  cRedPen::LoadAssets();
  cGreyChalk::LoadAssets();
  cGreyPlane::LoadAssets();
  cGreyTapeSpider::LoadAssets();
}

// Font ids 1, 2 and 3 after the clear; level play draws its texts with them.
void cGame::LoadLevelFonts() {
  cFontManager* fonts = g_Renderer->GetFontManager();
  fonts->LoadFont("Gadzoox.ttf", false, 34, 1, 0);
  fonts->LoadFont("Seriffic Grunge.ttf", false, 48, 0, 0);
  fonts->LoadFont("Seriffic Grunge.ttf", false, 32, 0, 0);
}

// The tileset and the level's background picture, placed at the level's origin.
void cGame::LoadLevelPictures(const cLevelFile& level) {
  g_Renderer->GetTileMap()->LoadTileset(AssetName(level.tileset), 1);
  cTextureManager* textures = g_Renderer->GetTextureManager();
  m_PictureTiles[0]->SetImage(textures->LoadImage(AssetName(level.background), cUVRect(0.0f, 1.0f, 0.0f, 1.0f)));
  m_PictureTiles[0]->SetPosition(0, 0);
}

// The level's music, the hurry music and the Zave-saved sound, with the music and effects volumes.
void cGame::LoadLevelSounds(const cLevelFile& level) {
  m_MusicId = static_cast<std::int32_t>(g_SoundManager->LoadSound(AssetName(level.music), false, true));
  m_HurryMusicId = static_cast<std::int32_t>(g_SoundManager->LoadSound("TimeRunOut.mp3", true, false));
  g_SoundManager->SetGroupVolume(cSoundManager::kMusicGroup, m_MusicVolume->GetValue());
  g_SoundManager->SetGroupVolume(cSoundManager::kEffectsGroup, m_EffectsVolume->GetValue());
  m_ZaveSavedSoundId = static_cast<std::int32_t>(g_SoundManager->LoadSound("SaveZave.mp3", true, false));
}

// The level's size in pixels, and the tile map's size in cells.
void cGame::SetLevelSize(const cLevelFile& level) {
  m_LevelWidth = level.width * kTileSize;
  m_LevelHeight = level.height * kTileSize;
  g_Renderer->GetTileMap()->SetSize(&level.width, &level.height);
}

// The foreground pass bakes its picture; the background pass then overwrites every cell, so the cells
// keep the background layer's types and shapes for collision and drawing.
void cGame::BuildTileLayers(const cLevelFile& level) {
  cTileMap* map = g_Renderer->GetTileMap();
  FillLayer(*map, level, false);
  FillLayer(*map, level, true);
}

// The level-clear banner, hidden, and its stopwatch stopped at zero until the last Bebo is saved. The
// sheet has one row of 3 frames of 128 x 128 per letter, from the top: L, E, V, C, R, A. The game keeps
// the animations in the order L, E, V, C, A, R.
void cGame::PrepareClearBanner() {
  const std::uint32_t banner = g_Renderer->GetTextureManager()->LoadTexture("level_clear.png");
  cAnimationManager* animations = g_Renderer->GetAnimationManager();
  enum { kL, kE, kV, kC, kA, kR };
  const int rowLetters[6] = {kL, kE, kV, kC, kR, kA};
  for (std::uint32_t row = 0; row < 6; ++row) {
    m_BannerAnimations[rowLetters[row]] =
        static_cast<std::int32_t>(animations->CreateStripAnimation(banner, 3, 60, 128, 128, (row * 128) << 16));
  }
  const int spelt[10] = {kL, kE, kV, kE, kL, kC, kL, kE, kA, kR};
  for (int i = 0; i < 10; ++i) {
    m_BannerLetters[i].SetImage(static_cast<std::uint32_t>(m_BannerAnimations[spelt[i]]));
    m_BannerLetters[i].SetColour(kBannerHidden);
  }
  m_LevelClearStopwatch.Restart();
  m_LevelClearStopwatch.Pause();
}
