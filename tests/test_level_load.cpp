// Building a level from its file: the tile map, the players, the HUD, sounds and fonts, the banner, the
// map objects; and what is left when a file cannot be used.
#include <gtest/gtest.h>

#include <string>

#include "core/base/globals.h"
#include "graphics/animation.h"
#include "graphics/font_manager.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/texture_manager.h"
#include "graphics/tile.h"
#include "graphics/tile_map.h"
#include "levels/map_objects.h"
#include "platform/headless/recording_audio.h"
#include "sound/sound_manager.h"
#include "support/level_fixture.h"
#include "world/collision/collision_manager.h"
#include "world/entity_manager.h"
#include "world/objects/break_block.h"
#include "world/objects/cannon.h"
#include "world/player.h"

namespace {

// Carries everything a usable header needs except width and height, which tests append with a
// leading space so that the attributes stay separated.
const char* const kSettings = R"(tileset="grass_tiles.png" background="grass_sky.png" music="GrassLand.mp3")";

// Pastes the pieces together unescaped, so a caller must pass well-formed attributes and elements.
// Layers are comma-separated tile numbers, row by row. A MapThings element is written even when
// things is empty, so a file without one has to be spelled out by hand.
std::string Level(const std::string& attributes, const std::string& foreground, const std::string& background,
                  const std::string& things) {
  return "<Level " + attributes + "><Foreground>" + foreground + "</Foreground><Background>" + background +
         "</Background><MapThings>" + things + "</MapThings></Level>";
}

cTileMap* Map() { return g_Renderer->GetTileMap(); }
cTextureManager* Textures() { return g_Renderer->GetTextureManager(); }

// Matches on the end of the recorded name, so "jump.mp3" is found whatever folder precedes it.
// Failed loads do not count.
bool LoadedSound(const plat::RecordingAudio& audio, const std::string& file) {
  for (const auto& e : audio.EventsOf(plat::RecordingAudio::Event::kLoad)) {
    // The length test must come first: for a recorded name shorter than file, the unsigned
    // subtraction would wrap and compare would throw out_of_range.
    if (e.ok && e.name.size() >= file.size() && e.name.compare(e.name.size() - file.size(), file.size(), file) == 0)
      return true;
  }
  return false;
}

using LevelLoadTest = LevelGameTest;

TEST_F(LevelLoadTest, BuildsTheSkeletonLevel) {
  ASSERT_TRUE(g_Game->LoadLevel("skeleton.xml"));
  // The level size is in pixels and the map size in cells of 32: 10 * 32 = 320 and 8 * 32 = 256.
  EXPECT_EQ(g_Game->m_LevelWidth, 320);
  EXPECT_EQ(g_Game->m_LevelHeight, 256);
  EXPECT_EQ(Map()->GetWidth(), 10u);
  EXPECT_EQ(Map()->GetHeight(), 8u);

  // The cells hold the background layer: types, visibility, positions and collision shapes.
  const cTile* wall = Map()->GetTile(0, 0, false);
  EXPECT_EQ(wall->GetType(), 176);
  EXPECT_TRUE(wall->IsVisible());
  EXPECT_TRUE(wall->HasShape());
  // Both 256 and 257 are undrawn, yet the cell keeps the exact number from the file instead of
  // folding the two into one empty type.
  const cTile* refused = Map()->GetTile(1, 0, false);
  EXPECT_EQ(refused->GetType(), 257);
  EXPECT_FALSE(refused->IsVisible());
  EXPECT_FALSE(refused->HasShape());
  const cTile* open = Map()->GetTile(4, 2, false);
  EXPECT_EQ(open->GetType(), 256);
  EXPECT_FALSE(open->IsVisible());
  const cTile* ledge = Map()->GetTile(7, 3, false);
  EXPECT_EQ(ledge->GetType(), 3);
  EXPECT_EQ(ledge->GetX(), 7 * 32);
  EXPECT_EQ(ledge->GetY(), 3 * 32);
  // Foreground 100 over background 176: the cell keeps the background's type.
  EXPECT_EQ(Map()->GetTile(9, 6, false)->GetType(), 176);

  // Baked layers: the one visible foreground cell; every background cell below 256.
  EXPECT_EQ(Map()->GetTriangleCount(false), 2u);
  // Two triangles per drawn cell: 16 + 8 + 2 = 26 cells, so 52 triangles.
  EXPECT_EQ(Map()->GetTriangleCount(true), 2u * (8 * 2 + 8 + 2));

  ASSERT_NE(g_Game->m_Player1, nullptr);
  EXPECT_EQ(g_Game->m_Player1->GetX(), 16);
  EXPECT_EQ(g_Game->m_Player1->GetY(), 128);
  EXPECT_EQ(g_Game->m_Player2, nullptr);

  EXPECT_NE(g_Game->m_MusicId, 0);
  EXPECT_NE(g_Game->m_HurryMusicId, 0);
  EXPECT_NE(g_Game->m_ZaveSavedSoundId, 0);
  EXPECT_TRUE(LoadedSound(game.platform.audio, "GrassLand.mp3"));
  EXPECT_TRUE(LoadedSound(game.platform.audio, "TimeRunOut.mp3"));
  EXPECT_EQ(g_Game->m_BebosCollected, 0);
  EXPECT_EQ(g_Game->m_BebosInLevel, 1);  // the skeleton's one Zave
  EXPECT_EQ(g_Game->m_ControlsEnabled, 1);
  EXPECT_EQ(g_Game->m_DrawsLeft, 100);

  // The banner: ten hidden letters spelling LEVEL CLEAR, the stopwatch paused at zero.
  const std::int32_t* a = g_Game->m_BannerAnimations;
  // There is one animation per distinct letter, kept in the order L, E, V, C, A, R, so repeated
  // letters share an id: L is a[0] three times and E is a[1] three times.
  const std::int32_t spelt[10] = {a[0], a[1], a[2], a[1], a[0], a[3], a[0], a[1], a[4], a[5]};
  for (int i = 0; i < 10; ++i) {
    // The top byte is alpha. At zero the letter is fully transparent while its colour stays white,
    // so raising alpha alone is enough to show it.
    EXPECT_EQ(g_Game->m_BannerLetters[i].GetColour(), 0x00FFFFFFu);
    EXPECT_EQ(static_cast<std::int32_t>(g_Game->m_BannerLetters[i].GetImage()), spelt[i]);
  }
  cAnimationManager* animations = g_Renderer->GetAnimationManager();
  // Asking again for a sheet that is already loaded has to return the same id, or the textureId
  // comparison in the loop would fail.
  const std::uint32_t sheet = Textures()->LoadTexture("level_clear.png");
  for (int letter = 0; letter < 6; ++letter) {
    const cAnimation* anim = animations->GetAnimation(static_cast<std::uint32_t>(a[letter]));
    ASSERT_EQ(anim->GetFrameCount(), 3u);
    EXPECT_EQ(anim->GetFrameDuration(0), 60u);
    // Rows from the top: L, E, V, C, R, A; kept as L, E, V, C, A, R.
    const float rows[6] = {0, 1, 2, 3, 5, 4};
    const cImage first = Textures()->GetImage(anim->GetFrameImage(0));
    EXPECT_EQ(first.textureId, sheet);
    // Texture rectangles are fractions of the sheet, so multiplying by its height gives pixels.
    // Letter 4, the A, sits in row 5 and must start at 5 * 128 = 640; letter 5, the R, starts at
    // 512.
    EXPECT_FLOAT_EQ(first.rect.top * static_cast<float>(Textures()->GetTextureHeight(sheet)), rows[letter] * 128.0f);
  }
  EXPECT_TRUE(g_Game->m_LevelClearStopwatch.IsPaused());
  EXPECT_EQ(g_Game->m_LevelClearStopwatch.GetElapsed(), 0.0f);
}

TEST_F(LevelLoadTest, BreakBlocksStayOnlyWhenTheSameLevelIsEnteredAgain) {
  ASSERT_TRUE(g_Game->LoadLevel("skeleton.xml"));
  // The pointer is not kept because the block enters its auto list by itself, and the loads below
  // decide whether it lives. Pixel position (96, 64) is cell (3, 2), the cell checked after the
  // reload.
  new cBreakBlock(96, 64);
  // The flag marks the next load as entering the same level again. It has to be set before
  // LoadLevel, which is where blocks are kept or dropped.
  g_Game->m_Restart = 1;
  ASSERT_TRUE(g_Game->LoadLevel("skeleton.xml"));
  EXPECT_EQ(cAutoList<cBreakBlock>::Count(), 1u);
  // The reloaded map gave the cell the file's empty 256; the kept block closes it again.
  const cTile* kept = Map()->GetCell(3, 2);
  EXPECT_EQ(kept->GetType(), 258);
  EXPECT_EQ(kept->GetSurface(), kSurfaceBreakBlock);
  // The kept block borrows the collision shape of tile type 176, so its cell is as solid as a wall
  // cell although its type is 258.
  EXPECT_EQ(kept->GetShape(), g_CollisionManager->GetShape(176));
  // The lookup from cell to block must work again after the reload, and must lead to the surviving
  // block.
  EXPECT_EQ(cBreakBlock::FindByCell(kept), *cAutoList<cBreakBlock>::All().begin());
  g_Game->m_Restart = 0;
  ASSERT_TRUE(g_Game->LoadLevel("skeleton.xml"));
  EXPECT_EQ(cAutoList<cBreakBlock>::Count(), 0u);
}

// The file on disk is skeleton.xml, so where file names are case-sensitive this load succeeds only
// through the lower-cased name.
TEST_F(LevelLoadTest, FileNamesWithCapitalsAreOpenedUnderTheirLowerCaseName) {
  ASSERT_TRUE(g_Game->LoadLevel("SKELETON.Xml"));
  EXPECT_EQ(g_Game->m_LevelWidth, 320);
}

TEST_F(LevelLoadTest, TheLastPlayerElementDecidesAndZuzudOnlyCountsInAnArena) {
  // Two Player elements with a Zuzud between them show that the later Player wins and that the
  // element in between does not disturb it.
  assets.Write("assets/levels/two.xml",
               Level(std::string(kSettings) + R"( width="4" height="3")",
                     "256,256,256,256,256,256,256,256,256,256,256,256,", "256,256,256,256,256,256,256,256,1,1,1,1,",
                     R"(<Player x="1" y="2"/><Zuzud x="50" y="60"/><Player x="96" y="640"/>)"));
  ASSERT_TRUE(g_Game->LoadLevel("two.xml"));
  EXPECT_EQ(g_Game->m_Player1->GetX(), 96);
  // The map is only 3 * 32 = 96 pixels high, so 640 lies far below it: positions are not clamped
  // to the level.
  EXPECT_EQ(g_Game->m_Player1->GetY(), 640);
  EXPECT_EQ(g_Game->m_Player2, nullptr);

  // A versus arena's enter: two players, the second placed by Zuzud.
  g_Game->SetState(states::Enter(states::kVersusLevel));
  // The same file gives a different result because the game state at load time decides how many
  // players are made. The state therefore has to be set before the load.
  ASSERT_TRUE(g_Game->LoadLevel("two.xml"));
  ASSERT_NE(g_Game->m_Player2, nullptr);
  EXPECT_EQ(g_Game->m_Player2->GetX(), 50);
  EXPECT_EQ(g_Game->m_Player2->GetY(), 60);
  EXPECT_EQ(g_Game->m_Player1->GetX(), 96);
}

// 500 cells a side is the largest size accepted; the failing-load test shows 501 being refused.
TEST_F(LevelLoadTest, AFullSizeLevelLoads) {
  std::string layer;
  for (int i = 0; i < 500 * 500; ++i) layer += "256,";
  // Each entry is four characters long, so replacing the last four changes only the final cell,
  // (499, 499). Finding 176 there proves that the whole layer was read without slipping a cell.
  layer.replace(layer.size() - 4, 4, "176,");
  assets.Write("assets/levels/big.xml",
               Level(std::string(kSettings) + R"( width="500" height="500")", layer, layer, ""));
  ASSERT_TRUE(g_Game->LoadLevel("big.xml"));
  EXPECT_EQ(g_Game->m_LevelWidth, 16000);
  EXPECT_EQ(Map()->GetTile(499, 499, false)->GetType(), 176);
  // Of 250000 background cells only the last is drawn, which leaves one pair of triangles.
  EXPECT_EQ(Map()->GetTriangleCount(true), 2u);
}

// Files that cannot be used: missing, not XML, an item missing, a size out of range.
TEST_F(LevelLoadTest, AFailedLoadLeavesNoLevelBehind) {
  // The text stops inside an open element, so it is not well-formed XML.
  assets.Write("assets/levels/broken.xml", "<Level><Foreground>1,");
  // Complete apart from the music attribute, so the refusal can only come from that.
  assets.Write(
      "assets/levels/nomusic.xml",
      Level(R"(tileset="grass_tiles.png" background="b.png" width="2" height="2")", "1,1,1,1,", "1,1,1,1,", ""));
  // Written out by hand because Level() would add the MapThings element that has to be absent
  // here.
  assets.Write("assets/levels/nothings.xml", "<Level " + std::string(kSettings) +
                                                 R"( width="2" height="2"><Foreground>1,1,1,1,</Foreground>)"
                                                 R"(<Background>1,1,1,1,</Background></Level>)");
  // Zero, a negative, one past the limit of 500, text that is no number, and a number too large
  // for 32 bits. The height is valid each time, so the width alone causes the refusal.
  for (const char* size : {"0", "-3", "501", "abc", "99999999999"}) {
    assets.Write(std::string("assets/levels/size") + size + ".xml",
                 Level(std::string(kSettings) + " width=\"" + size + "\" height=\"2\"", "1,1,1,1,", "176,176,176,176,",
                       R"(<Player x="0" y="0"/>)"));
  }
  // missing.xml is the one name here that the test never writes.
  const char* const files[] = {"missing.xml", "broken.xml",  "nomusic.xml", "nothings.xml",       "size0.xml",
                               "size-3.xml",  "size501.xml", "sizeabc.xml", "size99999999999.xml"};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    // Every pass first loads a good level, so there are real players, objects and tiles for the
    // failed load to clear away. Without this, the checks for emptiness would pass even if nothing
    // were cleaned up.
    g_Game->SetState(states::Enter(states::kGrass1));
    ASSERT_TRUE(g_Game->LoadLevel("skeleton.xml"));
    ASSERT_NE(g_Game->m_Player1, nullptr);
    // The collision manager now holds a pointer to the player. The failed load destroys that
    // player, so the entry has to go as well or it would dangle.
    g_CollisionManager->AddExtraSolid(g_Game->m_Player1);
    // The cannon and the break block register themselves in their auto lists; the test frees
    // neither and expects the failed load to do so.
    new cCannon(0, 0, 0.0f, -10.0f, 1.0f, 0);
    new cBreakBlock(32, 32);

    EXPECT_FALSE(g_Game->LoadLevel(file));
    EXPECT_EQ(g_Game->m_Player1, nullptr);
    EXPECT_EQ(g_Game->m_Player2, nullptr);
    EXPECT_EQ(g_Game->m_EntityManager->GetCount(), 0u);
    EXPECT_EQ(cAutoList<cCannon>::Count(), 0u);
    EXPECT_EQ(cAutoList<cBreakBlock>::Count(), 0u);
    EXPECT_EQ(g_CollisionManager->m_ExtraSolids, nullptr);
    // No cell was written: the grid is as the reset left it.
    EXPECT_EQ(Map()->GetCell(0, 0)->GetType(), 0);
    EXPECT_FALSE(Map()->GetCell(0, 0)->IsVisible());

    // Level play waits for the next screen without touching anything.
    g_Game->SetState(states::kGrass1);
    // The state set above is plain level play, without the Enter step that would prepare a level.
    // An unchanged countdown shows that play is held back while no level exists.
    const float before = g_Game->m_LevelCountdown->GetRemaining();
    game.Frames(3);
    EXPECT_EQ(g_Game->m_LevelCountdown->GetRemaining(), before);
    EXPECT_EQ(g_Game->GetState(), states::kGrass1);
    game.Pass(5.0);  // 0 of 0 Bebos would count as cleared by now: no false completion
    EXPECT_EQ(g_Game->GetState(), states::kGrass1);
    // Completion is stored per level, so a false win here would outlast the screen itself.
    EXPECT_EQ(g_Game->m_Completed[cGame::kGrass1], 0);
  }
  // Checked after all nine files: an unusable level is reported through the return value alone,
  // without a message box.
  EXPECT_TRUE(game.platform.messageBox.boxes.empty());
}

