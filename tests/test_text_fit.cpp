// Every fixed text of the screens, the HUD and the hint boards, laid out by the game's own text layout in
// the built fonts at its height and weight, keeps its own lines (no word wraps) and has all its ink
// inside the rectangle it is drawn in, so nothing is cut off.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/font_manager.h"
#include "platform/fonts/ttf_font.h"
#include "platform/fonts/ttf_font_system.h"
#include "platform/headless/headless_platform.h"
#include "support/headless_game.h"

namespace {

using plat::Rect;
using plat::TextLine;

const char* const kTitle = "Gadzoox.ttf";
const char* const kBody = "Seriffic Grunge.ttf";
const char* const kScript = "Galapogos BRK.ttf";

constexpr std::uint32_t kLeft = cFontManager::kLeft;
constexpr std::uint32_t kCenter = cFontManager::kCenter;
constexpr std::uint32_t kRight = cFontManager::kRight;
constexpr std::uint32_t kLabel = cFontManager::kCenter | cFontManager::kVCenter;  // button labels
constexpr std::uint32_t kBottom = cFontManager::kCenter | cFontManager::kBottom;

constexpr Rect kWideButton{0, 0, 150, 50};
constexpr Rect kSmallButton{0, 0, 50, 50};
constexpr Rect kScreen{0, 0, 800, 600};
constexpr Rect kHintText{0, 0, 100, 110};

struct FitCase {
  const char* text;
  const char* font;
  int height;
  bool bold;
  Rect rect;
  std::uint32_t format;
  int hang = 0;  // pixels the last line's ink may pass the rectangle's bottom
};

// Numbers at their widest: score 99999, 99 lives, 999 seconds, two-digit counts.
const FitCase kCases[] = {
    // Button labels in the label font.
    {"New Game", kBody, 27, false, kWideButton, kLabel},
    {"Multiplayer", kBody, 27, false, kWideButton, kLabel},
    {"Options", kBody, 27, false, kWideButton, kLabel},
    {"Credits", kBody, 27, false, kWideButton, kLabel},
    {"Resume", kBody, 27, false, kWideButton, kLabel},
    {"Main Menu", kBody, 27, false, kWideButton, kLabel},
    {"Restart", kBody, 27, false, kWideButton, kLabel},
    {"Exit Tutorial", kBody, 27, false, kWideButton, kLabel},
    {"Exit Level", kBody, 27, false, kWideButton, kLabel},
    {"Single", kBody, 27, false, kWideButton, kLabel},
    {"Go Back", kBody, 27, false, kWideButton, kLabel},
    {"Continue", kBody, 27, false, kWideButton, kLabel},
    {"TUTORIAL", kBody, 27, false, kWideButton, kLabel},
    {"GO!", kBody, 27, false, kWideButton, kLabel},
    {"Quick Play", kBody, 27, false, kWideButton, kLabel},
    {"Custom Play", kBody, 27, false, kWideButton, kLabel},
    {"Level Select", kBody, 27, false, kWideButton, kLabel},
    {"Pick Crayon", kBody, 27, false, kWideButton, kLabel},
    {"Play!", kBody, 27, false, kWideButton, kLabel},
    {"Quit", kBody, 27, false, kSmallButton, kLabel},
    {"OFF", kBody, 27, false, kSmallButton, kLabel},
    {"ON", kBody, 27, false, kSmallButton, kLabel},
    {"-", kBody, 27, false, kSmallButton, kLabel},
    {"+", kBody, 27, false, kSmallButton, kLabel},
    {"<", kBody, 27, false, kSmallButton, kLabel},
    {">", kBody, 27, false, kSmallButton, kLabel},

    // The HUD strip; "x" and the lives are drawn unclipped and must end where the next item starts.
    {"x", kBody, 27, false, Rect{48, 9, 64, 50}, kLeft},
    {"99", kBody, 27, false, Rect{64, 9, 110, 50}, kLeft},
    {"Time: 999", kBody, 27, false, Rect{110, 7, 240, 50}, kLeft},
    {"Score: 99999", kBody, 27, false, Rect{240, 7, 390, 50}, kLeft},
    {"Bebos: 99/99", kBody, 27, false, Rect{400, 7, 550, 50}, kLeft},
    // Over the play field: versus texts, power-up seconds (in the bonus levels that id is the title face).
    {"Time: 99", kBody, 27, false, kScreen, kCenter},
    {"Matches Won", kTitle, 20, false, Rect{0, 40, 800, 600}, kCenter},
    {"Player 1:  99", kBody, 32, false, Rect{200, 80, 400, 180}, kCenter},
    {"Player 2:  99", kBody, 32, false, Rect{400, 80, 600, 180}, kCenter},
    {"30", kBody, 48, false, Rect{0, 0, 92, 40}, kCenter},
    {"30", kTitle, 34, true, Rect{0, 0, 92, 40}, kCenter},
    // Two 32-pixel lines need 64 pixels and the box is 60 high: the last line's descenders may hang out.
    {"Your crayon meter is empty.\n  Stand still to recharge it.", kBody, 32, false, Rect{0, 0, 340, 60}, kCenter, 4},
    {"\n\n\nPAUSE", kTitle, 34, true, Rect{0, 20, 800, 600}, kCenter},
    {"Level: 9 - 9", kBody, 27, false, Rect{300, 160, 500, 210}, kCenter},

    // Hint boards.
    {"LEVEL: \n9-9", kBody, 24, false, kHintText, kCenter},
    {"NEW \nGAME", kBody, 24, false, kHintText, kCenter},
    {"\nCONTINUE", kBody, 24, false, kHintText, kCenter},
    {"\nOPTIONS", kBody, 24, false, kHintText, kCenter},
    {"TUTORIAL", kBody, 24, false, kHintText, kCenter},
    {"SELECT \nA FILE", kBody, 24, false, kHintText, kCenter},
    {"SELECT \nA LEVEL", kBody, 24, false, kHintText, kCenter},

    // Screen titles and the lose line.
    {"\nOptions", kTitle, 34, true, kScreen, kCenter},
    {"\nCredits", kTitle, 34, true, kScreen, kCenter},
    {"\n\nMULTIPLAYER", kTitle, 34, true, kScreen, kCenter},
    {"\n\nMATCH SETTINGS", kTitle, 34, true, kScreen, kCenter},
    {"\n\nSELECT A LEVEL", kTitle, 34, true, kScreen, kCenter},
    {"\n\nSELECT A CRAYON", kTitle, 34, true, kScreen, kCenter},
    {"\n\n\nYou\nLOSE", kTitle, 34, true, kScreen, kCenter},

    // Options.
    {"AUDIO :", kBody, 27, false, Rect{200, 100, 400, 200}, kCenter},
    {"CONTROLS :", kBody, 27, false, Rect{400, 100, 800, 200}, kCenter},
    {"Music Volume\n\nSound Effects:\nOFF/ON", kBody, 27, false, Rect{0, 163, 175, 400}, kCenter},
    {"OFF", kBody, 38, false, Rect{260, 210, 320, 240}, kCenter},
    {"ON", kBody, 38, false, Rect{260, 210, 320, 240}, kCenter},
    {"10", kBody, 38, false, Rect{270, 160, 310, 190}, kCenter},

    // Credits (the names are free text and left out).
    {"Executive Producer: \nProducer\\Artist: \nGame Designer: \nTechnical Director: \nProduct Manager:", kBody, 27,
     false, Rect{0, 100, 420, 550}, kRight},
    {"Special Thanks:", kBody, 27, false, Rect{325, 275, 725, 550}, kLeft},

    // Score tally, tutorial prompt and results.
    {"\n\n\n\nDraw Limit For Bonus: 100\nAmount of Times Drawn: 100\nDraw Bonus: (100 - 100) x 2 = 0", kBody, 27, false,
     kScreen, kCenter},
    {"\n\n\n\nDraw Bonus:\n+0", kBody, 27, false, kScreen, kCenter},
    {"\nOld Score: 9999999", kBody, 27, false, kScreen, kCenter},
    {"\n\n\n\n\n\n\n\n\n\n\nOld Score + LevelScore + Draw Bonus + Time Bonus = New Score", kBody, 27, false, kScreen,
     kCenter},
    {"\n\n\nYour New Score Is :\n 9999999", kScript, 48, false, Rect{0, 185, 800, 500}, kCenter},
    {"\n\n\nOR", kBody, 30, false, Rect{0, 400, 750, 600}, kCenter},
    {"\n\n\nPlayer 1 Wins !", kScript, 48, false, kScreen, kCenter},
    {"\n\n\nPlayer 2 Wins !", kScript, 48, false, kScreen, kCenter},

    // Versus set-up.
    {"\n\nJump Right \nIn and Play!\nFirst Crayon\nto 10 Wins!", kBody, 27, false, Rect{0, 0, 400, 420}, kBottom},
    {"\n\n\nCreate Your \nOwn Custom \nMatch!", kBody, 27, false, Rect{400, 0, 800, 400}, kBottom},
    {"Matches to Win:", kBody, 27, false, Rect{0, 150, 800, 600}, kCenter},
    {"10", kBody, 27, false, Rect{0, 190, 800, 600}, kCenter},
    {"Timer:", kBody, 27, false, Rect{0, 250, 800, 600}, kCenter},
    {"OFF", kBody, 27, false, Rect{0, 290, 800, 600}, kCenter},
    {"Match Time", kBody, 27, false, Rect{0, 350, 800, 600}, kCenter},
    {"60", kBody, 27, false, Rect{0, 390, 800, 600}, kCenter},
    {"LEVEL: 5", kBody, 27, false, Rect{15, 360, 800, 450}, kCenter},
    {"Player 1\nRED\n--------\nJUMP HEIGHT: LOW\nSPEED: SLOW\nWEIGHT: HEAVY", kBody, 27, false, Rect{80, 120, 340, 400},
     kCenter},
    {"Player 1\nGREEN\n--------\nJUMP HEIGHT: HIGH\nSPEED: MEDIUM\nWEIGHT: LIGHT", kBody, 27, false,
     Rect{80, 120, 340, 400}, kCenter},
    {"Player 1\nBLUE\n--------\nJUMP HEIGHT: MEDIUM\nSPEED: FAST\nWEIGHT: MEDIUM", kBody, 27, false,
     Rect{80, 120, 340, 400}, kCenter},
    {"Player 2\nBLUE\n--------\nJUMP HEIGHT: MEDIUM\nSPEED: FAST\nWEIGHT: MEDIUM", kBody, 27, false,
     Rect{420, 120, 800, 400}, kCenter},
};

bool IsFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && st.st_size > 0;
}

