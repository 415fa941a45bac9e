/*
 * Checks that a game's progress survives the way through its slot's text file, and what a load
 * makes of missing, short or damaged files. Some tests save from one game and load into a second;
 * others write the text by hand and look at which fields the load fills. The menu commands take no
 * game as an argument, so the fixture points g_Game at its own game for each test and clears it
 * afterwards. Files go to a temporary folder that is removed with the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/base/globals.h"
#include "core/commands.h"
#include "core/game.h"
#include "support/headless_game.h"

namespace {

class SavesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root + "/assets/saves");
    g_Game = &game;
  }
  void TearDown() override {
    // Cleared here because the game is a member of the fixture and is destroyed soon after; the
    // global would otherwise point at a dead object.
    g_Game = nullptr;
    RemoveTree(root);
  }
  std::string Read(const std::string& name) {
    std::ifstream in(root + "/assets/saves/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root + "/assets/saves/" + name, std::ios::binary) << text;
  }
  std::string root = MakeTempDir();
  plat::HeadlessPlatform platform{root};
  cGame game{nullptr};
};

// One record in the saved form, key line and value line, for files put together by hand.
std::string Record(const char* key, const char* value) { return std::string(key) + "\r\n" + value + "\r\n"; }

TEST_F(SavesTest, WritesFourteenRecordsWithCrLfAndReadsThemBack) {
  game.m_SaveSlot = 2;
  game.m_Score = -120;
  game.m_Completed[cGame::kTutorial] = 1;
  game.m_Completed[cGame::kDesert1] = 1;
  game.m_OverworldPosition = 3;
  game.m_OverworldBackground = 2;
  game.m_FirstTimeThrough = 0;
  game.m_LevelsBeaten = 2;
  game.m_ExtraLivesAwarded = 1;
  game.m_Lives = 7;
  game.m_HighScore = 4400;
  game.SaveGame();
  const std::string text = Read("file2.sav");
  // Sixteen characters reach just into the second key: 6 + 2 for the first line, 4 + 2 for the
  // value and the "Le" of "Level".
  EXPECT_EQ(text.substr(0, 16), "Score:\r\n-120\r\nLe");
  EXPECT_NE(text.find("Level 2-2 Beaten:\r\n0\r\nLevel 3-1 Beaten:\r\n1\r\n"), std::string::npos)
      << "record 5 is Desert3, record 6 Desert1";
  // The last 18 characters, which also shows that nothing follows the last record.
  EXPECT_EQ(text.substr(text.size() - 18), "HighScore:\r\n4400\r\n");

  cGame loaded(nullptr);
  // The file on disk is file2.sav, so this load works only if the case of the name does not
  // matter.
  EXPECT_TRUE(loaded.LoadGame("FILE2.SAV"));
  EXPECT_EQ(loaded.m_Score, -120);
  EXPECT_EQ(loaded.m_Completed[cGame::kTutorial], 1);
  EXPECT_EQ(loaded.m_Completed[cGame::kDesert1], 1);
  EXPECT_EQ(loaded.m_Completed[cGame::kDesert3], 0);
  EXPECT_EQ(loaded.m_OverworldPosition, 3);
  EXPECT_EQ(loaded.m_OverworldBackground, 2);
  EXPECT_EQ(loaded.m_FirstTimeThrough, 0);
  EXPECT_EQ(loaded.m_LevelsBeaten, 2);
  EXPECT_EQ(loaded.m_ExtraLivesAwarded, 1);
  EXPECT_EQ(loaded.m_Lives, 7);
  EXPECT_EQ(loaded.m_HighScore, 4400);
}

TEST_F(SavesTest, SlotZeroWritesNothing) {
  game.m_SaveSlot = 0;
  game.m_State = states::kGrass1;
  ReturnToMainMenu();
  EXPECT_TRUE(std::filesystem::is_empty(root + "/assets/saves"));
}

TEST_F(SavesTest, MissingFileChangesNothing) {
  game.m_Score = 77;
  // A missing file returns false before any field is reset, unlike a file that opens but ends
  // early.
  EXPECT_FALSE(game.LoadGame("file3.sav"));
  EXPECT_EQ(game.m_Score, 77);
}

TEST_F(SavesTest, EmptyPatternIsNotARecordButIsStored) {
  // Fourteen records in all: score 0, six flags of 1, position 0, background 0, first-time flag 1,
  // then four zeros. The load returns false for it and still stores the values, as the lives going
  // from 5 to 0 show. So false alone does not mean the game is unchanged.
  std::string text = Record("Score:", "0");
  for (int i = 0; i < 6; ++i) text += Record("x", "1");
  text += Record("a", "0") + Record("b", "0") + Record("c", "1");
  for (int i = 0; i < 4; ++i) text += Record("y", "0");
  Write("file1.sav", text);
  game.m_Lives = 5;
  EXPECT_FALSE(game.LoadGame("file1.sav"));
  EXPECT_EQ(game.m_Lives, 0);
  EXPECT_EQ(game.m_Completed[cGame::kSnow1], 1);
}

TEST_F(SavesTest, ReadingStopsAtABadFlagAndAtTheEnd) {
  // Bare line feeds read the same; a flag of 2 ends the reading at that record.
  Write("file1.sav", "S\n900\nA\n1\nB\n2\nC\n1\n");
  EXPECT_TRUE(game.LoadGame("file1.sav"));
  EXPECT_EQ(game.m_Score, 900);
  EXPECT_EQ(game.m_Completed[cGame::kTutorial], 1);
  EXPECT_EQ(game.m_Completed[cGame::kGrass1], 0);
  // The file does hold a 1 for this flag, but it comes after the bad one and is never reached.
  EXPECT_EQ(game.m_Completed[cGame::kGrass3], 0);

  // Truncated after record 8.
  std::string text = Record("Score:", "10");
  for (int i = 0; i < 6; ++i) text += Record("x", "0");
  text += Record("Overworld Position:", "5");
  Write("file1.sav", text);
  // Values the file has no records for. Both must come back as 0, so a short file resets the
  // fields after its end and does not leave them as they were.
  game.m_OverworldBackground = 3;
  game.m_Lives = 9;
  EXPECT_TRUE(game.LoadGame("file1.sav"));
  EXPECT_EQ(game.m_OverworldPosition, 5);
  EXPECT_EQ(game.m_OverworldBackground, 0);
  EXPECT_EQ(game.m_FirstTimeThrough, 1);
  EXPECT_EQ(game.m_Lives, 0);
}

TEST_F(SavesTest, LoadSaveSlotGoesToTheHubWhenNothingIsSaved) {
  game.m_State = states::kLevelHub;
  LoadSaveSlot1();
  EXPECT_EQ(game.m_State, states::Enter(states::kLevelHub));
  // A save needs a slot other than 0, or nothing is written and the second load would lead to the
  // hub again.
  game.m_SaveSlot = 1;
  game.m_Score = 1234;
  game.SaveGame();
  game.m_State = states::kLevelHub;
  LoadSaveSlot1();
  EXPECT_EQ(game.m_State, states::Enter(states::kOverworld));
  EXPECT_EQ(game.m_Loaded, 1);
  EXPECT_EQ(game.m_Score, 1234);
}

}  // namespace