TEST_F(LevelLoadTest, AssetNamesThatAreNotPlainFileNamesAreNotOpened) {
  // Each name would load if it were opened.
  assets.CopyAsset("textures/grass_tiles.png", "assets/saves/file1.sav");
  assets.CopyAsset("textures/grass_sky.png", "assets/textures/sub/x.png");
  assets.CopyAsset("audio/GrassLand.mp3", "assets/audio/C:x.mp3");
  assets.Write("assets/levels/escape.xml",
               Level(R"(tileset="..\saves\file1.sav" background="sub/x.png" music="C:x.mp3" width="2" height="2")",
                     "256,256,256,256,", "176,176,256,256,", R"(<Player x="5" y="6"/>)"));
  // A refused asset name does not fail the load, unlike a missing music attribute. The level is
  // built and the asset's id simply stays 0.
  ASSERT_TRUE(g_Game->LoadLevel("escape.xml"));

  // GetTypeImage takes the type by address, so 176 needs a variable. The same one is used again
  // after the second load.
  std::uint32_t type = 176;
  EXPECT_EQ(Textures()->GetImage(Map()->GetTypeImage(&type)).textureId, 0u);
  EXPECT_EQ(Textures()->GetImage(g_Game->m_PictureTiles[0]->GetImage()).textureId, 0u);
  EXPECT_EQ(g_Game->m_MusicId, 0);
  // Failed attempts are recorded too and e.ok is not looked at here, so this shows that the name
  // never reached the audio device at all.
  for (const auto& e : game.platform.audio.EventsOf(plat::RecordingAudio::Event::kLoad)) {
    EXPECT_EQ(e.name.find("C:x"), std::string::npos) << e.name;
  }
  // The rest of the level is there.
  EXPECT_EQ(Map()->GetTile(0, 0, false)->GetType(), 176);
  EXPECT_TRUE(Map()->GetTile(0, 0, false)->HasShape());
  EXPECT_EQ(g_Game->m_Player1->GetX(), 5);

  // The same level with plain names of those files loads them: the names alone made the difference.
  assets.CopyAsset("textures/grass_tiles.png", "assets/textures/file1.sav");
  assets.CopyAsset("textures/grass_sky.png", "assets/textures/x.png");
  assets.Write("assets/levels/plain.xml",
               Level(R"(tileset="file1.sav" background="x.png" music="C_x.mp3" width="2" height="2")",
                     "256,256,256,256,", "176,176,256,256,", ""));
  ASSERT_TRUE(g_Game->LoadLevel("plain.xml"));
  // The tile type and picture tile are those checked after the first load; only the names and
  // places of the files differ, so a non-zero id here gives the zeros above their meaning.
  EXPECT_NE(Textures()->GetImage(Map()->GetTypeImage(&type)).textureId, 0u);
  EXPECT_NE(Textures()->GetImage(g_Game->m_PictureTiles[0]->GetImage()).textureId, 0u);
}

