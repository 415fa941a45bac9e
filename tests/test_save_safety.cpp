// Saves that fail or are cut off leave the earlier save as it was; damaged and crafted save files load
// within bounds, ending at the first value that cannot be read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/game.h"
#include "core/save_files.h"
#include "support/drill_children.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;

// Fails the n-th write (after writing half its bytes), the close or the replace.
class FailingWriter : public cSaveWriter {
 public:
  // Counted from 0, so 4 fails the fifth write. The default of -1 never matches, because the
  // counter starts at 0.
  int failWrite = -1;
  bool failClose = false, failReplace = false;
  int writes = 0;
  std::size_t Write(std::FILE* file, const char* data, std::size_t size) override {
    // The short count is what tells the saver of the failure, and the half record really is in the
    // file by then. The counter goes up on failing writes as well.
    if (writes++ == failWrite) return cSaveWriter::Write(file, data, size / 2);
    return cSaveWriter::Write(file, data, size);
  }
  // The real close runs first, so the stream is released even when a failure is reported.
  bool Close(std::FILE* file) override { return cSaveWriter::Close(file) && !failClose; }
  bool Replace(const std::string& from, const std::string& to) override {
    // With the fault set, the real replace is not called at all. The temporary file is then still
    // there, and the saver has to remove it.
    return !failReplace && cSaveWriter::Replace(from, to);
  }
};

// The process ends between writing the temporary file and replacing the slot's file.
class KilledBeforeReplace : public cSaveWriter {
 public:
  // _exit ends the process at once, with no destructors or exit handlers that could still tidy up
  // the temporary file. The status 7 is what the test looks for.
  bool Replace(const std::string&, const std::string&) override { ::_exit(7); }
};

// Each test works in a temporary folder of its own. The root is declared before the platform
// because members are built in that order and the platform is given the path.
class SaveSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(root + "/assets/saves"); }
  void TearDown() override {
    // The writers are locals of the test bodies, so the pointer to one must be dropped before
    // another test saves.
    SetSaveWriter(nullptr);
    RemoveTree(root);
  }
  std::string Path(const std::string& name) const { return root + "/assets/saves/" + name; }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Binary mode keeps the line ends as given. The stream is a temporary, closed at the end of the
  // statement, so the file is complete when this returns.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root + "/assets/saves")) names.push_back(entry.path().filename());
    // A directory iterator gives its entries in no set order; sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Sets the fields behind the fourteen records, with the two scores at the ends of the 32-bit
  // range. kSavedText and FilledSaveText repeat these values, so a change here has to be made in
  // all three. Slot 1 is the file file1.sav.
  void FillGame(cGame& g) const {
    g.m_SaveSlot = 1;
    // Written as a subtraction because 2147483648 does not fit an int, so it cannot simply be
    // negated as an int literal.
    g.m_Score = -2147483647 - 1;
    g.m_Completed[cGame::kTutorial] = 1;
    g.m_Completed[cGame::kGrass1] = 0;
    g.m_Completed[cGame::kGrass3] = 1;
    g.m_Completed[cGame::kDesert3] = 1;
    g.m_Completed[cGame::kDesert1] = 0;
    g.m_Completed[cGame::kSnow1] = 1;
    g.m_OverworldPosition = 6;
    g.m_OverworldBackground = 3;
    g.m_FirstTimeThrough = 0;
    g.m_LevelsBeaten = 4;
    g.m_ExtraLivesAwarded = 2;
    g.m_Lives = 11;
    g.m_HighScore = 2147483647;
  }

  std::string root = MakeTempDir();
  plat::HeadlessPlatform platform{root};
  cGame game{nullptr};
};

// What FillGame's values save as, byte for byte: a key line and a value line per record, each
// ended by a carriage return and a line feed.
const char kSavedText[] =
    "Score:\r\n-2147483648\r\nLevel 1-1 Beaten:\r\n1\r\nLevel 1-2 Beaten:\r\n0\r\nLevel 2-1 Beaten:\r\n1\r\n"
    "Level 2-2 Beaten:\r\n1\r\nLevel 3-1 Beaten:\r\n0\r\nLevel 3-2 Beaten:\r\n1\r\nOverworld Position:\r\n6\r\n"
    "Overworld Background:\r\n3\r\nFirst Time Through:\r\n0\r\nLevels Beaten:\r\n4\r\nExtra Lives:\r\n2\r\n"
    "Lives:\r\n11\r\nHighScore:\r\n2147483647\r\n";

