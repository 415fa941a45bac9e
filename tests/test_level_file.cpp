// Reading level files into memory: settings, the two tile layers and the map objects, and every way a
// damaged file is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level_file.h"
#include "levels/tile_text.h"
#include "world/enemies/enemy.h"

namespace {

const std::string kFixtures = std::string(PLUMQUILL_TEST_FIXTURES) + "/levels/";

using Kind = eMapObjectKind;

// The pieces are pasted in unescaped, so callers can pass their own markup, or text that is
// deliberately odd.
std::string Level(const std::string& attributes, const std::string& foreground, const std::string& background,
                  const std::string& things) {
  return "<Level " + attributes + "><Foreground>" + foreground + "</Foreground><Background>" + background +
         "</Background><MapThings>" + things + "</MapThings></Level>";
}

// Two by two cells, so a complete layer has four entries; WithThings supplies exactly that many
// for each layer.
const char* const kSettings = R"(tileset="t.png" background="b.png" music="m.mp3" width="2" height="2")";

std::string WithThings(const std::string& things) { return Level(kSettings, "1,1,1,1,", "2,2,2,2,", things); }

// EXPECT is used because ASSERT returns without a value and cannot stand in a function that
// returns one. It also means that each use checks a second rule: objects that are skipped do not
// make the level fail to load.
std::vector<cMapObjectDesc> ObjectsOf(const std::string& things) {
  cLevelFile level;
  EXPECT_EQ(ReadLevelText(WithThings(things), level), eLevelFileResult::kOk);
  return level.objects;
}

// Drops the count that ReadTileLayer returns, for tests that look at the cells only.
std::vector<std::int32_t> Layer(std::string_view text, std::size_t count) {
  std::vector<std::int32_t> cells;
  ReadTileLayer(text, count, cells);
  return cells;
}

TEST(LevelFile, ReadsTheSkeletonLevel) {
  cLevelFile level;
  ASSERT_EQ(ReadLevelFile(kFixtures + "skeleton.xml", level), eLevelFileResult::kOk);
  EXPECT_EQ(level.tileset, "grass_tiles.png");
  EXPECT_EQ(level.background, "grass_sky.png");
  EXPECT_EQ(level.music, "GrassLand.mp3");
  EXPECT_EQ(level.width, 10);
  EXPECT_EQ(level.height, 8);
  // Ten columns by eight rows make 80 cells. The sizes are asserted first because the lines below
  // index into both layers.
  ASSERT_EQ(level.foreground.size(), 80u);
  ASSERT_EQ(level.backgroundLayer.size(), 80u);
  // Entry (row y, column x) is cell y * width + x.
  EXPECT_EQ(level.foreground[6 * 10 + 9], 100);
  EXPECT_EQ(level.foreground[6 * 10 + 8], 256);
  EXPECT_EQ(level.backgroundLayer[0], 176);
  EXPECT_EQ(level.backgroundLayer[1], 257);
  EXPECT_EQ(level.backgroundLayer[3 * 10 + 7], 3);
  EXPECT_EQ(level.backgroundLayer[7 * 10 + 5], 176);

  // The comment and the unknown "Spring" make nothing; the rest keeps document order.
  const std::vector<cMapObjectDesc>& o = level.objects;
  // Asserted, since the checks that follow index up to 5. An object carries fields for every kind,
  // and only those belonging to its own kind are compared.
  ASSERT_EQ(o.size(), 6u);
  EXPECT_EQ(o[0].kind, Kind::kPlayer);
  EXPECT_EQ(o[0].x, 16);
  EXPECT_EQ(o[0].y, 128);
  EXPECT_EQ(o[1].kind, Kind::kZave);
  EXPECT_EQ(o[1].colour, 0xFFFFFF00u);
  EXPECT_EQ(o[2].kind, Kind::kPowerUp);
  EXPECT_EQ(o[2].colour, 0xFF00FF00u);
  EXPECT_EQ(o[3].kind, Kind::kConveyor);
  EXPECT_EQ(o[3].length, 3);
  // 1 stands for any direction text other than exactly "Left", which gives 0.
  EXPECT_EQ(o[3].direction, 1);
  EXPECT_EQ(o[4].kind, Kind::kHint);
  EXPECT_EQ(o[4].hintKind, 1);
  EXPECT_EQ(o[4].hoverText, "Walk with A and D");
  EXPECT_EQ(o[5].kind, Kind::kEnemy);
  EXPECT_EQ(o[5].enemyKind, static_cast<std::int32_t>(kEnemyBlackPen));
  EXPECT_EQ(o[5].x, 240);
}

TEST(LevelFile, ReadsThePartExampleWithBlanksAndLineBreaksBetweenEntries) {
  cLevelFile level;
  ASSERT_EQ(ReadLevelFile(kFixtures + "tiny.xml", level), eLevelFileResult::kOk);
  EXPECT_EQ(level.width, 4);
  EXPECT_EQ(level.height, 3);
  EXPECT_EQ(level.foreground, std::vector<std::int32_t>(12, 256));
  // The parentheses around the vector keep the commas in its list from being taken as separators
  // between macro arguments.
  EXPECT_EQ(level.backgroundLayer, (std::vector<std::int32_t>{256, 256, 256, 256, 257, 256, 256, 256, 1, 1, 1, 1}));
  ASSERT_EQ(level.objects.size(), 4u);
  EXPECT_EQ(level.objects[3].hintKind, 0);
  EXPECT_EQ(level.objects[3].hoverText, "Draw a bridge");
}

// Settings are looked up by name across the document, in document order, and not on one fixed
// element. A width of 2 and a height of 1 leave two cells per layer, whatever later elements say.
TEST(LevelFile, EverySettingIsTheFirstMatchInTheDocument) {
  cLevelFile level;
  ASSERT_EQ(ReadLevelFile(kFixtures + "first_match.xml", level), eLevelFileResult::kOk);
  EXPECT_EQ(level.tileset, "first.png");
  EXPECT_EQ(level.music, "first.mp3");
  EXPECT_EQ(level.background, "sky.png");
  // The earlier element's width wins: two cells per row, and only the first Background element counts.
  EXPECT_EQ(level.width, 2);
  EXPECT_EQ(level.height, 1);
  EXPECT_EQ(level.foreground, (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(level.backgroundLayer, (std::vector<std::int32_t>{5, 6}));
  EXPECT_TRUE(level.objects.empty());
}

// The same level object goes through all four failures, and the checks at the end show that none
// of them left anything in it. Plain text without an element fails just like broken markup.
TEST(LevelFile, MissingOrMalformedFilesDoNotLoad) {
  cLevelFile level;
  EXPECT_EQ(ReadLevelFile(kFixtures + "not_well_formed.xml", level), eLevelFileResult::kNotLoaded);
  EXPECT_EQ(ReadLevelFile(kFixtures + "no_such_level.xml", level), eLevelFileResult::kNotLoaded);
  EXPECT_EQ(ReadLevelText("", level), eLevelFileResult::kNotLoaded);
  EXPECT_EQ(ReadLevelText("just text", level), eLevelFileResult::kNotLoaded);
  EXPECT_TRUE(level.objects.empty());
  EXPECT_EQ(level.width, 0);
}

TEST(LevelFile, AFileLackingAnyOfTheEightItemsIsRefused) {
  const std::string fg = "<Foreground>1,1,1,1,</Foreground>";
  const std::string bg = "<Background>2,2,2,2,</Background>";
  const std::string things = "<MapThings><Player x=\"1\" y=\"2\"/></MapThings>";
  const std::string all[] = {R"(tileset="t.png")", R"(background="b.png")", R"(music="m.mp3")", R"(width="2")",
                             R"(height="2")"};
  // Numbers 0 to 4 drop one of the attributes, 5 to 7 one of the elements, so each document lacks
  // exactly one item. For 5 and up the inner loop keeps all five attributes.
  for (int missing = 0; missing < 8; ++missing) {
    std::string attributes;
    for (int i = 0; i < 5; ++i) {
      if (i != missing) attributes += " " + all[i];
    }
    const std::string xml = "<Level" + attributes + ">" + (missing == 5 ? "" : fg) + (missing == 6 ? "" : bg) +
                            (missing == 7 ? "" : things) + "</Level>";
    cLevelFile level;
    EXPECT_EQ(ReadLevelText(xml, level), eLevelFileResult::kMissingItem) << "item " << missing;
    // All but the last document contain a valid player, so an empty list shows that objects are
    // not kept when some other item is missing.
    EXPECT_TRUE(level.objects.empty());
    EXPECT_TRUE(level.backgroundLayer.empty());
  }
  // The lower-case attribute "background" is the picture, the element "Background" the layer: one does not
  // stand in for the other.
  cLevelFile level;
  // Here the layer element is present but the picture attribute is not. A lookup that ignored
  // case, or mixed up elements and attributes, would accept the file.
  EXPECT_EQ(ReadLevelText(R"(<L tileset="t" music="m" width="1" height="1"><Foreground>1,</Foreground>)"
                          R"(<Background>1,</Background><MapThings/></L>)",
                          level),
            eLevelFileResult::kMissingItem);
}

TEST(LevelFile, SizesMustBeNumbersFromOneTo500) {
  // The values lie just outside the range, beyond 32 bits, or have no digits at all. An empty
  // attribute is there but unreadable, so it counts as a bad size and not as a missing item.
  for (const char* bad : {"0", "-3", "501", "abc", "99999999999", "", "-99999999999", "+"}) {
    // Each bad value is tried as the width and then as the height, with a valid 2 for the other,
    // so both have to be checked.
    for (bool asWidth : {true, false}) {
      const std::string size = std::string("\"") + bad + "\"";
      const std::string attributes = std::string(R"(tileset="t" background="b" music="m" )") +
                                     (asWidth ? "width=" + size + " height=\"2\"" : "width=\"2\" height=" + size);
      cLevelFile level;
      // The layers hold a single entry, which does not matter: the size is refused before any
      // cells are stored, as the empty foreground shows.
      EXPECT_EQ(ReadLevelText(Level(attributes, "1,", "1,", ""), level), eLevelFileResult::kBadSize)
          << (asWidth ? "width " : "height ") << bad;
      EXPECT_TRUE(level.foreground.empty());
    }
  }
  std::int32_t value = 0;
  EXPECT_TRUE(ParseLevelSize("500", value));
  EXPECT_EQ(value, 500);
  // Parsing skips leading blanks, takes an optional sign and stops at the first character that is
  // not a digit, so this gives 12. Text after the number is allowed; text in place of it is not.
  EXPECT_TRUE(ParseLevelSize("  +12cells", value));
  EXPECT_EQ(value, 12);
  EXPECT_TRUE(ParseLevelSize("1", value));
  EXPECT_EQ(value, 1);
}

// The largest size allowed, 250,000 cells per layer. The last entry differs from all the others:
// if reading stopped early, the rest would be filled with 256 and the last cell would not be 7.
TEST(LevelFile, AFullSizeLevelOf500By500Reads) {
  std::string layer;
  layer.reserve(500 * 500 * 4);
  for (int i = 0; i < 500 * 500; ++i) layer += i == 500 * 500 - 1 ? "7," : "256,";
  cLevelFile level;
  ASSERT_EQ(
      ReadLevelText(Level(R"(tileset="t" background="b" music="m" width="500" height="500")", layer, layer, ""), level),
      eLevelFileResult::kOk);
  ASSERT_EQ(level.backgroundLayer.size(), 250000u);
  EXPECT_EQ(level.backgroundLayer.back(), 7);
  EXPECT_EQ(level.foreground[249998], 256);
}

TEST(LevelFile, TextsNestedDeepInEmptyElementsReadWithoutRunningOutOfStack) {
  // 300,000 levels of elements around a layer and a colour (about 2 MB each): the text is what is innermost.
  const int depth = 300000;
  // Each level adds three characters in front and four behind, hence the 7 in the reservation.
  // Code that recursed once per level, while reading or while freeing the tree, could use up the
  // stack at this depth.
  auto nested = [depth](const std::string& text) {
    std::string s;
    s.reserve(static_cast<std::size_t>(depth) * 7 + text.size());
    for (int i = 0; i < depth; ++i) s += "<a>";
    s += text;
    for (int i = 0; i < depth; ++i) s += "</a>";
    return s;
  };
  cLevelFile level;
  ASSERT_EQ(ReadLevelText(Level(kSettings, nested("1,2,3,4,"), "2,2,2,2,",
                                "<Zave x=\"1\" y=\"2\"><Color>" + nested("FF00FF00") + "</Color></Zave>"),
                          level),
            eLevelFileResult::kOk);
  EXPECT_EQ(level.foreground, (std::vector<std::int32_t>{1, 2, 3, 4}));
  ASSERT_EQ(level.objects.size(), 1u);
  EXPECT_EQ(level.objects[0].colour, 0xFF00FF00u);
}

// read counts the entries that were accepted, while cells has count elements however short the
// text is. Cells without an entry repeat the last accepted number, or are 0 if there was none.
struct LayerCase {
  const char* text;
  std::size_t count;
  std::vector<std::int32_t> cells;
  std::size_t read;
};

TEST(TileText, EntriesMarkersAndShortLayers) {
  // An entry is a number, optional blanks and one marker character, and it counts only when the
  // marker is there. In "1 2 3 4" the 2 is the marker of 1 and the 4 that of 3, so two entries are
  // read and the cells are 1, 3, 3, 3. In "1,2,3,4" the 4 has no marker and is dropped, so the
  // last cell repeats 3. The first failed entry ends the reading; later good ones are not picked
  // up.
  const LayerCase cases[] = {
      {"1,2,3,4,", 4, {1, 2, 3, 4}, 4},
      {"1T2T3T4T", 4, {1, 2, 3, 4}, 4},         // any marker character
      {" 1 ;\n\t2 ;3;4;", 4, {1, 2, 3, 4}, 4},  // blanks around the number
      {"1 2 3 4", 4, {1, 3, 3, 3}, 2},          // blanks only: the next digit is taken as the marker
      {"1,1,1", 4, {1, 1, 1, 1}, 2},            // short, and the last entry has no marker
      {"1,2,3,", 4, {1, 2, 3, 3}, 3},           // short: the rest repeat the last number read
      {"1,2,3,4", 4, {1, 2, 3, 3}, 3},          // the end of the text is no marker
      {"1,1,1,1", 4, {1, 1, 1, 1}, 3},
      {"99999999999,", 2, {0, 0}, 0},         // outside 32 bits: a failed read
      {"5,99999999999,7,", 3, {5, 5, 5}, 1},  // and nothing after it is read
      {"2147483648,", 1, {0}, 0},
      {"-2147483648,2147483647,", 2, {-2147483648, 2147483647}, 2},
      {"+3,-4,", 2, {3, -4}, 2},
      {"1,,2,", 3, {1, 1, 1}, 1},  // a marker with no number before it
      {"-,", 1, {0}, 0},
      {"", 2, {0, 0}, 0},
      {"   \n ", 2, {0, 0}, 0},
      {"1,2,3,", 2, {1, 2}, 2},  // entries beyond the count are not read
      {"7", 1, {0}, 0},
  };
  for (const LayerCase& c : cases) {
    std::vector<std::int32_t> cells;
    EXPECT_EQ(ReadTileLayer(c.text, c.count, cells), c.read) << '"' << c.text << '"';
    EXPECT_EQ(cells, c.cells) << '"' << c.text << '"';
  }
}

// A string_view has no terminating zero, so the reader has to stop at the view's length and cannot
// rely on finding an end character.
TEST(TileText, NeverReadsPastTheTextItIsGiven) {
  // A view into a longer buffer: the characters after the view's end must not be taken as a marker.
  const std::string buffer = "1,2,3,4";
  // The view is "1,2,3". The 3 is followed by a comma in the buffer but not in the view, so it has
  // no marker, and the last two cells repeat 2.
  EXPECT_EQ(Layer(std::string_view(buffer).substr(0, 5), 4), (std::vector<std::int32_t>{1, 2, 2, 2}));
  EXPECT_EQ(Layer(std::string_view(buffer).substr(0, 1), 2), (std::vector<std::int32_t>{0, 0}));
}

// A faulty layer does not refuse the file, unlike a faulty size. The foreground has two accepted
// entries and repeats the 1; the background has none and becomes all zeros.
TEST(LevelFile, ShortAndOutOfRangeLayersInAFile) {
  cLevelFile level;
  ASSERT_EQ(ReadLevelText(Level(kSettings, "1,1,1", "99999999999,", ""), level), eLevelFileResult::kOk);
  EXPECT_EQ(level.foreground, (std::vector<std::int32_t>{1, 1, 1, 1}));
  EXPECT_EQ(level.backgroundLayer, (std::vector<std::int32_t>{0, 0, 0, 0}));
}

TEST(MapObjects, ObjectsLackingWhatTheirKindNeedsAreSkipped) {
  // Position has to come from attributes, and colour, length, direction and hint text from child
  // elements; neither form replaces the other. Names have to match exactly, so Colour does not
  // count as Color.
  const char* const skipped[] = {
      R"(<Zave x="1" y="2"/>)",
      R"(<Zave x="1" y="2"><Colour>FFFFFFFF</Colour></Zave>)",
      R"(<Powerup x="1" y="2"/>)",
      R"(<Conveyor x="1" y="2"><Direction>Left</Direction></Conveyor>)",
      R"(<Conveyor x="1" y="2"><Length>3</Length></Conveyor>)",
      R"(<Player x="1"/>)",
      R"(<Player y="1"/>)",
      R"(<BlackPen y="1"/>)",
      R"(<JumpHint x="1" y="2"/>)",
      R"(<Zave x="1" y="2" Color="FFFFFFFF"/>)",  // a field is a child element, not an attribute
      R"(<Spring x="1" y="2"/>)",
      R"(<zave x="1" y="2"><Color>FFFFFFFF</Color></zave>)",  // names are case-sensitive
      R"(<Player><x>1</x><y>2</y></Player>)",
  };
  for (const char* element : skipped) {
    EXPECT_TRUE(ObjectsOf(element).empty()) << element;
  }
  // Comments, processing instructions and text between elements are not objects either.
  const std::vector<cMapObjectDesc> o =
      ObjectsOf("text<!-- note --><?pi x?><Player x=\"3\" y=\"4\"/><![CDATA[more]]><Chalk x=\"5\" y=\"6\"/>");
  // Only the two known elements count, although text, a comment, an instruction and a CDATA
  // section stand around them.
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].kind, Kind::kPlayer);
  EXPECT_EQ(o[1].enemyKind, static_cast<std::int32_t>(kEnemyChalk));
}

// A field that is present but unreadable keeps its object, while a field that is absent drops it.
// So an empty Color gives 0, an empty HoverText gives an empty string, and "abc" as a position or
// length gives 0. That is more lenient than the level size, where "abc" is refused.
TEST(MapObjects, FieldsReadAsTheFormatSays) {
  const std::vector<cMapObjectDesc> o =
      ObjectsOf(R"(<Powerup x="  -7px" y="abc"><Color>ff00ff00</Color></Powerup>)"
                R"(<Powerup x="0" y="0"><Color>0xFF00FF00</Color></Powerup>)"
                R"(<Zave x="0" y="0"><Color></Color></Zave>)"
                R"(<Conveyor x="0" y="0"><Length>abc</Length><Direction>left</Direction></Conveyor>)"
                R"(<Conveyor x="0" y="0"><Length>-4</Length><Direction>Left</Direction></Conveyor>)"
                R"(<DrawHint x="1" y="2"><HoverText></HoverText></DrawHint>)");
  ASSERT_EQ(o.size(), 6u);
  // Blanks before the number and text after it are ignored, so "  -7px" reads as -7.
  EXPECT_EQ(o[0].x, -7);
  EXPECT_EQ(o[0].y, 0);
  EXPECT_EQ(o[0].colour, 0xFF00FF00u);
  EXPECT_EQ(o[1].colour, 0u);  // a prefix in the text reads as 0
  EXPECT_EQ(o[2].colour, 0u);
  EXPECT_EQ(o[3].length, 0);
  EXPECT_EQ(o[3].direction, 1);  // only exactly "Left" pushes left
  // A negative length is kept as it stands; reading does not limit it.
  EXPECT_EQ(o[4].length, -4);
  EXPECT_EQ(o[4].direction, 0);
  EXPECT_EQ(o[5].hoverText, "");
}

TEST(MapObjects, PositionsFarBeyondAnyLevelMakeNothing) {
  // Nothing computed from a kept position can overflow; such objects are skipped like ones without x or y.
  const std::vector<cMapObjectDesc> o = ObjectsOf(R"(<Player x="1000000" y="-1000000"/>)"
                                                  R"(<Player x="1000001" y="0"/>)"
                                                  R"(<Player x="0" y="-1000001"/>)"
                                                  R"(<Player x="2147483647" y="0"/>)"
                                                  R"(<BlackPen x="0" y="12333333333333333333333333333336"/>)"
                                                  R"(<Chalk x="-99999999999" y="0"/>)");
  // The limit is 1,000,000 in either direction, and the limit itself is still accepted, so only
  // the first player remains. Numbers that do not fit in 32 bits are dropped too and not cut down
  // to a value in range.
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0].x, 1000000);
  EXPECT_EQ(o[0].y, -1000000);
}