TEST_F(LevelLoadTest, LayersKeepTheReadingRulesOfTheFile) {
  // A 2 x 2 level whose background is short and whose foreground has no final marker.
  assets.Write("assets/levels/short.xml",
               Level(std::string(kSettings) + R"( width="2" height="2")", "1,1,1,1", "176,3,2", ""));
  ASSERT_TRUE(g_Game->LoadLevel("short.xml"));
  EXPECT_EQ(Map()->GetTile(0, 0, false)->GetType(), 176);
  EXPECT_EQ(Map()->GetTile(1, 0, false)->GetType(), 3);
  // The background "176,3,2" is short and its 2 has no comma after it, so that 2 is not taken. The
  // last finished number, 3, fills both remaining cells.
  EXPECT_EQ(Map()->GetTile(0, 1, false)->GetType(), 3);
  EXPECT_EQ(Map()->GetTile(1, 1, false)->GetType(), 3);
  // All four foreground cells are drawn, two triangles each, although no comma follows the last 1.
  EXPECT_EQ(Map()->GetTriangleCount(false), 8u);
}

TEST_F(LevelLoadTest, NumbersOutsideTheTileRangeLoadAndPlayWithoutHarm) {
  // Negative numbers count as drawn (signed compare) with image 0 and no shape; larger ones are empty.
  assets.Write("assets/levels/odd.xml",
               Level(std::string(kSettings) + R"( width="3" height="3")", "-5,70000,256,256,256,256,256,256,256,",
                     "-1,70000,65537,256,256,256,176,176,176,", R"(<Player x="0" y="-40"/>)"));
  ASSERT_TRUE(g_Game->LoadLevel("odd.xml"));
  const cTile* negative = Map()->GetTile(0, 0, false);
  EXPECT_TRUE(negative->IsVisible());
  // A negative type is drawn but has no picture of its own; it must give image 0 and not be used
  // as an index.
  EXPECT_EQ(negative->GetImage(), 0u);
  EXPECT_EQ(negative->GetShape(), nullptr);
  EXPECT_FALSE(Map()->GetTile(1, 0, false)->IsVisible());
  // 65537 is 65536 + 1, so keeping only the low 16 bits would turn this cell into the visible type
  // 1.
  EXPECT_FALSE(Map()->GetTile(2, 0, false)->IsVisible());
  EXPECT_EQ(Map()->GetTriangleCount(false), 2u);
  // The -1 cell and the three 176 cells of the bottom row are drawn; 70000, 65537 and the 256
  // cells are not.
  EXPECT_EQ(Map()->GetTriangleCount(true), 2u * 4);
  // Play is entered directly, so the countdown is started by hand. The player's x of 0 puts it in
  // the column topped by the negative cell.
  g_Game->SetState(states::kGrass1);
  g_Game->m_LevelCountdown->Start(100.0f);
  game.Frames(60);
  EXPECT_NE(g_Game->m_Player1, nullptr);
}