TEST_F(SaveSafetyTest, ASaveIsExactlyTheFourteenRecordsAndLoadsBackWhole) {
  FillGame(game);
  // Set so that the 0 in the loaded game shows the flag was left out of the file, and not just
  // that it was never set.
  game.m_Completed[cGame::kSnowLevel1] = 1;
  game.SaveGame();
  EXPECT_EQ(Read("file1.sav"), kSavedText);
  EXPECT_EQ(Files(), std::vector<std::string>{"file1.sav"});

  // A second game, so that no value can be left over from the one that saved.
  cGame loaded(nullptr);
  EXPECT_TRUE(loaded.LoadGame("file1.sav"));
  EXPECT_EQ(loaded.m_Score, INT32_MIN);
  const int flags[] = {cGame::kTutorial, cGame::kGrass1,  cGame::kGrass3,
                       cGame::kDesert3,  cGame::kDesert1, cGame::kSnow1};
  for (int flag : flags) EXPECT_EQ(loaded.m_Completed[flag], game.m_Completed[flag]) << flag;
  EXPECT_EQ(loaded.m_Completed[cGame::kSnowLevel1], 0) << "snowlevel1 is not stored";
  EXPECT_EQ(loaded.m_OverworldPosition, 6);
  EXPECT_EQ(loaded.m_OverworldBackground, 3);
  EXPECT_EQ(loaded.m_FirstTimeThrough, 0);
  EXPECT_EQ(loaded.m_LevelsBeaten, 4);
  EXPECT_EQ(loaded.m_ExtraLivesAwarded, 2);
  EXPECT_EQ(loaded.m_Lives, 11);
  EXPECT_EQ(loaded.m_HighScore, INT32_MAX);
}

TEST_F(SaveSafetyTest, AFailedSaveLeavesTheEarlierFileAndNoTemporaryFile) {
  // Only two records long and unlike kSavedText, so new text that reached the slot's file would
  // show in the comparison.
  const std::string earlier = "Score:\r\n1200\r\nLevel 1-1 Beaten:\r\n1\r\n";
  struct Case {
    const char* what;
    int failWrite;
    bool failClose, failReplace;
  };
  // A save makes fourteen writes, one per record, so 0, 4 and 13 are the first, the fifth and the
  // last. A failWrite of -1 lets all writes pass, and the fault then lies in the close or the
  // replace.
  const Case cases[] = {{"first write", 0, false, false},
                        {"fifth write", 4, false, false},
                        {"last write", 13, false, false},
                        {"close", -1, true, false},
                        {"replace", -1, false, true}};
  for (const Case& c : cases) {
    Write("file1.sav", earlier);
    FailingWriter writer;
    writer.failWrite = c.failWrite;
    writer.failClose = c.failClose;
    writer.failReplace = c.failReplace;
    // The writer of the round before is already destroyed, so the new one must be set before the
    // next save.
    SetSaveWriter(&writer);
    FillGame(game);
    game.SaveGame();
    EXPECT_EQ(Read("file1.sav"), earlier) << c.what;
    EXPECT_EQ(Files(), std::vector<std::string>{"file1.sav"}) << c.what;
  }
  // The same writer without a fault saves.
  FailingWriter working;
  SetSaveWriter(&working);
  game.SaveGame();
  EXPECT_EQ(Read("file1.sav"), kSavedText);
  // This count is what makes index 13 above the last write. With another number of writes per
  // save, that case would test something else.
  EXPECT_EQ(working.writes, 14);
}

TEST_F(SaveSafetyTest, AProcessKilledBeforeTheReplaceLeavesTheEarlierSave) {
  const std::string earlier = kSavedText;
  Write("file1.sav", earlier);
  FillGame(game);
  // The earlier save holds the lowest 32-bit score, so the score alone tells which of the two
  // saves a load has read.
  game.m_Score = 5;
  // The block runs in a child process. Its exit does not end the test, and the writer it sets is
  // not set in the parent, whose own save further down goes through.
  EXPECT_EXIT(
      {
        KilledBeforeReplace killer;
        SetSaveWriter(&killer);
        game.SaveGame();
      },
      ::testing::ExitedWithCode(7), "");
  EXPECT_EQ(Read("file1.sav"), earlier);
  cGame loaded(nullptr);
  EXPECT_TRUE(loaded.LoadGame("file1.sav"));
  EXPECT_EQ(loaded.m_Score, INT32_MIN);
  // The killed save's temporary file is one of its own, which the next save neither reuses nor needs.
  const std::vector<std::string> left = Files();
  // The slot's file and the temporary file that the killed save left behind.
  ASSERT_EQ(left.size(), 2u);
  game.SaveGame();
  EXPECT_EQ(Files(), left);
  EXPECT_TRUE(loaded.LoadGame("file1.sav"));
  EXPECT_EQ(loaded.m_Score, 5);
}