// The text as one line for messages.
std::string Shown(const char* text) {
  std::string shown = text;
  std::replace(shown.begin(), shown.end(), '\n', '|');
  return shown;
}

// The built fonts through the font manager, as the screens load them.
class TextFit : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* file : {kTitle, kBody, kScript})
      ASSERT_TRUE(IsFile(std::string(PLUMQUILL_TEST_ASSETS) + "/fonts/" + file)) << file;
    platform_ = std::make_unique<plat::HeadlessPlatform>(TestRoot());
    fonts_ = std::make_unique<cFontManager>(nullptr);
  }
  void TearDown() override {
    fonts_.reset();
    platform_.reset();
  }

  // One font per file, height and weight, made from the game's file and not a substitute.
  plat::fonts::TtfFont* Font(const char* file, int height, bool bold, std::uint32_t* id) {
    const auto key = std::make_tuple(std::string(file), height, bold);
    auto found = ids_.find(key);
    if (found == ids_.end()) {
      const std::uint32_t loaded = fonts_->LoadFont(file, false, height, bold ? 1 : 0, 0);
      if (loaded == 0) return nullptr;
      found = ids_.emplace(key, loaded).first;
    }
    const std::string face = std::string(file).substr(0, std::string(file).size() - 4);
    auto& system = static_cast<plat::fonts::TtfFontSystem&>(*platform_->fonts);
    if (system.RegistrationCount(face) == 0) return nullptr;
    *id = found->second;
    return dynamic_cast<plat::fonts::TtfFont*>(fonts_->GetFont(found->second));
  }

  std::unique_ptr<plat::HeadlessPlatform> platform_;
  std::unique_ptr<cFontManager> fonts_;
  std::map<std::tuple<std::string, int, bool>, std::uint32_t> ids_;
};