// Found by fuzzing: a player placed at the 32-bit limit overflowed the entity's arithmetic.
TEST_F(LevelLoadTest, ObjectsAtExtremePositionsPlayWithoutOverflow) {
  assets.Write("assets/levels/far.xml",
               Level(std::string(kSettings) + R"( width="2" height="2")", "256,256,256,256,", "176,176,176,176,",
                     R"(<Player x="16" y="12333333333333333333333333333336"/>)"
                     R"(<Player x="2147483647" y="2147483647"/>)"));
  ASSERT_TRUE(g_Game->LoadLevel("far.xml"));
  // The first y does not fit in 32 bits and the second element sits at the 32-bit maximum. Neither
  // moves the player, which stays at the new-player position.
  EXPECT_EQ(g_Game->m_Player1->GetX(), g_Game->m_NewPlayerX);
  assets.Write("assets/levels/edge.xml", Level(std::string(kSettings) + R"( width="2" height="2")", "256,256,256,256,",
                                               "176,176,176,176,", R"(<Player x="1000000" y="-1000000"/>)"));
  ASSERT_TRUE(g_Game->LoadLevel("edge.xml"));
  // A million pixels either way is still accepted and stored exactly, so the frames below run with
  // a player far outside the 64-pixel map.
  EXPECT_EQ(g_Game->m_Player1->GetY(), -1000000);
  g_Game->SetState(states::kGrass1);
  g_Game->m_LevelCountdown->Start(100.0f);
  game.Frames(30);
  EXPECT_NE(g_Game->m_Player1, nullptr);
}