// The text FillGame's record saves as, with the score and high score given.
std::string FilledSaveText(std::int32_t score, std::int32_t highScore) {
  const std::int32_t values[kSaveRecords] = {score, 1, 0, 1, 1, 0, 1, 6, 3, 0, 4, 2, 11, highScore};
  std::string text;
  for (int i = 0; i < kSaveRecords; ++i) text += SaveRecordText(i, values[i]);
  return text;
}

TEST_F(SaveSafetyTest, TwoProcessesSavingTheSameSlotAlwaysLeaveAWholeSave) {
  // Each process saves its own record and reads the slot back, round after round; every read must be
  // exactly one whole save of either process. Their texts differ in length (process 1 saves the round as
  // its score, process 2 a ten-digit negative one), so a mix of the two shows.
  constexpr int kRounds = 1000;
  // Process 1 saves 0 to 999 and process 2 saves -2000000000 to -2000000999, which still fits 32
  // bits.
  const auto score = [](int process, int round) { return process == 1 ? round : -2000000000 - round; };
  std::vector<std::function<std::string()>> work;
  for (int process = 1; process <= 2; ++process) {
    work.push_back([this, process, score] {
      FillGame(game);
      // The high score carries the number of the process, so a reader can tell from the file alone
      // whose save it holds.
      game.m_HighScore = process;
      int broken = 0;
      for (int round = 0; round < kRounds; ++round) {
        game.m_Score = score(process, round);
        game.SaveGame();
        // One read of the file, its values taken from the same bytes.
        std::string text = Read("file1.sav");
        // The start values: all 0 but the first-time flag at index 9. If nothing can be read, the
        // high score stays 0, which is neither process, and the round counts as broken.
        std::int32_t values[kSaveRecords] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
        // An empty text is not opened as a stream, since a memory stream of size 0 may be refused.
        // The start values then stand.
        if (std::FILE* bytes = text.empty() ? nullptr : ::fmemopen(text.data(), text.size(), "rb")) {
          ReadSaveValues(bytes, values);
          std::fclose(bytes);
        }
        const std::int32_t process = values[kSaveRecords - 1];
        // The score and the process number read from the file rebuild the one text it may hold.
        // Comparing all bytes finds a mix that would still parse.
        if ((process != 1 && process != 2) || text != FilledSaveText(values[0], process)) ++broken;
      }
      return std::to_string(broken);
    });
  }
  for (const drills::ChildResult& result : drills::RunInChildren(work, 120)) {
    ASSERT_TRUE(result.Ok()) << result.Describe();
    // Each child returns its count of broken rounds as text.
    EXPECT_EQ(result.output, "0") << "rounds that found no whole save";
  }
  EXPECT_EQ(Files(), std::vector<std::string>{"file1.sav"}) << "no temporary file is left";
  cGame last(nullptr);
  EXPECT_TRUE(last.LoadGame("file1.sav"));
  // Whichever process saved last did so in its round 999, so the score is 999 for process 1 and
  // -2000000999 for process 2.
  EXPECT_EQ(last.m_Score, score(last.m_HighScore, kRounds - 1)) << "the last save of one of them";
}

TEST_F(SaveSafetyTest, ALinkPlantedAtTheOldTemporaryNameIsLeftAlone) {
  const std::string outside = root + "/outside.txt";
  std::ofstream(outside) << "not a save";
  // A save that opened this fixed name would write through the link into the outside file. The
  // checks below want that file's words unchanged, the link still in place and the slot's file a
  // plain one.
  fs::create_symlink(outside, Path("file1.sav.tmp"));
  FillGame(game);
  game.SaveGame();
  EXPECT_EQ(Read("file1.sav"), kSavedText);
  EXPECT_FALSE(fs::is_symlink(Path("file1.sav")));
  EXPECT_TRUE(fs::is_symlink(Path("file1.sav.tmp")));
  std::ifstream in(outside);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "not a save");
}