// A level makes at most kMaxMapObjects objects, the first in document order; the rest are skipped as
// unknown elements are. Unknown elements do not count, and the players are placed whatever comes before.
TEST(MapObjects, ObjectsPastTheBudgetAreSkippedButThePlayersArePlaced) {
  std::string things = R"(<Player x="1" y="2"/>)";
  // There are 100,000 pens, with an unknown element before every tenth. Each x is the loop number,
  // so the kept pens can be told apart below.
  for (int i = 0; i < 100000; ++i) {
    if (i % 10 == 0) things += "<Spring x=\"" + std::to_string(i) + "\" y=\"7\"/>";
    things += "<BlackPen x=\"" + std::to_string(i) + "\" y=\"9\"/>";
  }
  things += R"(<Player x="5" y="6"/><Zuzud x="7" y="8"/><Zave x="3" y="4"><Color>FFFFFF00</Color></Zave>)";
  const std::vector<cMapObjectDesc> o = ObjectsOf(things);
  // The three beyond the budget are the first player, the second player and the Zuzud. None of
  // them uses up a place, and the later two are kept although the budget is already full.
  ASSERT_EQ(o.size(), kMaxMapObjects + 3);
  EXPECT_EQ(o[0].kind, Kind::kPlayer);
  for (std::size_t i = 1; i <= kMaxMapObjects; ++i) {
    ASSERT_EQ(o[i].kind, Kind::kEnemy) << i;
    // The player at index 0 shifts the pens by one, so o[1] has x 0. If the unknown elements took
    // places, fewer pens would be kept and the total above would be too small.
    ASSERT_EQ(o[i].x, static_cast<std::int32_t>(i - 1)) << "the first pens are kept, in order";
  }
  EXPECT_EQ(o[kMaxMapObjects + 1].kind, Kind::kPlayer);
  EXPECT_EQ(o[kMaxMapObjects + 1].x, 5);
  EXPECT_EQ(o[kMaxMapObjects + 2].kind, Kind::kZuzud) << "and the Zave after them is skipped";
}