TEST_F(LevelLoadTest, FontsAndHudAfterALevelLoad) {
  ASSERT_TRUE(g_Game->LoadLevel("skeleton.xml"));
  cFontManager* fonts = g_Renderer->GetFontManager();
  // Arial, the loader's three, the HUD's (4), the pause menu's three (5 to 7); the HUD font id comes later.
  for (std::uint32_t id = 0; id <= 7; ++id) EXPECT_TRUE(fonts->HasFont(id)) << id;
  // Ids are given out in order, so the first free one shows that the load made no further fonts.
  EXPECT_FALSE(fonts->HasFont(8));
  EXPECT_EQ(fonts->GetFont(5)->CellHeight(), fonts->GetFont(1)->CellHeight()) << "Gadzoox 34 bold";
  EXPECT_EQ(fonts->GetFont(6)->CellHeight(), fonts->GetFont(4)->CellHeight()) << "Seriffic Grunge 27";
  EXPECT_NE(fonts->GetFont(7)->CellHeight(), fonts->GetFont(6)->CellHeight()) << "Seriffic Grunge 24";
  const cImage strip = Textures()->GetImage(g_Game->m_HudStrip->GetImage());
  EXPECT_EQ(strip.textureId, Textures()->LoadTexture("HUD.png"));
  EXPECT_FLOAT_EQ(strip.rect.bottom, 0.047f);
  // White at alpha 0x99, which is 153 of 255, so the strip is 60 percent opaque.
  EXPECT_EQ(g_Game->m_HudStrip->GetColour(), 0x99FFFFFFu);
  const cImage icon = Textures()->GetImage(g_Game->m_LifeIcon->GetImage());
  // Rectangle edges are fractions of the texture: 0.033203125 is 34/1024 and the top below is
  // 50/1024.
  EXPECT_FLOAT_EQ(icon.rect.right, 0.033203125f);
  EXPECT_FLOAT_EQ(icon.rect.top, 0.048828125f);
}

