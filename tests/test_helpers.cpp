/*
 * Checks small value types and the platform helpers against worked inputs, with edge values such
 * as a zero vector, full alpha and numbers too big for their type. The generator keeps its state
 * between calls, so each random case seeds it first and then sees the same sequence on every run.
 * Some outputs start with other values, which lets a check tell a written result from an untouched
 * one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/base/value_types.h"
#include "platform/crt.h"

namespace {

TEST(ValueTypes, NormalizeChangesTheVectorAndHandlesZero) {
  cVector2 v(3.0f, 4.0f), out;
  v.Normalize(out);
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.y, 0.8f);
  EXPECT_FLOAT_EQ(out.x, 0.6f);
  // out2 starts at (5, 5), so the zeros must come from Normalize. Dividing by the zero length
  // would give NaN and fail both checks.
  cVector2 zero, out2(5, 5);
  zero.Normalize(out2);
  EXPECT_EQ(out2.x, 0.0f);
  EXPECT_EQ(out2.y, 0.0f);
}

TEST(ValueTypes, AddVectorTruncatesTowardZero) {
  cPoint p(10, 10), out;
  // Each component loses its fraction before the addition: -0.9 becomes 0 and x stays 10.
  // Truncating the sum 9.1 would give 9.
  p.AddVector(out, cVector2(-0.9f, 1.9f));
  EXPECT_EQ(out.x, 10);
  EXPECT_EQ(out.y, 11);
  p.AddVector(out, cVector2(-1.5f, -2.99f));
  EXPECT_EQ(out.x, 9);
  EXPECT_EQ(out.y, 8);
}

TEST(ValueTypes, UVRectClampsIntoTheTexture) {
  const cUVRect r(-0.25f, 1.5f, 0.5f, 0.75f);
  EXPECT_EQ(r, cUVRect(0.0f, 1.0f, 0.5f, 0.75f));
  EXPECT_FALSE(r == cUVRect(0.0f, 1.0f, 0.5f, 0.7f));
}

TEST(ValueTypes, ColourAddAlphaClampsAndKeepsRgb) {
  struct Case {
    std::uint32_t colour;
    int delta;
    std::uint32_t expected;
  };
  // Only alpha moves, held to 0 to 255: 0xF0 + 100 is 340 and ends at 0xFF.
  const Case cases[] = {
      {0x80123456u, -128, 0x00123456u},
      {0xF0ABCDEFu, 100, 0xFFABCDEFu},
      {0x10FFFFFFu, -20, 0x00FFFFFFu},
      {0x7F000000u, 1, 0x80000000u},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColourAddAlpha(c.colour, static_cast<std::int8_t>(c.delta)), c.expected) << std::hex << c.colour;
  }
}

TEST(Random, GeneratorIsFifteenBitAndReproducible) {
  plat::Srand(1);
  const int first = plat::Rand();
  // The well-known sequence of this generator from seed 1.
  EXPECT_EQ(first, 41);
  EXPECT_EQ(plat::Rand(), 18467);
  EXPECT_EQ(plat::Rand(), 6334);
  plat::Srand(12345);
  // Both trackers start at the opposite end, so the limits 0 and 32767 must really be drawn.
  int maxSeen = 0, minSeen = 32767;
  for (int i = 0; i < 200000; ++i) {
    const int r = plat::Rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
    maxSeen = std::max(maxSeen, r);
    minSeen = std::min(minSeen, r);
  }
  EXPECT_EQ(maxSeen, 32767);
  EXPECT_EQ(minSeen, 0);
}

TEST(Random, HelpersStayInTheirRanges) {
  plat::Srand(7);
  std::set<std::uint32_t> seen;
  bool sawOne = false;
  for (int i = 0; i < 100000; ++i) {
    // The first argument is the number of values, the second the lowest one: (3, 0) gives 0 to 2.
    seen.insert(RandomInt(3, 0));
    const std::uint32_t big = RandomInt(300, 100);
    ASSERT_GE(big, 100u);
    ASSERT_LE(big, 399u);
    const float f = RandomFloat();
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
    sawOne = sawOne || f == 1.0f;
    ASSERT_EQ(RandomColour() >> 24, 0xFFu);
  }
  EXPECT_EQ(seen, (std::set<std::uint32_t>{0, 1, 2}));
  EXPECT_TRUE(sawOne);
}

TEST(Crt, FormatIntoNeverWritesPastTheBuffer) {
  char buffer[16];
  std::memset(buffer, 'Z', sizeof buffer);
  // Eight bytes hold seven characters and the terminator. The result counts the characters kept,
  // unlike snprintf, which would report 13.
  const int n = plat::FormatInto(buffer, 8, "Score: %d", 123456);
  EXPECT_STREQ(buffer, "Score: ");
  EXPECT_EQ(n, 7);
  for (int i = 8; i < 16; ++i) EXPECT_EQ(buffer[i], 'Z');
  EXPECT_EQ(plat::FormatInto(buffer, sizeof buffer, "%d-%d", 1, 2), 3);
  EXPECT_STREQ(buffer, "1-2");
}

TEST(Crt, DecimalAndColourParsing) {
  struct Dec {
    const char* text;
    std::int32_t value;
  };
  const Dec decimals[] = {{"  42", 42},
                          {"-17abc", -17},
                          {"+8", 8},
                          {"abc", 0},
                          {"", 0},
                          {"99999999999", 2147483647},
                          {"-99999999999", -2147483647 - 1}};
  for (const Dec& d : decimals) EXPECT_EQ(plat::ParseDecimal(d.text), d.value) << d.text;

  struct Hex {
    const char* text;
    std::uint32_t value;
  };
  // Parsing stops at the first character that is no hex digit, so "0xFF" yields just its leading
  // 0. Too many digits saturate.
  const Hex colours[] = {{"FF00FF00", 0xFF00FF00u},
                         {"ff0000ff", 0xFF0000FFu},
                         {"0xFF", 0u},
                         {"-FF", 0u},
                         {"FFFFFFFFFF", 0xFFFFFFFFu},
                         {"12zz", 0x12u}};
  for (const Hex& h : colours) EXPECT_EQ(plat::ParseColourHex(h.text), h.value) << h.text;
}

TEST(Crt, TileTextScannerReadsEntriesAndStopsAtTheEnd) {
  plat::TileTextScanner scanner(" 12, -3 ,7;\n 256,  9");
  int v = 0;
  const int expected[] = {12, -3, 7, 256};
  for (int e : expected) {
    ASSERT_TRUE(scanner.Next(v));
    EXPECT_EQ(v, e);
  }
  // A failed Next must leave its output alone, which the preset 5 shows.
  v = 5;
  EXPECT_FALSE(scanner.Next(v));  // "9" has no marker after it
  EXPECT_EQ(v, 5);
}

TEST(Crt, LowerAsciiOnlyTouchesAscii) {
  EXPECT_EQ(plat::LowerAscii("ASSETS\\Textures\\HUD.png"), "assets\\textures\\hud.png");
  EXPECT_EQ(plat::LowerAscii("\xC4X"), "\xC4x");
}

}  // namespace
