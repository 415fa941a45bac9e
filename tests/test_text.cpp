// Fonts and text: registration and ids, the DrawText-style layout, and what text puts into the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/font_manager.h"
#include "platform/fonts/text_layout.h"
#include "platform/fonts/ttf_font.h"
#include "platform/fonts/ttf_font_system.h"
#include "platform/headless/headless_platform.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using plat::Rect;
using plat::TextLine;

// Checks text from three sides: line breaking and placing as plain arithmetic, font files opened
// at given heights, and the font manager drawing into frames of a headless platform. The layout
// tests use a made-up font with fixed widths, so expected positions can be worked out by hand. The
// later tests copy system fonts under the game's file names, load them through the manager and use
// the returned id to lay out or draw. Frame renders one picture, and BoxOf finds the bounds of its
// ink, which the tests compare with the layout or the rectangle.
const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

// Every character 10 pixels wide, lines 20 high: widths can be worked out by hand.
class FixedFont : public plat::IFont {
 public:
  int CellHeight() const override { return 20; }
  // Width goes by bytes, blanks included: "one two" has 7 and measures 70.
  int MeasureLine(const std::string& line) override { return static_cast<int>(line.size()) * 10; }
};

// Keeps only the strings, so that a broken text can be compared with a plain list without its
// positions and widths.
std::vector<std::string> Texts(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const TextLine& line : lines) out.push_back(line.text);
  return out;
}

TEST(TextLayout, BreaksLinesLikeDrawText) {
  struct Case {
    const char* text;
    bool wordBreak;
    int width;
    std::vector<std::string> lines;
  };
  // A blank after a word may be dropped or kept: it goes where the text wraps by itself, and stays
  // next to a written line break. In the last row the width is 0 and no word fits, yet each still
  // gets a line of its own, so breaking always moves forward.
  const Case cases[] = {
      {"\n\n\nPAUSE", true, 800, {"", "", "", "PAUSE"}},
      {"one two three", true, 75, {"one two", "three"}},      // "one two" is 70 wide, "one two three" 130
      {"one   two", true, 40, {"one", "two"}},                // blanks at a soft break are dropped
      {"\n  Stand still", true, 800, {"", "  Stand still"}},  // blanks after a line break stay
      {"NEW \nGAME", true, 800, {"NEW ", "GAME"}},            // trailing blanks stay
      {"abcdefghijkl mn", true, 50, {"abcdefghijkl", "mn"}},  // an over-long word is not split
      {"one two three", false, 30, {"one two three"}},        // no wrapping without the flag
      {"end\n", true, 800, {"end", ""}},
      {"a b", true, 0, {"a", "b"}},
  };
  FixedFont font;
  for (const Case& c : cases) {
    std::vector<TextLine> lines;
    plat::fonts::BreakLines(font, c.text, c.wordBreak, c.width, lines);
    EXPECT_EQ(Texts(lines), c.lines) << c.text;
  }
}

TEST(TextLayout, PlacesLinesByAlignmentAndCellHeight) {
  FixedFont font;
  std::vector<TextLine> lines;
  plat::fonts::BreakLines(font, "\nab\nSELECT \nodd", true, 800, lines);
  // PlaceLines is given no font, so it works from the widths BreakLines stored and must run after
  // it. It can be called again on the same lines, as below, because it sets their positions anew.
  plat::fonts::PlaceLines(Rect{100, 50, 301, 600}, plat::kTextCenter, font.CellHeight(), lines);
  ASSERT_EQ(lines.size(), 4u);
  // Lines step down from the top edge by the cell height: 50 + 1 * 20 = 70, and 50 + 3 * 20 = 110
  // for the last one.
  EXPECT_EQ(lines[1].y, 70);
  EXPECT_EQ(lines[3].y, 110);
  // The rectangle is 201 wide, an odd number on purpose for the rounding: (201 - 20) / 2 is 90 in
  // whole numbers, so "ab" starts at 190.
  EXPECT_EQ(lines[1].x, 100 + (201 - 20) / 2);
  EXPECT_EQ(lines[2].width, 70);  // the trailing blank counts
  EXPECT_EQ(lines[2].x, 100 + (201 - 70) / 2);

  plat::fonts::PlaceLines(Rect{100, 50, 300, 600}, plat::kTextRight, font.CellHeight(), lines);
  // "SELECT " is 7 characters or 70 pixels, and 300 - 70 = 230.
  EXPECT_EQ(lines[2].x, 230);
  EXPECT_EQ(lines[2].x + lines[2].width, 300);
  plat::fonts::PlaceLines(Rect{100, 50, 110, 600}, plat::kTextCenter, font.CellHeight(), lines);
  EXPECT_EQ(lines[2].x, 100 - 30);  // wider than the rectangle: overflows both sides evenly
  // The vertical flags have no effect.
  plat::fonts::PlaceLines(Rect{0, 50, 800, 600}, plat::kTextCenter | plat::kTextBottom, font.CellHeight(), lines);
  EXPECT_EQ(lines[0].y, 50);
}