// The top of a frame's texture rectangle, in pixels of its texture.
float FrameTop(const cAnimation* animation, std::uint32_t frame) {
  // The height has to come from the texture this frame uses, since the stored top is a fraction of
  // that texture.
  const cImage image = Textures()->GetImage(animation->GetFrameImage(frame));
  return image.rect.top * static_cast<float>(Textures()->GetTextureHeight(image.textureId));
}

TEST_F(LevelLoadTest, PlayerOneComesWithItsAnimationsAndSounds) {
  // Deliberately different from the position in tiny.xml, so that the final check for (32, 0) can
  // tell the file's Player element from the default.
  g_Game->m_NewPlayerX = 40;
  g_Game->m_NewPlayerY = 50;
  ASSERT_TRUE(g_Game->LoadLevel("tiny.xml"));
  cPlayer* p = g_Game->m_Player1;
  ASSERT_NE(p, nullptr);
  cAnimationManager* animations = g_Renderer->GetAnimationManager();
  struct Strip {
    std::uint32_t id;
    std::uint32_t frames, milliseconds;
    float top;
    std::uint8_t loopLimit;
  };
  // The strips lie 96 pixels apart in the sheet. Standing, walking and digging repeat endlessly;
  // falling, jumping and descending have loop limit 0 and play once.
  const Strip strips[] = {
      {p->GetSprite()->GetImage(), 6, 10, 0, cAnimation::kEndless},
      {p->m_WalkImage, 9, 10, 96, cAnimation::kEndless},
      {p->m_FallImage, 6, 10, 192, 0},
      {p->m_JumpImage, 7, 10, 288, 0},
      {p->m_DescentImage, 7, 10, 384, 0},
      {p->m_DigImage, 9, 30, 480, cAnimation::kEndless},
  };
  for (const Strip& strip : strips) {
    SCOPED_TRACE(strip.top);
    const cAnimation* a = animations->GetAnimation(strip.id);
    ASSERT_EQ(a->GetFrameCount(), strip.frames);
    // Frame 1 is checked instead of frame 0 because the standing animation holds its first frame
    // for 2000 ms and only then runs at 10 ms.
    EXPECT_EQ(a->GetFrameDuration(1), strip.milliseconds);
    EXPECT_EQ(FrameTop(a, 0), strip.top);
    EXPECT_EQ(a->GetLoopLimit(), strip.loopLimit);
  }
  EXPECT_EQ(animations->GetAnimation(p->GetSprite()->GetImage())->GetFrameDuration(0), 2000u);
  // Death: 28 frames of 90 ms showing the three strips at 672, 768 and 864 in turn, played once.
  const cAnimation* death = animations->GetAnimation(p->m_DeathImage);
  ASSERT_EQ(death->GetFrameCount(), 28u);
  EXPECT_EQ(death->GetLoopLimit(), 0);
  for (std::uint32_t k = 0; k < 28; ++k) {
    EXPECT_EQ(death->GetFrameDuration(k), 90u);
    // The strips supply 8, 8 and 12 frames: k = 7 is still at 672, k = 8 moves to 768 and k = 16
    // to 864.
    EXPECT_EQ(FrameTop(death, k), k < 8 ? 672.0f : (k < 16 ? 768.0f : 864.0f)) << k;
  }
  EXPECT_EQ(p->m_SpeedScale, 5.0f);
  EXPECT_EQ(p->m_Active, 1);
  EXPECT_NE(p->m_JumpSound, 0u);
  EXPECT_NE(p->m_SecondSound, 0u);
  EXPECT_TRUE(LoadedSound(game.platform.audio, "jump.mp3"));
  EXPECT_TRUE(LoadedSound(game.platform.audio, "invincible.wav"));
  // The file's Player element moved it from the new-player position.
  EXPECT_EQ(p->GetX(), 32);
  EXPECT_EQ(p->GetY(), 0);
}

