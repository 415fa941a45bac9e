// The level converter: a small source becomes exactly the expected level XML, the same bytes on every
// run, and the game's loader reads what it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "levels/level_file.h"
#include "support/headless_game.h"

namespace {

// Runs the converter program as a separate process on small sources and judges it by its exit
// status and the XML file it leaves. Each test gets its own temporary directory from the fixture;
// Convert writes the source there as in.lvl, and ReadAll fetches the output as raw bytes. Accepted
// output then goes through ReadLevelText, so the converter and the game's reader are held to one
// format.
std::string Converter() { return TestRoot() + "/tools/levelconv/plumquill-levelconv"; }

// A file that cannot be opened gives an empty string, just like an empty file;
// RefusesBrokenSources relies on that.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class LevelConverterTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = MakeTempDir(); }
  void TearDown() override { RemoveTree(dir); }
  int Convert(const std::string& source, const std::string& outName) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes
    // in.lvl before the converter opens it.
    std::ofstream(dir + "/in.lvl", std::ios::binary) << source;
    const std::string command = "'" + Converter() + "' '" + dir + "/in.lvl' '" + dir + "/" + outName + "' 2>/dev/null";
    // This is the status from std::system, not a plain exit code, so callers compare it with 0
    // only.
    return std::system(command.c_str());
  }
  std::string dir;
};

// Five wide, four high: a wall on each side, a floor, a one-cell block; objects in the order the game
// needs whatever order the source lists them in.
const char* const kSource =
    "# a test level\n"
    "file t.xml\n"
    "tileset grass_tiles.png\n"
    "background grass_sky.png\n"
    "music GrassLand.mp3\n"
    "legend # solid\n"
    "legend . open\n"
    "legend , nodraw\n"
    "legend z Zave FFFFFF00\n"
    "legend P Player\n"
    "legend h JumpHint Jump <up> & over\n"
    "map\n"
    "#h..#\n"
    "#z,P#\n"
    "#.>>#\n"
    "#####\n"
    "end\n"
    "object Powerup 40 8 FF00FF00\n"
    "object exit Powerup 72 8 FF000000\n";

// The P at column 3, row 1 has its cell corner at (96, 32) and is written as (80, -32), 16 left
// and 64 up; the z moves from (32, 32) to (36, -4), while h stays on its corner. The two > cells
// become one Conveyor of length 2 and are drawn as 257, like the nodraw cell.
const char* const kExpected =
    "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n"
    "<Level tileset=\"grass_tiles.png\" background=\"grass_sky.png\" music=\"GrassLand.mp3\" width=\"5\" "
    "height=\"4\">\n"
    "  <Foreground>\n"
    "256,256,256,256,256,\n256,256,256,256,256,\n256,256,256,256,256,\n256,256,256,256,256,\n"
    "  </Foreground>\n"
    "  <Background>\n"
    "86,256,256,256,69,\n86,256,257,256,69,\n86,256,257,257,69,\n100,3,3,3,100,\n"
    "  </Background>\n"
    "  <MapThings>\n"
    "    <Player x=\"80\" y=\"-32\"/>\n"
    "    <Powerup x=\"72\" y=\"8\"><Color>FF000000</Color></Powerup>\n"
    "    <JumpHint x=\"32\" y=\"0\"><HoverText>Jump &lt;up&gt; &amp; over</HoverText></JumpHint>\n"
    "    <Zave x=\"36\" y=\"-4\"><Color>FFFFFF00</Color></Zave>\n"
    "    <Conveyor x=\"64\" y=\"64\"><Length>2</Length><Direction>Right</Direction></Conveyor>\n"
    "    <Powerup x=\"40\" y=\"8\"><Color>FF00FF00</Color></Powerup>\n"
    "  </MapThings>\n"
    "</Level>\n";

TEST_F(LevelConverterTest, WritesTheExpectedBytesEveryTimeAndTheLoaderReadsThem) {
  ASSERT_EQ(Convert(kSource, "t.xml"), 0);
  const std::string first = ReadAll(dir + "/t.xml");
  EXPECT_EQ(first, kExpected);
  // The first output is still in place, so without this check a failed second run could leave the
  // old bytes and pass.
  ASSERT_EQ(Convert(kSource, "t.xml"), 0);
  EXPECT_EQ(ReadAll(dir + "/t.xml"), first);

  cLevelFile level;
  ASSERT_EQ(ReadLevelText(first, level), eLevelFileResult::kOk);
  EXPECT_EQ(level.width, 5);
  EXPECT_EQ(level.height, 4);
  ASSERT_EQ(level.objects.size(), 6u);
  EXPECT_EQ(level.objects[0].kind, eMapObjectKind::kPlayer);
  EXPECT_EQ(level.objects[1].colour, 0xFF000000u);
  EXPECT_EQ(level.objects[2].hoverText, "Jump <up> & over");
}