TEST(FontFaces, FaceIsTheFileNameLessFourCharactersBounded) {
  using plat::fonts::TtfFontSystem;
  // The folder is cut off at the backslash and the last four characters are dropped without
  // checking what they are.
  EXPECT_EQ(TtfFontSystem::FaceOfFile("assets\\fonts\\Seriffic Grunge.ttf"), "Seriffic Grunge");
  EXPECT_EQ(TtfFontSystem::FaceOfFile("assets\\fonts\\Galapogos BRK.ttf"), "Galapogos BRK");
  // With fewer than four characters, or exactly four, nothing remains and the face is empty rather
  // than an error.
  EXPECT_EQ(TtfFontSystem::FaceOfFile("assets\\fonts\\abc"), "");
  EXPECT_EQ(TtfFontSystem::FaceOfFile("assets\\fonts\\.ttf"), "");
  // 40 characters remain after the extension is dropped, and the face is cut to 31 of them.
  EXPECT_EQ(TtfFontSystem::FaceOfFile(std::string(40, 'x') + ".ttf"), std::string(31, 'x'));
}

TEST(FontHeights, CellHeightIsFittedAndOutOfRangeHeightsAreClamped) {
  ASSERT_TRUE(fs::exists(kSans));
  for (int height : {15, 20, 27, 34, 48}) {
    std::unique_ptr<plat::fonts::TtfFont> font(plat::fonts::TtfFont::Open(kSans, height, 400, false));
    ASSERT_TRUE(font);
    // A positive height asks for the whole cell, so the point size has to be fitted until the cell
    // matches exactly.
    EXPECT_EQ(font->CellHeight(), height);
    std::unique_ptr<plat::fonts::TtfFont> larger(plat::fonts::TtfFont::Open(kSans, height + 3, 400, false));
    EXPECT_GT(larger->PointSize(), font->PointSize());
  }
  struct Case {
    int height;
    // The exact cell height expected, or -1 where only the allowed range is checked.
    int cell;
  };
  // Zero picks the default height and a huge one stops at the maximum. The last value is the
  // smallest int, written as a subtraction because 2147483648 does not fit an int; it has no
  // positive counterpart, so simply negating it would overflow.
  for (const Case& c : {Case{0, plat::kDefaultFontCellHeight}, Case{-5000, -1}, Case{1000000, plat::kMaxFontCellHeight},
                        Case{-2147483647 - 1, -1}}) {
    std::unique_ptr<plat::fonts::TtfFont> font(plat::fonts::TtfFont::Open(kSans, c.height, 700, false));
    ASSERT_TRUE(font) << c.height;
    if (c.cell > 0) {
      EXPECT_EQ(font->CellHeight(), c.cell) << c.height;
    }
    EXPECT_GE(font->CellHeight(), plat::kMinFontCellHeight);
    EXPECT_LE(font->CellHeight(), plat::kMaxFontCellHeight);
    EXPECT_GT(font->MeasureLine("W"), 0);
  }
  // A negative height is the em size.
  std::unique_ptr<plat::fonts::TtfFont> em(plat::fonts::TtfFont::Open(kSans, -20, 400, false));
  EXPECT_EQ(em->PointSize(), 20);
  // The cell also holds the room above and below the letters, so here it is taller than the em
  // size.
  EXPECT_GT(em->CellHeight(), 20);
}

