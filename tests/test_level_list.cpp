// The level list: every level state's enter step on stand-in level files (its pair, countdown, meter,
// music and the extras it places beside its file), the overworld's doors and start positions, the hub's
// doors and progress reset, retries, and what a level that fails to load leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/base/globals.h"
#include "graphics/particle.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "graphics/tile_map.h"
#include "sound/sound_manager.h"
#include "support/level_fixture.h"
#include "world/drawing_tool.h"
#include "world/objects/break_block.h"
#include "world/objects/cannon.h"
#include "world/objects/draw_block.h"
#include "world/objects/hint.h"
#include "world/objects/power_up.h"
#include "world/player.h"

namespace {

using namespace states;

// A stand-in for one of the game's level files: open air over a floor, player 1 at (48, 64).
std::string StandInLevel(const std::string& music) {
  // The map is only 384 x 256 pixels, yet the tests expect extras at positions such as (6176,
  // 512). Placing an extra must therefore not depend on the size of the loaded map.
  const int w = 12, h = 8;
  std::string fore, back;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      fore += "256,";
      // Only the last row, y = 7, gets tile 1 as floor; the Foreground stays 256 throughout.
      back += y == h - 1 ? "1," : "256,";
    }
    fore += "\n";
    back += "\n";
  }
  return "<Level tileset=\"grass_tiles.png\" background=\"grass_sky.png\" music=\"" + music + "\" width=\"" +
         std::to_string(w) + "\" height=\"" + std::to_string(h) + "\">\n<Foreground>" + fore +
         "</Foreground>\n<Background>" + back +
         "</Background>\n<MapThings><Player x=\"48\" y=\"64\"/></MapThings>\n</Level>\n";
}

// kStays means the enter step leaves m_MeterEnabled as the level before set it.
enum Meter { kOn, kOff, kStays };

// The rows of kCases fill this by position, so a field added or moved here shifts the meaning of
// every row.
struct LevelCase {
  std::int32_t running;
  const char* file;  // as stored: lower-case
  const char* music;
  std::int32_t stage, world;
  float countdown;
  Meter meter;
  // A false reset flag expects the value from before the enter step to survive. savedZaveSound
  // tells whether SaveZave.mp3 must be playing afterwards.
  bool resetsLevelScore, resetsHurryUp, savedZaveSound;
  // breakBlocks counts single blocks, not rows: the tutorial's 9 are a row of 5 and a row of 4.
  std::size_t breakBlocks, signs, bubbles, cannons, doors;
};

// The tests enter these in order within one running game, so each row also shows that the extras
// of the row before are gone. The hub's 3 doors hold only while slot 1 has no save file; with one
// there are 4.
const LevelCase kCases[] = {
    {kTutorial, "finaltutorial2.xml", "Tutorial.mp3", 0, 0, 601.0f, kOn, true, true, true, 9, 0, 8, 0, 0},
    {kGrass1, "grass1.xml", "GrassLand.mp3", 1, 1, 301.0f, kOn, true, true, true, 15, 0, 0, 0, 0},
    {kGrass3, "grass3.xml", "GrassLand.mp3", 2, 1, 200.0f, kOff, true, true, true, 0, 1, 0, 0, 0},
    {kGrass2, "grass2.xml", "GrassLand.mp3", 3, 1, 304.0f, kStays, false, false, false, 0, 0, 0, 0, 0},
    {kDesert1, "desert1(new).xml", "DesertSands.mp3", 1, 2, 404.0f, kOn, true, true, true, 14, 0, 0, 0, 0},
    {kDesert3, "desert3.xml", "DesertSands.mp3", 2, 2, 251.0f, kOff, true, true, true, 5, 1, 0, 0, 0},
    {kSnow1, "snow1.xml", "SnowPeaks.mp3", 1, 3, 601.0f, kOn, true, true, true, 14, 0, 0, 5, 0},
    {kSnowLevel1, "snowlevel1.xml", "SnowPeaks.mp3", 2, 3, 604.0f, kStays, false, false, false, 0, 0, 0, 0, 0},
    {kOverworld, "finaloverworld.xml", "Overworld.mp3", -1, -1, 0.0f, kOff, true, false, false, 0, 7, 0, 0, 6},
    {kLevelHub, "finalselect.xml", "LevelHub.mp3", -2, -2, 0.0f, kOff, false, false, false, 0, 5, 0, 0, 3},
};