TEST_F(TextFit, EveryFixedTextKeepsItsLinesInsideItsRectangle) {
  for (const FitCase& c : kCases) {
    SCOPED_TRACE(Shown(c.text) + " in " + c.font + " " + std::to_string(c.height) + (c.bold ? " bold" : ""));
    std::uint32_t id = 0;
    plat::fonts::TtfFont* font = Font(c.font, c.height, c.bold, &id);
    ASSERT_NE(font, nullptr);
    std::vector<TextLine> lines;
    fonts_->Layout(id, c.text, c.rect, c.format, lines);
    // No fixed text is meant to wrap: it keeps exactly the lines its line breaks make.
    const std::string text = c.text;
    const std::size_t expected = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (lines.size() != expected) {
      ADD_FAILURE() << "the text wraps into " << lines.size() << " lines";
      continue;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const plat::fonts::TtfFont::Rendered* ink = font->Render(lines[i].text);
      if (!ink) continue;  // an empty line
      const int left = lines[i].x + ink->left;
      const int top = lines[i].y + ink->top;
      const int bottom = c.rect.bottom + (i + 1 == lines.size() ? c.hang : 0);
      EXPECT_GE(left, c.rect.left) << "\"" << lines[i].text << "\" is cut on the left";
      EXPECT_LE(left + ink->width, c.rect.right) << "\"" << lines[i].text << "\" is cut on the right";
      EXPECT_GE(top, c.rect.top) << "\"" << lines[i].text << "\" is cut at the top";
      EXPECT_LE(top + ink->height, bottom) << "\"" << lines[i].text << "\" is cut at the bottom";
    }
  }
}