// A headless platform over a temporary asset folder holding two game fonts made from system files.
class TextTest : public ::testing::Test {
 protected:
  // Sans stands in for the title face and serif for the body face, so the manager finds files
  // under the names it is asked for. The manager is not handed the platform, yet its loads show up
  // in the platform's font system, so the platform has to exist first.
  void SetUp() override {
    root_ = MakeTempDir();
    fs::create_directories(root_ + "/assets/fonts");
    fs::copy_file(kSans, root_ + "/assets/fonts/Gadzoox.ttf");
    fs::copy_file(kSerif, root_ + "/assets/fonts/Seriffic Grunge.ttf");
    platform_ = std::make_unique<plat::HeadlessPlatform>(root_);
    fonts_ = std::make_unique<cFontManager>(nullptr);
  }
  void TearDown() override {
    // The manager is released while the platform it loaded its fonts through still exists.
    fonts_.reset();
    platform_.reset();
    RemoveTree(root_);
  }

  // The cast is unchecked and relies on the headless platform using the TtfFontSystem.
  plat::fonts::TtfFontSystem& System() { return static_cast<plat::fonts::TtfFontSystem&>(*platform_->fonts); }
  plat::IGraphicsDevice& Device() { return *platform_->graphics; }

  // One frame cleared to the background, with draw() in its scene, read back.
  std::vector<std::uint32_t> Frame(const std::function<void()>& draw, std::uint32_t background = 0xFFFFFFFFu) {
    // The clear comes before the scene and draw() must run inside it. The frame is read back once
    // it has been presented.
    Device().Clear(background);
    Device().BeginScene();
    draw();
    Device().EndScene();
    Device().Present();
    std::vector<std::uint32_t> pixels;
    Device().ReadBack(pixels);
    return pixels;
  }

  std::string root_;
  std::unique_ptr<plat::HeadlessPlatform> platform_;
  std::unique_ptr<cFontManager> fonts_;
};

struct Box {
  // The starting values lie beyond any frame position, so the first matching pixel sets all four
  // sides through min and max. As the sides are inclusive, a single pixel has left equal to right,
  // and a width is right - left + 1.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive; right < 0 when empty
  bool Empty() const { return right < 0; }
};