// Long floors mix the variant tops in, and the inside of the ground its variant cells, spread the same
// way on every build.
TEST_F(LevelConverterTest, LongFloorsMixInTheVariantCells) {
  std::string source =
      "file v.xml\ntileset a.png\nbackground b.png\nmusic c.mp3\nlegend # solid\nlegend . open\n"
      "legend P Player\nmap\n";
  source += "P" + std::string(199, '.') + "\n";
  for (int row = 0; row < 6; ++row) source += std::string(200, '#') + "\n";
  source += "end\n";
  ASSERT_EQ(Convert(source, "v.xml"), 0);
  cLevelFile level;
  ASSERT_EQ(ReadLevelText(ReadAll(dir + "/v.xml"), level), eLevelFileResult::kOk);
  int tops[256] = {}, inside[256] = {};
  for (int x = 0; x < 200; ++x) {
    ++tops[level.backgroundLayer[200 + x]];
    for (int y = 2; y < 7; ++y) ++inside[level.backgroundLayer[y * 200 + x]];
  }
  EXPECT_EQ(tops[3] + tops[226] + tops[227], 200);
  EXPECT_GT(tops[226], 0);
  EXPECT_GT(tops[227], 0);
  EXPECT_GT(tops[3], tops[226] + tops[227]);
  EXPECT_EQ(inside[100] + inside[216] + inside[217] + inside[218] + inside[219], 1000);
  EXPECT_GT(inside[216] + inside[217] + inside[218] + inside[219], 0);
}

// A hill's slopes and inside, placed as tiles, join the ground beside and below them without a seam:
// the ground there draws no edge towards them.
TEST_F(LevelConverterTest, GroundBesideASlopeDrawsNoSeam) {
  const std::string source =
      "file s.xml\ntileset a.png\nbackground b.png\nmusic c.mp3\nlegend # solid\nlegend . open\n"
      "legend / tile 10\nlegend \\ tile 11\nlegend i tile 100\nlegend P Player\nmap\n"
      "#P......#\n"
      "#../##\\.#\n"
      "#./i##i\\#\n"
      "#########\n"
      "end\n";
  ASSERT_EQ(Convert(source, "s.xml"), 0);
  cLevelFile level;
  ASSERT_EQ(ReadLevelText(ReadAll(dir + "/s.xml"), level), eLevelFileResult::kOk);
  auto at = [&](int x, int y) { return level.backgroundLayer[static_cast<std::size_t>(y) * 9 + x]; };
  auto inside = [](int t) { return t == 100 || (t >= 216 && t <= 219); };
  auto top = [](int t) { return t == 3 || t == 226 || t == 227; };
  EXPECT_TRUE(top(at(4, 1))) << at(4, 1);  // right of the rising slope
  EXPECT_TRUE(top(at(5, 1))) << at(5, 1);  // left of the falling one
  EXPECT_TRUE(inside(at(4, 2)) && inside(at(5, 2))) << at(4, 2) << " " << at(5, 2);
  EXPECT_TRUE(inside(at(3, 3)) && inside(at(6, 3))) << at(3, 3) << " " << at(6, 3);  // under the insides
  EXPECT_TRUE(top(at(1, 3))) << at(1, 3);  // the open floor still has its surface
}

// A source the converter cannot make sense of writes nothing and fails.
TEST_F(LevelConverterTest, RefusesBrokenSources) {
  const std::string head = "file x.xml\ntileset a.png\nbackground b.png\nmusic c.mp3\nlegend # solid\n";
  struct Case {
    const char* what;
    std::string source;
    const char* out;
  } cases[] = {
      {"a character without a legend", head + "map\n#?#\nend\n", "x.xml"},
      {"rows of different lengths", head + "map\n###\n##\nend\n", "x.xml"},
      {"a map without end", head + "map\n###\n", "x.xml"},
      {"no map", head, "x.xml"},
      {"an unknown object", head + "map\n###\nend\nobject Spring 1 2\n", "x.xml"},
      {"an output name other than the file line's", head + "map\n###\nend\n", "y.xml"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(Convert(c.source, c.out), 0) << c.what;
    // The cases share one directory, so an x.xml left by one would still be there for the next.
    EXPECT_TRUE(ReadAll(dir + "/" + c.out).empty()) << c.what;
  }
}

}  // namespace
