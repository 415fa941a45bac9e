/*
 * Checks path lookup against a real temporary directory tree, and XML loading, node selection and
 * text reading against short inline documents. The path tests share a fixture that builds the tree
 * before each test and removes it afterwards. The XML tests each load their own document first,
 * then query it, so they share no state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/file_system.h"
#include "platform/xml.h"
#include "support/headless_game.h"

namespace {

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = MakeTempDir();
    // A fatal assertion leaves SetUp here, so an empty root can't turn the paths below into ones
    // at the top of the disk.
    ASSERT_FALSE(root.empty());
    std::filesystem::create_directories(root + "/assets/textures");
    std::filesystem::create_directories(root + "/assets/Audio");
    // Each stream is a temporary, so the file is closed by the end of its statement and exists
    // before the test body runs.
    std::ofstream(root + "/assets/textures/hud.png") << "png";
    std::ofstream(root + "/assets/Audio/Explode.wav") << "wav";
    std::ofstream(root + "/outside.txt") << "x";
  }
  void TearDown() override { RemoveTree(root); }
  std::string root;
};

TEST_F(FileSystemTest, ResolvesBackslashedPathsCaseInsensitively) {
  plat::FileSystem files(root);
  EXPECT_EQ(files.Resolve("ASSETS\\Textures\\HUD.png"), root + "/assets/textures/hud.png");
  // The result carries the spelling on disk, capital A and E included, not the caller's.
  EXPECT_EQ(files.Resolve("assets\\audio\\explode.WAV"), root + "/assets/Audio/Explode.wav");
  EXPECT_TRUE(files.Exists("assets\\textures\\hud.png"));
  // A second lookup goes through the cache and gives the same answer.
  EXPECT_EQ(files.Resolve("assets\\TEXTURES\\hud.PNG"), root + "/assets/textures/hud.png");
}

TEST_F(FileSystemTest, MissingNamesResolveToMissingFilesNeverToOthers) {
  plat::FileSystem files(root);
  EXPECT_FALSE(files.Exists("assets\\textures\\hud2.png"));
  EXPECT_FALSE(files.Exists("assets\\nothing\\hud.png"));
  // Followed literally, the two parent steps lead from assets/textures to root/outside.txt, which
  // SetUp did create, so false here means the climb was refused.
  EXPECT_FALSE(files.Exists("assets\\textures\\..\\..\\outside.txt"));
  EXPECT_FALSE(files.Exists(""));
}

TEST(Xml, SelectsNodesAndReadsTrimmedTextLikeTheLevelReaderNeeds) {
  plat::XmlDocument doc;
  ASSERT_TRUE(
      doc.LoadString("<Level tileset=' grass.png ' width='20'>\n"
                     "  <Foreground>1,2,\n3,</Foreground>\n"
                     "  <MapThings>\n"
                     "    <Bebo x='64' y='96'><Color>\n   FF00FF00  \n</Color></Bebo>\n"
                     "    <Spider x='1' y='2'><Direction>Left</Direction><HoverText>a<b>c</b>d</HoverText></Spider>\n"
                     "  </MapThings>\n"
                     "</Level>"));
  EXPECT_EQ(doc.SelectSingleNode("//@tileset").Text(), "grass.png");
  EXPECT_EQ(doc.SelectSingleNode("//@width").Text(), "20");
  // Trimming touches only the ends; the line break between the two rows of numbers stays.
  EXPECT_EQ(doc.SelectSingleNode("//Foreground").Text(), "1,2,\n3,");
  EXPECT_TRUE(doc.SelectSingleNode("//@music").IsNull());
  const plat::XmlNode things = doc.SelectSingleNode("//MapThings");
  const std::vector<plat::XmlNode> children = things.ChildElements();
  // The whitespace between the tags isn't counted as a child. The assertion is fatal because the
  // lines below index both entries.
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0].Name(), "Bebo");
  EXPECT_EQ(children[0].SelectSingleNode("@x").Text(), "64");
  EXPECT_EQ(children[0].SelectSingleNode("Color").Text(), "FF00FF00");
  EXPECT_EQ(children[1].SelectSingleNode("Direction").Text(), "Left");
  EXPECT_EQ(children[1].SelectSingleNode("HoverText").Text(), "acd");
  EXPECT_TRUE(children[1].SelectSingleNode("Length").IsNull());
  EXPECT_TRUE(doc.SelectSingleNode("//[").IsNull());  // an invalid expression selects nothing
}

TEST(Xml, AnElementsTextIsEveryDescendantTextInDocumentOrder) {
  plat::XmlDocument doc;
  ASSERT_TRUE(doc.LoadString(
      "<r><t> 1,<a>2,<b>3,<c/></b>4,</a><!-- 9, --><?pi 9,?>5,<d><e><f>6,</f></e></d><![CDATA[7,]]><g/>8, </t>"
      "<u>no</u></r>"));
  // CDATA counts as text, while the 9s in the comment and the processing instruction are left out.
  EXPECT_EQ(doc.SelectSingleNode("//t").Text(), "1,2,3,4,5,6,7,8,");
  EXPECT_EQ(doc.SelectSingleNode("//c").Text(), "");
  EXPECT_EQ(doc.SelectSingleNode("//d").Text(), "6,");
  // The space after "8," was trimmed as an end of t, but here "no" follows it, so it is kept.
  EXPECT_EQ(doc.Root().Text(), "1,2,3,4,5,6,7,8, no");
}

TEST(Xml, NarrowsToTheLowByteOfEachCharacter) {
  plat::XmlDocument doc;
  ASSERT_TRUE(doc.LoadString("<a t='\xC3\xA9\xE2\x82\xAC'/>"));  // e-acute (U+00E9), euro sign (U+20AC)
  // U+20AC keeps only AC and loses its 20, so five UTF-8 bytes become two.
  EXPECT_EQ(doc.SelectSingleNode("//@t").Text(), std::string("\xE9\xAC"));
}

TEST(Xml, BadDocumentsFailToLoad) {
  plat::XmlDocument doc;
  EXPECT_FALSE(doc.LoadString("<a><b></a>"));
  EXPECT_FALSE(doc.Load("/nonexistent/level.xml"));
  // Nothing can be selected after the failed loads, not even the a element that opened the
  // malformed text.
  EXPECT_TRUE(doc.SelectSingleNode("//a").IsNull());
}

}  // namespace