// Inked column runs of a rendered line: letters that touch or run together share one run.
int InkRuns(const plat::fonts::TtfFont::Rendered& ink) {
  int runs = 0;
  bool previous = false;
  for (int x = 0; x < ink.width; ++x) {
    bool inked = false;
    for (int y = 0; y < ink.height && !inked; ++y)
      inked = (ink.pixels[static_cast<std::size_t>(y * ink.width + x)] >> 24) > 96;
    if (inked && !previous) ++runs;
    previous = inked;
  }
  return runs;
}

// The title face in bold keeps the letters of an all-capital word apart and its capitals fill most of
// the cell, at the title heights.
TEST_F(TextFit, TitleCapitalsStayApartAndFillTheCell) {
  for (int height : {34, 44}) {
    SCOPED_TRACE(height);
    std::uint32_t id = 0;
    plat::fonts::TtfFont* font = Font(kTitle, height, true, &id);
    ASSERT_NE(font, nullptr);
    const plat::fonts::TtfFont::Rendered* word = font->Render("MULTIPLAYER");
    ASSERT_NE(word, nullptr);
    EXPECT_GE(InkRuns(*word), 8) << "of 11 capitals";
    const plat::fonts::TtfFont::Rendered* capital = font->Render("H");
    ASSERT_NE(capital, nullptr);
    EXPECT_GE(capital->height * 3, font->CellHeight() * 2) << "capital height " << capital->height;
  }
}

}  // namespace