// Copies the list's pointers in list order, which several tests index into or compare. The vector
// owns nothing, and its pointers may dangle once another level is entered.
template <typename T>
std::vector<T*> Live() {
  std::vector<T*> all;
  for (T* t : cAutoList<T>::All()) all.push_back(t);
  return all;
}

std::vector<std::pair<std::int32_t, std::int32_t>> BreakBlockCells() {
  std::vector<std::pair<std::int32_t, std::int32_t>> cells;
  for (cBreakBlock* block : Live<cBreakBlock>()) {
    // Shifting by 5 divides by the 32 pixel cell size.
    cells.emplace_back(block->GetPicture().GetX() >> 5, block->GetPicture().GetY() >> 5);
  }
  // Sorted like RowCells, so the comparison ignores the order the blocks were made in but still
  // notices a missing or doubled one.
  std::sort(cells.begin(), cells.end());
  return cells;
}

// The cells of rows given as (x, y, count) in level pixels.
std::vector<std::pair<std::int32_t, std::int32_t>> RowCells(std::initializer_list<std::array<std::int32_t, 3>> rows) {
  std::vector<std::pair<std::int32_t, std::int32_t>> cells;
  for (const auto& row : rows) {
    // The row {6176, 512, 5} gives the cells (193, 16) to (197, 16).
    for (std::int32_t i = 0; i < row[2]; ++i) cells.emplace_back((row[0] >> 5) + i, row[1] >> 5);
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

// A copy of the door's values, so it stays readable after the trigger itself is gone.
struct Door {
  std::int32_t x, y;
  std::uint32_t colour;
  Command command;
};

std::vector<Door> Doors() {
  std::vector<Door> doors;
  for (cTrigger* trigger : Live<cTrigger>()) {
    // Doors are power-ups held in the trigger list; triggers of other types are skipped.
    auto* door = dynamic_cast<cPowerUp*>(trigger);
    if (!door) continue;
    // GetArea fills three values, so the array needs all three although only the position is used
    // here.
    std::int32_t area[3] = {};
    door->GetArea(area);
    // A door without a glow reports 0, which differs from opaque black, 0xFF000000, so a missing
    // glow cannot pass for a black door.
    doors.push_back({area[0], area[1], door->GetGlow() ? door->GetGlow()->GetColour() : 0u, door->GetCallback()});
  }
  return doors;
}

class LevelListTest : public LevelAssetsGameTest {
 protected:
  void SetUp() override {
    for (const LevelCase& level : kCases)
      assets.Write(std::string("assets/levels/") + level.file, StandInLevel(level.music));
    GameTest::SetUp();
  }

  // Runs the enter step of the level state as the frame's start would.
  void Enter(std::int32_t running) {
    // The qualified name is needed: inside the class a plain Enter would find this method.
    // EnterState is called directly, so no frame runs and the tests see the values exactly as the
    // enter step left them.
    g_Game->SetState(states::Enter(running));
    g_Game->EnterState();
  }
  bool Playing(const std::string& file) const {
    const std::vector<std::string> files = game.platform.audio.PlayingFiles();
    return std::find(files.begin(), files.end(), file) != files.end();
  }
};

TEST_F(LevelListTest, EveryEnterSetsItsPairCountdownMeterAndMusicAndPlacesItsExtras) {
  for (const LevelCase& level : kCases) {
    SCOPED_TRACE(level.file);
    g_Game->m_MeterEnabled = 7;  // neither on nor off: shows a level that leaves the flag alone
    // Neither 55 here, 1 for the hurry-up flag nor 99 for the pair is what a reset or a level's
    // own setting gives, so a value left over from before shows up.
    g_Game->m_LevelScore = 55;
    g_Game->m_HurryUp = 1;
    g_Game->m_Stage = g_Game->m_World = 99;
    g_Game->m_OverworldPosition = 50;
    Enter(level.running);

    EXPECT_EQ(g_Game->GetState(), level.running);
    EXPECT_EQ(g_Game->m_Stage, level.stage);
    EXPECT_EQ(g_Game->m_World, level.world);
    // GetRemaining gives the length the countdown was started with; elapsed time is kept apart, as
    // TimeLeft in the level file tests subtracts it.
    EXPECT_EQ(g_Game->m_LevelCountdown->GetRemaining(), level.countdown);
    EXPECT_EQ(g_Game->m_MeterEnabled, level.meter == kOn ? 1 : level.meter == kOff ? 0 : 7);
    EXPECT_EQ(g_Game->m_LevelScore, level.resetsLevelScore ? 0 : 55);
    EXPECT_EQ(g_Game->m_HurryUp, level.resetsHurryUp ? 0 : 1);
    EXPECT_TRUE(Playing(level.music));
    // Checked both ways: Grass2 follows Grass3, which plays the sound, so it must no longer be
    // playing by then.
    EXPECT_EQ(Playing("SaveZave.mp3"), level.savedZaveSound);
    EXPECT_EQ(g_Game->m_DrawingTool->GetLimit(), 40);

    EXPECT_EQ(cAutoList<cBreakBlock>::Count(), level.breakBlocks);
    EXPECT_EQ(cAutoList<cHint>::Count(), level.signs);
    EXPECT_EQ(cAutoList<cHintSystem>::Count(), level.bubbles);
    EXPECT_EQ(cAutoList<cCannon>::Count(), level.cannons);
    EXPECT_EQ(Doors().size(), level.doors);
    ASSERT_NE(g_Game->m_Player1, nullptr);
  }
}

TEST_F(LevelListTest, TheBreakBlockRowsStandWhereEachLevelPutsThem) {
  const struct {
    std::int32_t running;
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
  } cases[] = {
      {kTutorial, RowCells({{6176, 512, 5}, {6208, 672, 4}})},
      {kGrass1, RowCells({{1408, 2208, 4}, {800, 512, 4}, {1280, 1824, 7}})},
      {kDesert1, RowCells({{1888, 1344, 6}, {1088, 1376, 3}, {480, 1312, 5}})},
      {kDesert3, RowCells({{1632, 832, 5}})},
      {kSnow1, RowCells({{1760, 1536, 6}, {864, 864, 4}, {864, 896, 4}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.running);
    Enter(c.running);
    EXPECT_EQ(BreakBlockCells(), c.cells);
  }
}

TEST_F(LevelListTest, TheTutorialBubblesTheNoDrawSignsAndTheSnowCannonsComeInTheirOrder) {
  Enter(kTutorial);
  std::vector<std::array<std::int32_t, 3>> areas;
  // The areas are compared unsorted, so the order in which the bubbles are created is part of the
  // expectation.
  for (cHintSystem* bubble : Live<cHintSystem>()) {
    std::array<std::int32_t, 3> area{};
    bubble->GetArea(area.data());
    areas.push_back(area);
  }
  const std::vector<std::array<std::int32_t, 3>> expected = {{192, 800, 300},  {1344, 640, 250}, {2496, 640, 300},
                                                             {3712, 416, 250}, {5632, 576, 150}, {6080, 416, 100},
                                                             {6464, 416, 100}, {6912, 544, 150}};
  EXPECT_EQ(areas, expected);

  for (auto [running, y] : {std::pair{kGrass3, 640}, std::pair{kDesert3, 704}}) {
    Enter(running);
    ASSERT_EQ(cAutoList<cHint>::Count(), 1u);
    const cHint* sign = Live<cHint>()[0];
    EXPECT_EQ(sign->GetKind(), 17);
    EXPECT_EQ(sign->GetPicture().GetX(), 272);
    EXPECT_EQ(sign->GetPicture().GetY(), y);
  }

  Enter(kSnow1);
  std::vector<float> powers;
  for (cCannon* cannon : Live<cCannon>()) powers.push_back(cannon->GetPower());
  EXPECT_EQ(powers, (std::vector<float>{35.0f, 25.0f, 20.0f, 25.0f, 25.0f}));
  for (cCannon* cannon : Live<cCannon>()) EXPECT_EQ(cannon->GetRelease(), 0);
}

TEST_F(LevelListTest, TheOverworldPutsPlayerOneBesideTheDoorOfItsPosition) {
  // Position 6 is one step past the last of the six doors: the player stands at 1680, while door 5
  // is at 1456.
  for (std::int32_t p : {0, 3, 6}) {
    g_Game->m_OverworldPosition = p;
    Enter(kOverworld);
    EXPECT_EQ(g_Game->m_Player1->GetX(), 144 + 256 * p);
    EXPECT_EQ(g_Game->m_Player1->GetY(), 800);
  }
  // 3: 32 pixels left of the Desert1 door.
  g_Game->m_OverworldPosition = 3;
  Enter(kOverworld);
  // Door 3 is at 176 + 256 * 3 = 944 and the player at 144 + 256 * 3 = 912.
  EXPECT_EQ(Doors()[3].x - g_Game->m_Player1->GetX(), 32);
  // 50 is the position the hub sets; -1 and 7 lie just outside the valid range of 0 to 6.
  for (std::int32_t p : {50, -1, 7}) {
    SCOPED_TRACE(p);
    g_Game->m_OverworldPosition = p;
    Enter(kOverworld);
    EXPECT_EQ(g_Game->m_Player1->GetX(), 48);  // the level file's start
    EXPECT_EQ(g_Game->m_Player1->GetY(), 64);
  }
}

TEST_F(LevelListTest, OverworldDoorsAreWhiteWithBeatenSignsOnceTheirLevelIsCompleted) {
  // The four arrays run parallel to the doors from left to right, so index i means the same level
  // in each. Grass2 and SnowLevel1 have no door here.
  const Command commands[6] = {StartTutorial, StartGrass1, StartGrass3, StartDesert1, StartDesert3, StartSnow1};
  const int flags[6] = {cGame::kTutorial, cGame::kGrass1,  cGame::kGrass3,
                        cGame::kDesert1,  cGame::kDesert3, cGame::kSnow1};
  // Grass3 and Desert3, the levels that switch the meter off, use their own pair of sign kinds: 16
  // beaten and 20 not beaten, against 14 and 13.
  const std::int32_t beaten[6] = {14, 14, 16, 14, 16, 14};
  const std::int32_t notBeaten[6] = {13, 13, 20, 13, 20, 13};
  for (int round = 0; round < 2; ++round) {
    // Round 0: none beaten; round 1: every other level beaten.
    for (int i = 0; i < 6; ++i) g_Game->m_Completed[flags[i]] = round == 1 && i % 2 == 0 ? 1 : 0;
    Enter(kOverworld);
    const std::vector<Door> doors = Doors();
    ASSERT_EQ(doors.size(), 6u);
    // The first sign stands apart from the doors. Sign i + 1 belongs to door i and sits 64 pixels
    // left of it and 160 above.
    const std::vector<cHint*> signs = Live<cHint>();
    ASSERT_EQ(signs.size(), 7u);
    EXPECT_EQ(signs[0]->GetKind(), 0);
    EXPECT_EQ(signs[0]->GetPicture().GetX(), 240);
    EXPECT_EQ(signs[0]->GetPicture().GetY(), 960);
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      const bool isBeaten = g_Game->m_Completed[flags[i]] == 1;
      EXPECT_EQ(doors[i].x, 176 + 256 * i);
      EXPECT_EQ(doors[i].y, 800);
      EXPECT_EQ(doors[i].command, commands[i]);
      EXPECT_EQ(doors[i].colour, isBeaten ? 0xFFFFFFFFu : 0xFF000000u);
      EXPECT_EQ(signs[i + 1]->GetKind(), isBeaten ? beaten[i] : notBeaten[i]);
      EXPECT_EQ(signs[i + 1]->GetPicture().GetX(), 112 + 256 * i);
      EXPECT_EQ(signs[i + 1]->GetPicture().GetY(), 640);
    }
  }
}

TEST_F(LevelListTest, TheHubShowsTheContinueDoorOnlyWithASaveFileAndStartsAFreshGame) {
  const std::string save = assets.root + "/assets/saves/file1.sav";
  std::filesystem::remove(save);
  // The pass without a save must come first, because the second pass writes the file.
  for (bool withSave : {false, true}) {
    SCOPED_TRACE(withSave);
    if (withSave) {
      g_Game->m_SaveSlot = 1;
      g_Game->m_Score = 4321;
      g_Game->m_Lives = 2;
      g_Game->SaveGame();
      ASSERT_TRUE(std::filesystem::exists(save));
    }
    // Everything the hub resets is first given another value, so a reset that is left out fails
    // the checks below.
    for (int flag = 0; flag < cGame::kLevelCount; ++flag) g_Game->m_Completed[flag] = 1;
    g_Game->m_HighScore = 9000;
    g_Game->m_OverworldPosition = 2;
    Enter(kLevelHub);
    const std::vector<Door> doors = Doors();
    // The continue door comes last, so the indexes of the first three doors are the same in both
    // passes.
    ASSERT_EQ(doors.size(), withSave ? 4u : 3u);
    EXPECT_EQ(doors[0].command, StartTutorial);
    EXPECT_EQ(doors[0].x, 96);
    EXPECT_EQ(doors[1].command, OpenOptions);
    EXPECT_EQ(doors[2].command, StartNewGameSlot1);
    EXPECT_EQ(doors[2].colour, 0xFFFF0000u);
    if (withSave) {
      EXPECT_EQ(doors[3].command, LoadSaveSlot1);
      EXPECT_EQ(doors[3].x, 512);
    }
    EXPECT_EQ(g_Game->m_Lives, 5);
    // In the second pass the score was 4321 when saved. The hub clears the running game even
    // though a save exists; loading it is left to the door's command.
    EXPECT_EQ(g_Game->m_Score, 0);
    EXPECT_EQ(g_Game->m_HighScore, 0);
    EXPECT_EQ(g_Game->m_OverworldPosition, 50);
    EXPECT_EQ(g_Game->m_SaveSlot, 0);
    // The hub clears the flags below kSnowLevel1 and leaves that level's own flag as it was.
    for (int flag = 0; flag < cGame::kSnowLevel1; ++flag) EXPECT_EQ(g_Game->m_Completed[flag], 0);
    EXPECT_EQ(g_Game->m_Completed[cGame::kSnowLevel1], 1);
  }
}

TEST_F(LevelListTest, ARetryKeepsTheBreakBlocksAndPlaysTheZaveSoundOnlyWithNoZaveSaved) {
  Enter(kGrass1);
  ASSERT_EQ(cAutoList<cBreakBlock>::Count(), 15u);
  const std::vector<cBreakBlock*> first = Live<cBreakBlock>();
  // A length other than 301 makes a countdown that was not restarted visible.
  g_Game->m_LevelCountdown->Start(12.0f);
  Enter(kGrass1);
  // Comparing pointers shows that the blocks survived the retry, where equal counts would also
  // accept new ones.
  EXPECT_EQ(Live<cBreakBlock>(), first);  // the same blocks, not doubled
  EXPECT_EQ(g_Game->m_LevelCountdown->GetRemaining(), 301.0f);
  EXPECT_TRUE(Playing("SaveZave.mp3"));

  // ~1 clears bit 0 and leaves the other bits set: a cleared bit marks a Zave as saved.
  g_Game->m_ZaveMask = ~1;  // the first Zave was saved before the death
  Enter(kGrass1);
  EXPECT_FALSE(Playing("SaveZave.mp3"));
  EXPECT_TRUE(Playing("GrassLand.mp3"));
}

TEST_F(LevelListTest, ALevelThatFailsToLoadReturnsToTheTitleWithNothingOfItLeft) {
  Enter(kGrass1);
  ASSERT_EQ(cAutoList<cBreakBlock>::Count(), 15u);
  cTile* cell = g_TileMap->GetCell(2, 2);
  // A block drawn by the player is not one of the level's extras, so its removal is checked
  // separately below.
  g_Game->m_DrawingTool->PlaceBlock(cell, 4);
  ASSERT_EQ(cAutoList<cDrawBlock>::Count(), 1u);

  const std::string file = assets.root + "/assets/levels/grass1.xml";
  // The load fails in two ways: the file is gone, or its text breaks off inside open tags. The
  // second round starts from what the first failure left, with no player and no entities.
  for (const char* broken : {"", "<Level><Foreground>"}) {
    SCOPED_TRACE(broken);
    if (*broken) {
      assets.Write("assets/levels/grass1.xml", broken);
    } else {
      std::filesystem::remove(file);
    }
    Enter(kGrass1);
    // The state is the title's enter step, not the title itself, which has yet to be set up.
    EXPECT_EQ(g_Game->GetState(), states::Enter(kTitleMenu));
    EXPECT_EQ(g_Game->m_Player1, nullptr);
    EXPECT_EQ(cAutoList<cEntity>::Count(), 0u);
    EXPECT_EQ(cAutoList<cBreakBlock>::Count(), 0u);
    EXPECT_EQ(cAutoList<cDrawBlock>::Count(), 0u);
    EXPECT_EQ(cAutoList<cTrigger>::Count(), 0u);
    EXPECT_TRUE(g_Game->m_LevelCountdown->IsPaused());
    // A few frames of the broken level's state run nothing.
    g_Game->SetState(kGrass1);
    game.Frames(3);
    EXPECT_EQ(cAutoList<cEntity>::Count(), 0u);
  }
  // The next entry of the level builds it whole again: its break blocks are made anew.
  assets.Write("assets/levels/grass1.xml", StandInLevel("GrassLand.mp3"));
  // Unlike a retry, this entry finds no blocks to keep and has to create all 15.
  Enter(kGrass1);
  EXPECT_EQ(g_Game->GetState(), kGrass1);
  EXPECT_EQ(cAutoList<cBreakBlock>::Count(), 15u);

  // Grass2 starts its clock before the load: a failed load stops it again.
  Enter(kGrass2);
  // The entry before this succeeded and left the clock running, so the pause checked below must
  // come from the failed one.
  std::filesystem::remove(assets.root + "/assets/levels/grass2.xml");
  Enter(kGrass2);
  EXPECT_EQ(g_Game->GetState(), states::Enter(kTitleMenu));
  EXPECT_TRUE(g_Game->m_LevelCountdown->IsPaused());
}

TEST_F(LevelListTest, StateTableRunsEveryLevelEnterAtTheStartOfAFrame) {
  // Through the main loop, as a door's command leaves it.
  for (const LevelCase& level : kCases) {
    SCOPED_TRACE(level.file);
    g_Game->SetState(states::Enter(level.running));
    // A single frame must run the enter step and leave the state at the level itself.
    game.Frame();
    EXPECT_EQ(g_Game->GetState(), level.running);
    EXPECT_NE(g_Game->m_Player1, nullptr);
  }
}

}  // namespace