TEST_F(SaveSafetyTest, AHugeSaveFileIsReadOnlyAsFarAsASaveCanReach) {
  // A sparse gigabyte of zero bytes: one key line without an end.
  Write("file3.sav", "");
  // Growing a file this way fills it with zero bytes, and on file systems with sparse files it
  // takes up hardly any disk space.
  fs::resize_file(Path("file3.sav"), std::uintmax_t{1} << 30);
  std::FILE* file = std::fopen(Path("file3.sav").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::int32_t values[kSaveRecords] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
  ReadSaveValues(file, values);
  // The position in the stream shows how far the reader went; it has to stop at the limit and not
  // run on through the gigabyte in search of a line end.
  EXPECT_LE(std::ftell(file), kMaxSaveBytes);
  std::fclose(file);
  // A score other than 0, so that the 0 after the load shows the start values were stored.
  game.m_Score = 12;
  EXPECT_TRUE(game.LoadGame("file3.sav"));
  EXPECT_EQ(game.m_Score, 0) << "the start values";
  EXPECT_EQ(game.m_FirstTimeThrough, 1);
}

// The save must not create the folder either.
TEST_F(SaveSafetyTest, AMissingFolderWritesNothing) {
  fs::remove_all(root + "/assets/saves");
  FillGame(game);
  game.SaveGame();
  EXPECT_FALSE(fs::exists(root + "/assets/saves"));
}

// An empty value still gives its own line, so {"S", ""} becomes the key line followed by a blank
// one.
std::string Records(const std::vector<std::pair<std::string, std::string>>& records) {
  std::string text;
  for (const auto& r : records) text += r.first + "\r\n" + r.second + "\r\n";
  return text;
}

TEST_F(SaveSafetyTest, CraftedFilesLoadUpToTheFirstValueThatCannotBeRead) {
  const std::string longKey(1000, 'K');
  struct Case {
    const char* what;
    std::string text;
    std::int32_t score, tutorial, lives, firstTime;
    bool result;
  };
  // Score, tutorial flag and lives are records 1, 2 and 13; the rest are 0 here, so the first-time flag
  // (record 10) reads 0 from a whole file and keeps its start value 1 when the reading ends earlier.
  auto file = [](const std::string& scoreKey, const std::string& score, const std::string& rest) {
    std::vector<std::pair<std::string, std::string>> r = {{scoreKey, score}, {"T", "1"}};
    for (int i = 0; i < 10; ++i) r.push_back({"x", "0"});
    r.push_back({"Lives:", "4"});
    r.push_back({"HighScore:", rest});
    return Records(r);
  };
  // A score of 99999999999 ends the reading at record 1, which leaves score, flag and lives at 0
  // and the first-time flag at 1. A readable score lets it run to the end: flag 1, lives 4,
  // first-time flag 0. A number cut off by the end of the file still counts, so "12" without a
  // line end reads as 12.
  const Case cases[] = {
      {"a key line of 1000 characters is dropped whole", file(longKey, "300", "9"), 300, 1, 4, 0, true},
      {"a key line just over the buffer", file(std::string(40, 'k'), "301", "9"), 301, 1, 4, 0, true},
      {"the i32 limits read", file("S", "-2147483648", "2147483647"), INT32_MIN, 1, 4, 0, true},
      {"a score beyond 32 bits", file("Score:", "99999999999", "9"), 0, 0, 0, 1, true},
      {"one above the i32 range", file("S", "2147483648", "9"), 0, 0, 0, 1, true},
      {"one below the i32 range", file("S", "-2147483649", "9"), 0, 0, 0, 1, true},
      {"forty digits", file("S", std::string(40, '7'), "9"), 0, 0, 0, 1, true},
      {"a blank value line", file("S", "", "9"), 0, 0, 0, 1, true},
      {"a sign alone", file("S", "-", "9"), 0, 0, 0, 1, true},
      {"leading blanks and trailing text", file("S", "  42 points", "9"), 42, 1, 4, 0, true},
      {"cut inside the value", std::string("Score:\r\n12"), 12, 0, 0, 1, true},
      {"cut inside a key line", std::string("Score:\r\n12\r\nLevel 1-"), 12, 0, 0, 1, true},
      {"an empty file: the start values", std::string(), 0, 0, 0, 1, true},
  };
  for (const Case& c : cases) {
    Write("file2.sav", c.text);
    // None of these four is a start value, so a field that the load fails to reset is noticed.
    game.m_Score = 77;
    game.m_Completed[cGame::kTutorial] = 1;
    game.m_Lives = 9;
    game.m_HighScore = 55;
    // True for each case here, even the empty file, so the result does not tell how far the
    // reading got.
    EXPECT_EQ(game.LoadGame("file2.sav"), c.result) << c.what;
    EXPECT_EQ(game.m_Score, c.score) << c.what;
    EXPECT_EQ(game.m_Completed[cGame::kTutorial], c.tutorial) << c.what;
    EXPECT_EQ(game.m_Lives, c.lives) << c.what;
    EXPECT_EQ(game.m_FirstTimeThrough, c.firstTime) << c.what;
  }
  // The last record's value beyond 32 bits: everything before it stands, the high score is 0.
  Write("file2.sav", file("S", "8", "4294967296"));
  EXPECT_TRUE(game.LoadGame("file2.sav"));
  EXPECT_EQ(game.m_Score, 8);
  EXPECT_EQ(game.m_Lives, 4);
  EXPECT_EQ(game.m_HighScore, 0);
}

}  // namespace