TEST_F(LevelLoadTest, AnArenaMakesTwoPlayersWithTheirCrayons) {
  g_Game->SetState(states::Enter(states::kVersusLevel));
  g_Game->m_CrayonChoice[0] = 2;
  g_Game->m_CrayonChoice[1] = 1;
  ASSERT_TRUE(g_Game->LoadLevel("tiny.xml"));
  cPlayer* p1 = g_Game->m_Player1;
  cPlayer* p2 = g_Game->m_Player2;
  ASSERT_NE(p1, nullptr);
  ASSERT_NE(p2, nullptr);
  EXPECT_EQ(p1->m_CrayonIndex, 2);
  EXPECT_EQ(p2->m_CrayonIndex, 1);
  // Only the second player starts mirrored, so the two face opposite ways.
  EXPECT_EQ(p2->GetSprite()->IsMirrored(), 1);
  EXPECT_EQ(p1->GetSprite()->IsMirrored(), 0);
  EXPECT_NE(p1->m_JumpSound, p2->m_JumpSound);  // a sound of its own each
  // Id 0 means not loaded: arena players get neither the dig animation nor the second sound that
  // player one has in a normal level.
  EXPECT_EQ(p1->m_DigImage, 0u);
  EXPECT_EQ(p1->m_SecondSound, 0u);
  // Sounds are separate per player, but the animations are shared, so changing one player's walk
  // animation would change the other's too.
  EXPECT_EQ(p1->m_WalkImage, p2->m_WalkImage);

  g_Game->SetState(states::Enter(states::kVersusLevel));
  g_Game->m_QuickPlay = 1;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(g_Game->LoadLevel("tiny.xml"));
    // With quick play on, only the ranges are checked, over several loads. The cast to unsigned
    // also catches negatives: -1 becomes 4294967295, which is not below 3.
    EXPECT_LT(static_cast<std::uint32_t>(g_Game->m_Player1->m_CrayonIndex), 3u);
    EXPECT_LT(static_cast<std::uint32_t>(g_Game->m_Player2->m_CrayonIndex), 3u);
    EXPECT_LT(static_cast<std::uint32_t>(g_Game->m_VersusLevelIndex), 6u);
  }
}