// Expects a full frame of pixels in row order. If nothing matches, the box keeps its starting
// values and reports Empty.
Box BoxOf(const std::vector<std::uint32_t>& pixels, const std::function<bool(std::uint32_t)>& match) {
  Box box;
  for (int y = 0; y < plat::kFrameHeight; ++y) {
    for (int x = 0; x < plat::kFrameWidth; ++x) {
      if (!match(pixels[static_cast<std::size_t>(y) * plat::kFrameWidth + x])) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

// Alpha is ignored, and the faintest smoothed edge pixel already counts as ink.
bool NotWhite(std::uint32_t p) { return (p & 0xFFFFFFu) != 0xFFFFFFu; }
// The tests use this as brightness: black text on white gives greys, in which the three channels
// are equal.
int Red(std::uint32_t p) { return (p >> 16) & 0xFF; }

TEST_F(TextTest, FontIdsAreRegistrationNumbersAndFilesStandOncePerLoad) {
  // Font 0 is there before anything is loaded, so loaded fonts count from 1.
  EXPECT_EQ(fonts_->GetFontCount(), 1u);
  ASSERT_NE(fonts_->GetFont(0), nullptr);
  EXPECT_EQ(fonts_->LoadFont("Seriffic Grunge.ttf", false, 32, 0, 0), 1u);
  // The same file at another height becomes a new font with its own id, and it is listed and
  // registered a second time.
  EXPECT_EQ(fonts_->LoadFont("Seriffic Grunge.ttf", false, 27, 0, 0), 2u);
  EXPECT_EQ(fonts_->LoadFont("Gadzoox.ttf", false, 34, 1, 0), 3u);
  // Loaded with the second argument true, "Arial" takes an id but adds nothing to the file list
  // checked below.
  EXPECT_EQ(fonts_->LoadFont("Arial", true, 15, 0, 0), 4u);
  const std::vector<std::string> expected = {"assets\\fonts\\Seriffic Grunge.ttf", "assets\\fonts\\Seriffic Grunge.ttf",
                                             "assets\\fonts\\Gadzoox.ttf"};
  EXPECT_EQ(fonts_->GetFontFiles(), expected);
  EXPECT_EQ(System().RegistrationCount("Seriffic Grunge"), 2);
  EXPECT_NE(fonts_->GetFont(1), fonts_->GetFont(2));
  EXPECT_EQ(fonts_->GetFont(2)->CellHeight(), 27);

  fonts_->UnloadAll();
  // Font 0 survives the clear, which is what makes the fallback for old ids possible.
  EXPECT_EQ(fonts_->GetFontCount(), 1u);
  EXPECT_TRUE(fonts_->GetFontFiles().empty());
  EXPECT_EQ(System().RegistrationCount("Seriffic Grunge"), 0);
  EXPECT_EQ(fonts_->GetFont(3), fonts_->GetFont(0));  // an id kept across the clear draws with font 0
  EXPECT_EQ(fonts_->LoadFont("Gadzoox.ttf", false, 20, 0, 0), 1u);
}

TEST_F(TextTest, MissingFaceFallsBackAtTheRequestedHeight) {
  // "Galapogos BRK.ttf" is not in the folder: the font is still made, by substitution, at 48 pixels.
  const std::uint32_t id = fonts_->LoadFont("Galapogos BRK.ttf", false, 48, 0, 0);
  EXPECT_EQ(id, 1u);
  EXPECT_EQ(fonts_->GetFont(id)->CellHeight(), 48);
  // The path is listed although the file is absent, so this list does not tell whether a face
  // could be registered; the registration count does.
  EXPECT_EQ(fonts_->GetFontFiles().size(), 1u);
  EXPECT_EQ(System().RegistrationCount("Galapogos BRK"), 0);
  // A name too short to have an extension is registered by path but gives no face; it still draws.
  EXPECT_EQ(fonts_->LoadFont("ab", false, 20, 0, 0), 2u);
  EXPECT_EQ(fonts_->GetFont(2)->CellHeight(), 20);
  EXPECT_EQ(fonts_->GetFont(0)->CellHeight(), 15);
}

TEST_F(TextTest, CentredLabelAndLeadingLineBreaks) {
  const std::uint32_t id = fonts_->LoadFont("Gadzoox.ttf", false, 34, 1, 0);
  const Rect screen{0, 20, 800, 600};
  std::vector<TextLine> lines;
  fonts_->Layout(id, "\n\n\nPAUSE", screen, cFontManager::kCenter, lines);
  ASSERT_EQ(lines.size(), 4u);
  // Three empty lines of 34 pixels lie above the word: 20 + 102 = 122.
  EXPECT_EQ(lines[3].y, 20 + 3 * 34);
  // Whole-number halving can lose a pixel, hence the tolerance of 1.
  EXPECT_LE(std::abs((lines[3].x + lines[3].width / 2) - 400), 1);

  const auto pixels =
      Frame([&] { fonts_->DrawTextInRect(id, "\n\n\nPAUSE", &screen, 0xFF000000u, cFontManager::kCenter); });
  const Box ink = BoxOf(pixels, NotWhite);
  ASSERT_FALSE(ink.Empty());
  // The ink must stay within the cell of the fourth line, rows 122 to 156, and within the width
  // the layout measured. The centre may be 3 off because letters have unequal blank margins at
  // their sides.
  EXPECT_GE(ink.top, 20 + 3 * 34);
  EXPECT_LT(ink.bottom, 20 + 4 * 34 + 1);
  EXPECT_LE(std::abs((ink.left + ink.right) / 2 - 400), 3);
  EXPECT_GE(ink.left, lines[3].x);
  EXPECT_LE(ink.right, lines[3].x + lines[3].width);

  // Format 5 (centre, vertical centre) of a button label: centred across, at the top of the button.
  const Rect button{300, 200, 500, 250};
  const auto label = Frame([&] {
    fonts_->DrawTextInRect(id, "Play", &button, 0xFF000000u, cFontManager::kCenter | cFontManager::kVCenter);
  });
  const Box labelInk = BoxOf(label, NotWhite);
  EXPECT_LE(std::abs((labelInk.left + labelInk.right) / 2 - 400), 3);
  EXPECT_GE(labelInk.top, 200);
  // The vertical flag changes nothing, so the ink starts near the top edge at 200. The 12 pixels
  // leave room for the blank part of the cell above the capitals.
  EXPECT_LT(labelInk.top, 212);
}

TEST_F(TextTest, RightAlignmentCountsTrailingBlanks) {
  const std::uint32_t id = fonts_->LoadFont("Seriffic Grunge.ttf", false, 27, 0, 0);
  const Rect rect{0, 100, 420, 550};
  std::vector<TextLine> lines;
  fonts_->Layout(id, "Programming \nArt", rect, cFontManager::kRight, lines);
  ASSERT_EQ(lines.size(), 2u);
  // Both lines end at the right edge by their measured width, so the visible end of "Programming"
  // stands one blank to the left of it.
  EXPECT_EQ(lines[0].x + lines[0].width, 420);
  EXPECT_EQ(lines[1].x + lines[1].width, 420);
  std::vector<TextLine> bare;
  fonts_->Layout(id, "Programming", rect, cFontManager::kRight, bare);
  EXPECT_GT(bare[0].x, lines[0].x);  // the blank moves the line left

  const auto pixels = Frame([&] { fonts_->DrawTextInRect(id, "Art", &rect, 0xFF000000u, cFontManager::kRight); });
  const Box ink = BoxOf(pixels, NotWhite);
  // The right edge is exclusive: column 419 is the last inside 420. The lower bound leaves a few
  // pixels for the letter's own margin.
  EXPECT_LE(ink.right, 419);
  EXPECT_GE(ink.right, 414);
}

TEST_F(TextTest, ShadowIsDrawnFourPixelsRightAndDownFirst) {
  const std::uint32_t id = fonts_->LoadFont("Gadzoox.ttf", false, 34, 1, 0);
  const Rect rect{0, 0, 800, 600};
  const auto plain = Frame([&] { fonts_->DrawTextInRect(id, "\nOptions", &rect, 0xFF0000FFu, cFontManager::kCenter); });
  // The shadow alone (the text itself at alpha 0) is the plain text moved by (4, 4), pixel for pixel.
  const auto shadowOnly = Frame(
      [&] { fonts_->DrawTextInRectShadow(id, "\nOptions", &rect, 0x00FF0000u, 0xFF0000FFu, cFontManager::kCenter); });
  ASSERT_FALSE(BoxOf(plain, NotWhite).Empty());
  // The loops stop 4 short of the frame's edges so that the shifted position still lies in the
  // frame.
  for (int y = 0; y < plat::kFrameHeight - 4; ++y) {
    for (int x = 0; x < plat::kFrameWidth - 4; ++x) {
      ASSERT_EQ(shadowOnly[(y + 4) * plat::kFrameWidth + x + 4], plain[y * plat::kFrameWidth + x]) << x << "," << y;
    }
  }
  // Both drawn: the text lies over its shadow, so every solid text pixel is the text's colour.
  const auto red = Frame([&] { fonts_->DrawTextInRect(id, "\nOptions", &rect, 0xFFFF0000u, cFontManager::kCenter); });
  const auto both = Frame(
      [&] { fonts_->DrawTextInRectShadow(id, "\nOptions", &rect, 0xFFFF0000u, 0xFF0000FFu, cFontManager::kCenter); });
  int solid = 0;
  for (std::size_t i = 0; i < red.size(); ++i) {
    // Only pixels the text covers fully are compared. On smoothed edges the shadow shows through
    // and the colours rightly differ.
    if (red[i] == 0xFFFF0000u) {
      ++solid;
      EXPECT_EQ(both[i], 0xFFFF0000u);
    }
  }
  // Guards against an empty comparison: without solid pixels the loop above would pass having
  // checked nothing.
  EXPECT_GT(solid, 100);
}

TEST_F(TextTest, ColourAlphaWeighsTheBlendAndZeroDrawsNothing) {
  const std::uint32_t id = fonts_->LoadFont("Gadzoox.ttf", false, 48, 1, 0);
  const Rect rect{0, 0, 800, 600};
  // A grey background is used because a wrongly drawn white "x" would not show on white.
  const auto none = Frame(
      [&] {
        fonts_->DrawTextInRectShadow(id, "Matches Won", &rect, 0x00000000u, 0x00CC6633u, cFontManager::kCenter);
        fonts_->DrawText(id, "x", 48, 9, 0x00FFFFFFu);
      },
      0xFF808080u);
  for (std::uint32_t p : none) ASSERT_EQ(p, 0xFF808080u);

  const auto opaque = Frame([&] { fonts_->DrawTextInRect(id, "Matches Won", &rect, 0xFF000000u, 0); });
  const auto half = Frame([&] { fonts_->DrawTextInRect(id, "Matches Won", &rect, 0x80000000u, 0); });
  int darkest = 255;
  for (std::size_t i = 0; i < opaque.size(); ++i) {
    if (opaque[i] == 0xFF000000u) {
      // Alpha 0x80 is 128 of 255, so black over white leaves 255 - 128 = 127, give or take 1 for
      // rounding.
      EXPECT_NEAR(Red(half[i]), 127, 1);
    }
    darkest = std::min(darkest, Red(half[i]));
  }
  // No pixel may be blended twice: a second pass of the same black would bring 127 down to about
  // 63.
  EXPECT_GE(darkest, 126);
  // An empty text draws nothing.
  const auto empty = Frame([&] { fonts_->DrawTextInRect(id, "", &rect, 0xFF000000u, 0); });
  EXPECT_TRUE(BoxOf(empty, NotWhite).Empty());
}

TEST_F(TextTest, RectanglesClipAndDrawTextDoesNot) {
  const std::uint32_t id = fonts_->LoadFont("Seriffic Grunge.ttf", false, 48, 0, 0);
  // The power-up seconds: a 48-pixel font in a 40-pixel rectangle.
  const Rect seconds{300, 200, 392, 240};
  const Box clipped =
      BoxOf(Frame([&] { fonts_->DrawTextInRect(id, "Og", &seconds, 0xFF000000u, cFontManager::kCenter); }), NotWhite);
  ASSERT_FALSE(clipped.Empty());
  // The rectangle ends before row 240, so the tail of the "g" is cut off. The taller rectangle
  // below shows that the same text does reach further, which means the rectangle did the cutting.
  EXPECT_LE(clipped.bottom, 239);
  const Rect open{300, 200, 392, 600};
  const Box whole =
      BoxOf(Frame([&] { fonts_->DrawTextInRect(id, "Og", &open, 0xFF000000u, cFontManager::kCenter); }), NotWhite);
  EXPECT_GT(whole.bottom, 239);

  // DrawText places the top-left corner at the point and is not clipped by its empty rectangle.
  const Box point = BoxOf(Frame([&] { fonts_->DrawText(id, "Og", 700, 560, 0xFF000000u); }), NotWhite);
  EXPECT_GE(point.left, 700);
  EXPECT_LT(point.left, 706);
  EXPECT_GE(point.top, 560);
  // A 48-pixel cell placed at 560 would end at 608, but the frame has 600 rows.
  EXPECT_EQ(point.bottom, 599);  // runs on to the frame's edge
}

TEST_F(TextTest, UnloadedIdDrawsWithFontZero) {
  const Rect rect{10, 10, 400, 100};
  const auto zero = Frame([&] { fonts_->DrawTextInRect(0, "Time: 41", &rect, 0xFF000000u, 0); });
  // Id 7 was never loaded, and the two frames must match pixel for pixel.
  const auto absent = Frame([&] { fonts_->DrawTextInRect(7, "Time: 41", &rect, 0xFF000000u, 0); });
  EXPECT_EQ(zero, absent);
  const Box ink = BoxOf(zero, NotWhite);
  // Font 0 has a cell 15 pixels high, so one line of ink cannot be taller; the 1 is added because
  // both rows are inclusive.
  EXPECT_LE(ink.bottom - ink.top + 1, 15);
}

}  // namespace