TEST(MapObjects, EveryNameMakesItsKind) {
  struct Named {
    const char* name;
    Kind kind;
    std::int32_t number;  // hint or enemy kind
  };
  // PowerupHint and HighJumpHint share the number 4, so the number alone does not give back the
  // element's name.
  const Named table[] = {
      {"BlankHint", Kind::kHint, 0},
      {"MovementHint", Kind::kHint, 1},
      {"JumpHint", Kind::kHint, 2},
      {"DrawHint", Kind::kHint, 3},
      {"PowerupHint", Kind::kHint, 4},
      {"HighJumpHint", Kind::kHint, 4},
      {"UHint", Kind::kHint, 5},
      {"DHint", Kind::kHint, 6},
      {"LHint", Kind::kHint, 7},
      {"RHint", Kind::kHint, 8},
      {"ULHint", Kind::kHint, 9},
      {"URHint", Kind::kHint, 10},
      {"DLHint", Kind::kHint, 11},
      {"DRHint", Kind::kHint, 12},
      {"BlackPen", Kind::kEnemy, kEnemyBlackPen},
      {"RedPen", Kind::kEnemy, kEnemyRedPen},
      {"TapeSpider", Kind::kEnemy, kEnemyTapeSpider},
      {"Chalk", Kind::kEnemy, kEnemyChalk},
      {"PaperPlane", Kind::kEnemy, kEnemyPaperPlane},
      {"Zuzud", Kind::kZuzud, 0},
  };
  for (const Named& n : table) {
    // Every element gets a HoverText because a hint without one is skipped; the enemies and Zuzud
    // simply do not use it.
    const std::string element =
        std::string("<") + n.name + " x=\"1\" y=\"2\"><HoverText>hi</HoverText></" + n.name + ">";
    const std::vector<cMapObjectDesc> o = ObjectsOf(element);
    ASSERT_EQ(o.size(), 1u) << n.name;
    EXPECT_EQ(o[0].kind, n.kind) << n.name;
    // Hints and enemies keep their numbers in separate fields, so the kind decides which one is
    // compared. For Zuzud this checks that enemyKind is 0.
    EXPECT_EQ(n.kind == Kind::kHint ? o[0].hintKind : o[0].enemyKind, n.number) << n.name;
    EXPECT_EQ(o[0].name, n.name);
  }
}

// A name is refused if it is empty, is exactly "." or "..", or contains a slash of either kind or
// a colon. Dots are fine elsewhere, even two in a row, so "..png" and "x..y.mp3" pass.
TEST(LevelFile, OnlyPlainFileNamesNameAssets) {
  for (const char* good : {"grass_tiles.png", "Desert1(new).xml", "a", "..png", "x..y.mp3"}) {
    EXPECT_TRUE(IsPlainFileName(good)) << good;
  }
  for (const char* bad : {"", ".", "..", "..\\saves\\file1.sav", "sub/x.png", "C:x.mp3", "\\x.png", "a\\b"}) {
    EXPECT_FALSE(IsPlainFileName(bad)) << bad;
  }
}

}  // namespace