TEST_F(LevelLoadTest, TheLoadingPictureIsShownBeforeTheFileIsRead) {
  plat::IGraphicsDevice* device = g_Renderer->GetDevice();
  const std::uint64_t presents = device->PresentCount();
  // Requests the loading picture for the next load. LoadLevel clears the flag again, even when the
  // load fails.
  g_Game->m_LevelLoad = 1;
  EXPECT_FALSE(g_Game->LoadLevel("missing.xml"));
  // The file does not exist, so the single extra present can only have happened before or
  // regardless of reading it.
  EXPECT_EQ(device->PresentCount(), presents + 1);
  EXPECT_EQ(g_Game->m_LevelLoad, 0);
  // The presented frame is the picture, not the black clear.
  std::vector<std::uint32_t> pixels;
  device->ReadBack(pixels);
  std::size_t black = 0;
  // The mask drops alpha so that only colour decides, and each comparison adds 0 or 1 to the
  // count.
  for (std::uint32_t p : pixels) black += (p & 0x00FFFFFFu) == 0;
  // An empty read-back fails here as well, since 0 is not less than 0.
  EXPECT_LT(black, pixels.size() / 2);
}

TEST(PowerUpColours, EachCrayonColourHasItsCommand) {
  EXPECT_EQ(PowerUpCommand(0xFFFF0000u), &PowerUpRed);
  EXPECT_EQ(PowerUpCommand(0xFF00FF00u), &PowerUpGreen);
  EXPECT_EQ(PowerUpCommand(0xFFFFFF00u), &PowerUpYellow);
  EXPECT_EQ(PowerUpCommand(0xFF8000FFu), &PowerUpPurple);
  EXPECT_EQ(PowerUpCommand(0xFFAA5500u), &PowerUpBrown);
  EXPECT_EQ(PowerUpCommand(0xFF000000u), &PowerUpBlack);
  // The commands above were only compared, not run. Those below are run and report through a
  // message box, so a platform has to exist first.
  plat::HeadlessPlatform platform(TestRoot());
  // Matching uses all 32 bits: 0x00FF0000 is red with zero alpha and does not count as red, just
  // as 0 is not the opaque black 0xFF000000.
  for (std::uint32_t colour : {0u, 0x00FF0000u, 0xFFFFFFFFu}) {
    const Command command = PowerUpCommand(colour);
    // An unknown colour still yields a callable command, so callers need no null check before
    // running it.
    ASSERT_NE(command, nullptr);
    command();
  }
  ASSERT_EQ(platform.messageBox.boxes.size(), 3u);
  EXPECT_EQ(platform.messageBox.boxes[0].text, "Callback function not set.");
  EXPECT_EQ(platform.messageBox.boxes[0].caption, "This is an error!");
}

}  // namespace
