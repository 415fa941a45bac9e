// The wording and layout of every text the screens, the HUD and the pause menu draw, as the font system
// is asked for it: each draw's text, rectangle, format, colour and font, in order, the button labels
// included, one table per screen.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/base/timer.h"
#include "core/commands.h"
#include "core/game.h"
#include "core/volume_control.h"
#include "graphics/font_manager.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "gui/gui_manager.h"
#include "support/headless_game.h"
#include "support/hud_level.h"
#include "support/level_fixture.h"
#include "support/screen_steps.h"
#include "world/crayon_colours.h"
#include "world/drawing_tool.h"
#include "world/player.h"

namespace {

using namespace states;
using plat::RecordingFonts;
using plat::Rect;

// Short names for the font manager's alignment bits. The tables list these bits alone, and Expand
// adds the word-break or no-clip flag that the font system also receives.
constexpr std::uint32_t kLeft = cFontManager::kLeft;
constexpr std::uint32_t kCenter = cFontManager::kCenter;
constexpr std::uint32_t kRight = cFontManager::kRight;
constexpr std::uint32_t kCenterBottom = cFontManager::kCenter | cFontManager::kBottom;
// Colours are written as alpha, red, green, blue from the high byte down, so 0xFFFF0000 is opaque
// red and 0xFF0000FF opaque blue.
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kGrey = 0xFF808080u;
constexpr std::uint32_t kLabelBlue = 0xFF0000FFu;
constexpr std::uint32_t kLabelRed = 0xFFFF0000u;
constexpr std::uint32_t kLabelYellow = 0xFFFFFF00u;
// Rectangles hold left, top, right, bottom, not a width and height, so this one covers the whole
// 800 by 600 screen.
constexpr Rect kScreen{0, 0, 800, 600};

// One text as the screen's code asks for it; Expand turns it into the font system's draws.
struct Text {
  // The kind decides how Expand fills in the format, and how many draws come out: two for
  // kShadowed, one for the others.
  enum Kind { kShadowed, kInRect, kAt, kLabel };
  Kind kind;
  // An id in the game's font manager. ExpectTexts turns the logged font pointer back into such an
  // id with FontIdOf before it compares.
  std::uint32_t font;
  std::string text;  // with pattern set, '*' stands for any text within a line (free texts such as names)
  // For kAt just left and top carry a position; right and bottom are zero, and the logged
  // rectangle must have those zeros too.
  Rect rect;
  std::uint32_t colour;
  // Read for kShadowed alone, where Expand makes it the colour of the first of the two draws.
  std::uint32_t shadow = 0;
  // Alignment bits as the screen passes them. Expand overwrites this field for kAt and kLabel, so
  // their builders leave it at zero.
  std::uint32_t format = 0;
  // Set through Free. Expand copies the whole Text, so a shadowed pattern is matched as a pattern
  // in both its shadow and its main draw.
  bool pattern = false;
};

Text Shadowed(std::uint32_t font, const std::string& text, Rect rect, std::uint32_t colour, std::uint32_t shadow,
              std::uint32_t format) {
  // The builders fill Text by position, so the order of its fields must stay in step with these
  // lists; a colour and a format swapped by a reordering would still compile.
  return Text{Text::kShadowed, font, text, rect, colour, shadow, format};
}
Text InRect(std::uint32_t font, const std::string& text, Rect rect, std::uint32_t colour, std::uint32_t format) {
  return Text{Text::kInRect, font, text, rect, colour, 0, format};
}
Text At(std::uint32_t font, const std::string& text, std::int32_t x, std::int32_t y, std::uint32_t colour) {
  // The zero width and height do not hide the text, because Expand gives this kind the no-clip
  // flag.
  return Text{Text::kAt, font, text, Rect{x, y, 0, 0}, colour};
}
// A 150 x 50 button's label, black unless given.
Text Wide(std::uint32_t font, const std::string& label, std::int32_t x, std::int32_t y, std::uint32_t colour = kBlack) {
  // x and y are the button's top left corner: Wide(2, "New Game", 500, 300) expects the rectangle
  // 500, 300, 650, 350.
  return Text{Text::kLabel, font, label, Rect{x, y, x + 150, y + 50}, colour};
}
// A 50 x 50 button's label.
Text Small(std::uint32_t font, const std::string& label, std::int32_t x, std::int32_t y,
           std::uint32_t colour = kBlack) {
  return Text{Text::kLabel, font, label, Rect{x, y, x + 50, y + 50}, colour};
}
// Wraps the result of any other builder. The text is taken by value, so the wrapped copy alone
// becomes a pattern.
Text Free(Text text) {
  text.pattern = true;
  return text;
}

// The draws the font system sees for a text: a shadowed text is the shadow 4 pixels right and down
// first; every rectangle form wraps at blanks; the unclipped form is placed at its corner.
void Expand(const Text& t, std::vector<Text>& out) {
  // Starts as a full copy, so font, text, rectangle, colour and pattern flag carry over, and the
  // cases below need to settle just the format.
  Text draw = t;
  switch (t.kind) {
    case Text::kShadowed: {
      Text shadow = t;
      // All four edges move, so the size stays the same: the pause title's 0, 20, 800, 600 gives a
      // shadow at 4, 24, 804, 604.
      shadow.rect = Rect{t.rect.left + 4, t.rect.top + 4, t.rect.right + 4, t.rect.bottom + 4};
      shadow.colour = t.shadow;
      shadow.format = t.format | plat::kTextWordBreak;
      // The shadow has to go in before the main draw, because ExpectTexts compares the log
      // position by position.
      out.push_back(shadow);
      draw.format = t.format | plat::kTextWordBreak;
      break;
    }
    case Text::kInRect:
      draw.format = t.format | plat::kTextWordBreak;
      break;
    case Text::kAt:
      // Replaces the format outright, without word break, since a text placed at a corner has no
      // width to wrap in.
      draw.format = plat::kTextNoClip;
      break;
    case Text::kLabel:
      // Labels are centred both ways in the button's box, whatever format the entry holds.
      draw.format = kCenter | cFontManager::kVCenter | plat::kTextWordBreak;
      break;
  }
  out.push_back(draw);
}

// Whether the text has the pattern's shape: '*' matches one or more characters other than a line break.
bool Matches(const char* text, const char* pattern) {
  // The end of the pattern must meet the end of the text, so a text with extra characters after a
  // fitting start does not match.
  if (*pattern == '\0') return *text == '\0';
  // At the end of the text the zero byte differs from the pattern's character, so the recursion
  // stops there and does not read past the end.
  if (*pattern != '*') return *text == *pattern && Matches(text + 1, pattern + 1);
  // Here end is the last character the star takes, tried shortest first. For "Ann\nBob" against
  // "*\n*" the star tries "A" and "An", then takes "Ann", after which "\nBob" fits "\n*".
  for (const char* end = text; *end && *end != '\n'; ++end) {
    if (Matches(end + 1, pattern + 1)) return true;
  }
  // Also reached at once when the star stands at an empty line or at the end of the text, as it
  // must take at least one character.
  return false;
}

// Writes each line break as a backslash and an n, so that a text of several lines stays on one
// line in a failure message.
std::string Shown(const std::string& text) {
  std::string shown;
  for (char c : text) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
  return shown;
}

// The font id an IFont belongs to in the font manager, or -1.
int FontIdOf(const plat::IFont* font) {
  cFontManager* fonts = g_Renderer->GetFontManager();
  for (std::uint32_t id = 0; id < fonts->GetFontCount(); ++id) {
    // HasFont comes first so that GetFont is asked just for ids that hold a font. The fonts are
    // compared by address, and the lowest matching id wins.
    if (fonts->HasFont(id) && fonts->GetFont(id) == font) return static_cast<int>(id);
  }
  // No valid id equals -1, so a draw with a font from outside the manager fails the font
  // comparison in ExpectTexts.
  return -1;
}

std::string Describe(const std::string& text, const Rect& r, std::uint32_t format, std::uint32_t colour, int font) {
  std::ostringstream out;
  // The hex setting stays on the stream until it is undone, so std::dec must come before the font
  // id. Drawn and expected texts both go through here and can be read side by side.
  out << "\"" << Shown(text) << "\" (" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom
      << ") format 0x" << std::hex << format << " colour 0x" << colour << std::dec << " font " << font;
  return out.str();
}

// Renders one frame of the current state with the text log on and compares every draw with the table.
void ExpectTexts(HeadlessGame& game, const std::vector<Text>& table) {
  RecordingFonts& log = game.platform.fontLog;
  // Tests call this function several times, so the draws logged by an earlier call must go first.
  log.calls.clear();
  // The log is on just around Render. No update is run here, so values a test has set beforehand
  // are not stepped on by this function before they are drawn.
  log.recording = true;
  g_Game->Render();
  log.recording = false;

  std::vector<Text> expected;
  // One table entry can become two draws, so the index in a failure message counts draws, not
  // table entries.
  for (const Text& t : table) Expand(t, expected);
  std::ostringstream drawn;
  for (const RecordingFonts::TextCall& c : log.calls)
    drawn << "\n  " << Describe(c.text, c.rect, c.format, c.colour, FontIdOf(c.font));
  // The list of everything drawn is printed with each failure below, which makes a missing or
  // extra text easy to find when the counts differ.
  SCOPED_TRACE("drawn:" + drawn.str());
  // This has to be an ASSERT, because the loop indexes the log by the expected count. It leaves
  // just this function; the calling test carries on with its next step.
  ASSERT_EQ(log.calls.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Text& e = expected[i];
    const RecordingFonts::TextCall& c = log.calls[i];
    SCOPED_TRACE(testing::Message() << "draw " << i << ": expected "
                                    << Describe(e.text, e.rect, e.format, e.colour, static_cast<int>(e.font)));
    if (e.pattern) {
      EXPECT_TRUE(Matches(c.text.c_str(), e.text.c_str())) << Shown(c.text);
    } else {
      EXPECT_EQ(Shown(c.text), Shown(e.text));
    }
    // The edges are compared one by one, so a failure names the edge that moved.
    EXPECT_EQ(c.rect.left, e.rect.left);
    EXPECT_EQ(c.rect.top, e.rect.top);
    EXPECT_EQ(c.rect.right, e.rect.right);
    EXPECT_EQ(c.rect.bottom, e.rect.bottom);
    EXPECT_EQ(c.format, e.format);
    EXPECT_EQ(c.colour, e.colour);
    // Checked apart from the id comparison, so that a table naming a font that is not loaded is
    // told from a draw made with the wrong font.
    EXPECT_TRUE(g_Renderer->GetFontManager()->HasFont(e.font)) << "font " << e.font << " is not loaded";
    EXPECT_EQ(FontIdOf(c.font), static_cast<int>(e.font));
  }
}

// ---- the menu screens ----

using MenuScreenTexts = MenuScreenTest;

TEST_F(MenuScreenTexts, TitleMenu) {
  ExpectTexts(game, {Wide(2, "New Game", 500, 300), Wide(2, "Multiplayer", 460, 365), Wide(2, "Options", 420, 430),
                     Wide(2, "Credits", 380, 495), Small(2, "Quit", 750, 540)});
}

TEST_F(MenuScreenTexts, OptionsFromTheTitleAndFromTheHub) {
  // The texts common to both ways into the screen, in drawing order; just the shown effects state
  // and music volume vary.
  const auto texts = [](const char* effects, const char* music) {
    return std::vector<Text>{
        Shadowed(1, "\nOptions", kScreen, kBlack, kWhite, kCenter),
        Shadowed(3, "AUDIO :", Rect{200, 100, 400, 200}, kBlack, kGrey, kCenter),
        Shadowed(3, "CONTROLS :", Rect{400, 100, 800, 200}, kBlack, kGrey, kCenter),
        Shadowed(3, "Music Volume\n\nSound Effects:\nOFF/ON", Rect{0, 163, 175, 400}, kBlack, kGrey, kCenter),
        Shadowed(4, effects, Rect{260, 210, 320, 240}, kBlack, kGrey, kCenter),
        Shadowed(4, music, Rect{270, 160, 310, 190}, kBlack, kGrey, kCenter),
    };
  };
  // Kept apart from the other labels because these four are drawn last, after the navigation
  // buttons, which differ between the two cases.
  const std::vector<Text> volumeButtons = {Small(3, "-", 190, 150, kLabelBlue), Small(3, "+", 340, 150, kLabelBlue),
                                           Small(3, "OFF", 190, 205, kLabelRed), Small(3, "ON", 340, 205, kLabelRed)};
  {
    SCOPED_TRACE("from the title");
    Open(kOptions);
    std::vector<Text> table = texts("ON", "10");
    for (const Text& t :
         {Wide(3, "Main Menu", 325, 450), Wide(3, "Single", 525, 150), Wide(3, "Multiplayer", 525, 200)})
      table.push_back(t);
    table.insert(table.end(), volumeButtons.begin(), volumeButtons.end());
    ExpectTexts(game, table);
  }
  {
    SCOPED_TRACE("from the hub, effects off, music at 3");
    // Set before the screen is opened. The table then expects "Go Back" in place of "Main Menu"
    // and no "Multiplayer" button.
    g_Game->m_OptionsFromHub = 1;
    Open(kOptions);
    SoundEffectsOff();
    // The volume starts at 10, as the first case shows, and each call takes off one: 10 - 7 = 3.
    for (int i = 0; i < 7; ++i) MusicVolumeDown();
    std::vector<Text> table = texts("OFF", "3");
    table.push_back(Wide(3, "Go Back", 325, 450));
    table.push_back(Wide(3, "Single", 525, 150));
    table.insert(table.end(), volumeButtons.begin(), volumeButtons.end());
    ExpectTexts(game, table);
  }
}

TEST_F(MenuScreenTexts, BothControlsScreensOfferOnlyOptions) {
  for (std::int32_t screen : {kControls, kVersusControls}) {
    SCOPED_TRACE(screen);
    Open(screen);
    ExpectTexts(game, {Wide(3, "Options", 325, 450)});
  }
}

TEST_F(MenuScreenTexts, Credits) {
  // The roles are right-aligned up to x 420 and the names left-aligned from 430, both from y 100
  // and in the same font, so each role faces its name.
  const char* const kRoles =
      "Executive Producer: \nProducer\\Artist: \nGame Designer: \nTechnical Director: \nProduct Manager:";
  Open(kCredits);
  ExpectTexts(game, {
                        Wide(3, "Main Menu", 325, 450),
                        Shadowed(1, "\nCredits", kScreen, 0xFFB60000u, kBlack, kCenter),
                        Shadowed(3, kRoles, Rect{0, 100, 420, 550}, 0xFF00D700u, kBlack, kRight),
                        // Five names, one per line, then the thanks lists: an empty line and "- " names.
                        Free(Shadowed(3, "*\n*\n*\n*\n*", Rect{430, 100, 800, 550}, 0xFFFFFF00u, kBlack, kLeft)),
                        Shadowed(3, "Special Thanks:", Rect{325, 275, 725, 550}, 0xFFFF8000u, kBlack, kLeft),
                        Free(Shadowed(3, "\n- *\n- *\n- *\n- *\n- *", Rect{225, 275, 725, 550}, kWhite, kBlack, kLeft)),
                        Free(Shadowed(3, "\n- *\n- *\n- *\n- *", Rect{410, 275, 735, 550}, kWhite, kBlack, kLeft)),
                    });
}

// The ending draws neither its buttons nor any text: "Continue" is there only to be clicked.
TEST_F(MenuScreenTexts, TheEndingDrawsNoText) {
  Open(kEnding);
  // An empty table still checks something: the log must hold no draw at all.
  ExpectTexts(game, {});
}

TEST_F(MenuScreenTexts, TutorialPrompt) {
  Open(kTutorialPrompt);
  // The shadow colour has an alpha of zero, yet the shadow is still a draw of its own in the log
  // and is compared like any other.
  ExpectTexts(game, {Shadowed(3, "\n\n\nOR", Rect{0, 400, 750, 600}, kBlack, 0x00CC6633u, kCenter),
                     Wide(2, "TUTORIAL", 310, 420), Wide(2, "GO!", 310, 530)});
}

// The new score is shown whole, whatever its number of digits.
TEST_F(MenuScreenTexts, ScoreTallyShowsTheWholeNewScore) {
  // The range ends at the limits of a 32-bit integer; INT_MIN is the longest, with 11 characters
  // including its sign.
  const struct {
    std::int32_t score;
    const char* shown;
  } cases[] = {{1500, "1500"},
               {123456789, "123456789"},
               {-1234567, "-1234567"},
               {INT_MAX, "2147483647"},
               {INT_MIN, "-2147483648"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    g_Game->m_Score = c.score;
    // With no level points the old score equals the new one, so a single string serves both lines.
    // No draws left means all 100 were used, giving a bonus of (100 - 100) x 2 = 0.
    g_Game->m_LevelScore = 0;
    g_Game->m_DrawsLeft = 0;
    Open(kScoreTally);
    ExpectTexts(
        game,
        {Wide(3, "Continue", 325, 450),
         Shadowed(3, "\n\n\n\nDraw Limit For Bonus: 100\nAmount of Times Drawn: 100\nDraw Bonus: (100 - 100) x 2 = 0",
                  kScreen, kWhite, kGrey, kCenter),
         Shadowed(3, std::string("\nOld Score: ") + c.shown, kScreen, kWhite, kGrey, kCenter),
         Shadowed(3, "\n\n\n\n\n\n\n\n\n\n\nOld Score + LevelScore + Draw Bonus + Time Bonus = New Score", kScreen,
                  kWhite, kGrey, kCenter),
         Shadowed(4, std::string("\n\n\nYour New Score Is :\n ") + c.shown, Rect{0, 185, 800, 500}, kWhite, kGrey,
                  kCenter)});
  }
  // Drawn more than the limit: the short form of the bonus line. The score holds the level's points.
  g_Game->m_Score = 900;
  // The old score is worked back from the total: 900 - 200 = 700.
  g_Game->m_LevelScore = 200;
  // Three draws over the limit. The bonus is expected as +0 and not as a negative amount, and the
  // new score stays 900.
  g_Game->m_DrawsLeft = -3;
  Open(kScoreTally);
  ExpectTexts(
      game, {Wide(3, "Continue", 325, 450), Shadowed(3, "\n\n\n\nDraw Bonus:\n+0", kScreen, kWhite, kGrey, kCenter),
             Shadowed(3, "\nOld Score: 700", kScreen, kWhite, kGrey, kCenter),
             Shadowed(3, "\n\n\n\n\n\n\n\n\n\n\nOld Score + LevelScore + Draw Bonus + Time Bonus = New Score", kScreen,
                      kWhite, kGrey, kCenter),
             Shadowed(4, "\n\n\nYour New Score Is :\n 900", Rect{0, 185, 800, 500}, kWhite, kGrey, kCenter)});
}

TEST_F(MenuScreenTexts, LoseAndWinnerScreens) {
  Open(kLoseScreen);
  ExpectTexts(game, {Wide(3, "Main Menu", 325, 450), Shadowed(1, "\n\n\nYou\nLOSE", kScreen, kWhite, kBlack, kCenter)});
  // The first value goes into m_Player1Won: 1 names player 1 as the winner, 0 names player 2.
  for (const auto& c : {std::make_pair(1, "\n\n\nPlayer 1 Wins !"), std::make_pair(0, "\n\n\nPlayer 2 Wins !")}) {
    SCOPED_TRACE(c.second);
    g_Game->m_Player1Won = static_cast<std::uint8_t>(c.first);
    Open(kWinnerScreen);
    ExpectTexts(game, {Wide(3, "Main Menu", 325, 450), Shadowed(4, c.second, kScreen, kWhite, kGrey, kCenter)});
  }
}

TEST_F(MenuScreenTexts, VersusMenu) {
  Open(kVersusMenu);
  ExpectTexts(game, {Wide(3, "Main Menu", 325, 450), Wide(3, "Quick Play", 125, 450), Wide(3, "Custom Play", 525, 450),
                     Shadowed(1, "\n\nMULTIPLAYER", kScreen, kWhite, kBlack, kCenter),
                     Shadowed(3, "\n\nJump Right \nIn and Play!\nFirst Crayon\nto 10 Wins!", Rect{0, 0, 400, 420},
                              kWhite, kBlack, kCenterBottom),
                     Shadowed(3, "\n\n\nCreate Your \nOwn Custom \nMatch!", Rect{400, 0, 800, 400}, kWhite, kBlack,
                              kCenterBottom)});
}

TEST_F(MenuScreenTexts, MatchSettings) {
  const auto table = [](const char* wins, const char* timer, const char* time) {
    std::vector<Text> t = {
        Wide(3, "Main Menu", 325, 450),         Wide(3, "Go Back", 125, 450),
        Wide(3, "Level Select", 525, 450),      Small(3, "-", 310, 180, kLabelBlue),
        Small(3, "+", 430, 180, kLabelBlue),    Small(3, "OFF", 310, 280, kLabelYellow),
        Small(3, "ON", 430, 280, kLabelYellow), Small(3, "-", 310, 380, kLabelRed),
        Small(3, "+", 430, 380, kLabelRed),     Shadowed(1, "\n\nMATCH SETTINGS", kScreen, kWhite, kBlack, kCenter)};
    const std::pair<std::int32_t, const char*> rows[] = {
        {150, "Matches to Win:"}, {190, wins}, {250, "Timer:"}, {290, timer}, {350, "Match Time"}, {390, time}};
    // Each row's rectangle runs down to the bottom of the screen and just its top differs.
    // Captions and values alternate, with a value 40 pixels below its caption.
    for (const auto& row : rows) t.push_back(Shadowed(3, row.second, Rect{0, row.first, 800, 600}, kBlack, 0, kCenter));
    return t;
  };
  Open(kMatchSettings);
  ExpectTexts(game, table("10", "OFF", "40"));
  // These are changed without opening the screen again, so the new texts show that it reads the
  // settings as it draws.
  g_Game->m_WinsNeeded = 3;
  g_Game->m_MatchTimer = 1;
  // The 61 is expected as "60" on the screen, so the shown time is not simply the stored number.
  g_Game->m_MatchTime = 61.0f;
  ExpectTexts(game, table("3", "ON", "60"));
}

TEST_F(MenuScreenTexts, VersusLevelSelect) {
  // The stored index counts from 0 and the label from 1, so index 4 reads "LEVEL: 5".
  for (const auto& c : {std::make_pair(0, "LEVEL: 1"), std::make_pair(4, "LEVEL: 5")}) {
    SCOPED_TRACE(c.second);
    g_Game->m_VersusLevelIndex = c.first;
    Open(kVersusLevelSelect);
    ExpectTexts(game, {Small(3, "<", 305, 350, kLabelBlue), Small(3, ">", 455, 350, kLabelRed),
                       Wide(3, "Main Menu", 325, 450), Wide(3, "Go Back", 120, 450), Wide(3, "Pick Crayon", 525, 450),
                       Shadowed(1, "\n\nSELECT A LEVEL", kScreen, kWhite, kBlack, kCenter),
                       Shadowed(3, c.second, Rect{15, 360, 800, 450}, kBlack, 0, kCenter)});
  }
}

TEST_F(MenuScreenTexts, CrayonSelectCardsByChoice) {
  struct Card {
    const char* text;  // after "Player N\n"
    std::uint32_t colour;
  };
  // The order matters, as the crayon choice is the index: 0 is red, 1 green, 2 blue.
  const Card cards[] = {
      {"RED\n--------\nJUMP HEIGHT: LOW\nSPEED: SLOW\nWEIGHT: HEAVY", 0xFFD70000u},
      {"GREEN\n--------\nJUMP HEIGHT: HIGH\nSPEED: MEDIUM\nWEIGHT: LIGHT", 0xFF2B8321u},
      {"BLUE\n--------\nJUMP HEIGHT: MEDIUM\nSPEED: FAST\nWEIGHT: MEDIUM", 0xFF0000FFu},
  };
  Open(kCrayonSelect);
  // The pairs take each player through all three cards, and the first has both on the same card.
  // The screen is opened once, so the cards must follow the choice at drawing time.
  for (const auto& choice : {std::make_pair(0, 0), std::make_pair(1, 2), std::make_pair(2, 1)}) {
    SCOPED_TRACE(testing::Message() << choice.first << ", " << choice.second);
    g_Game->m_CrayonChoice[0] = choice.first;
    g_Game->m_CrayonChoice[1] = choice.second;
    const Card& one = cards[choice.first];
    const Card& two = cards[choice.second];
    ExpectTexts(
        game,
        {Small(3, "<", 100, 350, kLabelBlue), Small(3, ">", 260, 350, kLabelBlue), Small(3, "<", 500, 350, kLabelRed),
         Small(3, ">", 660, 350, kLabelRed), Wide(3, "Main Menu", 325, 450), Wide(3, "Go Back", 125, 450),
         Wide(3, "Play!", 525, 450), Shadowed(1, "\n\nSELECT A CRAYON", kScreen, kWhite, kBlack, kCenter),
         Shadowed(3, std::string("Player 1\n") + one.text, Rect{80, 120, 340, 400}, one.colour, 0x00FFFFFFu, kCenter),
         Shadowed(3, std::string("Player 2\n") + two.text, Rect{420, 120, 800, 400}, two.colour, 0x00FFFFFFu,
                  kCenter)});
  }
}

// ---- level play: the HUD, the texts over the play field and the pause screen ----

class LevelTexts : public HudLevelTest {
 protected:
  void SetUp() override {
    HudLevelTest::SetUp();
    // A Zave far off keeps the level uncleared, so the clear banner stays hidden.
    Load(OpenLevel(30, 20, PlayerAt(200, 500) + ZaveAt(900, 100)));
    // The frames run before the values below are set, so they cannot change the lives, the score,
    // the countdown or the camera the tables rely on.
    game.Frames(3);
    g_Game->m_Lives = 5;
    g_Game->m_Score = 1234;
    // The HUD is expected to show "Time: 123": the fraction is cut off, where rounding would give
    // 124.
    g_Game->m_LevelCountdown->Start(123.9f);
    SetCamera(0, 40);
  }
  // The camera the frame's update would have set.
  void SetCamera(std::int32_t x, std::int32_t y) {
    g_Renderer->GetCamera()->x = x;
    g_Renderer->GetCamera()->y = y;
  }
  // Player 1's sprite on the screen.
  std::int32_t Sx() { return g_Game->m_Player1->GetSprite()->GetX() - g_Renderer->GetCamera()->x; }
  // World position less camera position. Both are read at the call, so a table built from it holds
  // for the camera set at that moment.
  std::int32_t Sy() { return g_Game->m_Player1->GetSprite()->GetY() - g_Renderer->GetCamera()->y; }
  // The strip's texts in a map level; the lives only while there are some.
  static std::vector<Text> Hud(const char* lives, bool clock) {
    std::vector<Text> t = {At(4, "x", 48, 9, kWhite)};
    // A null pointer leaves the number out, while the "x" before it stays.
    if (lives) t.push_back(At(4, lives, 64, 9, kWhite));
    if (clock) {
      t.push_back(InRect(4, "Time: 123", Rect{110, 7, 240, 50}, kWhite, kLeft));
      t.push_back(InRect(4, "Bebos: 0/1", Rect{400, 7, 550, 50}, kWhite, kLeft));
    }
    // The score stands between the time and the Bebos count on the screen but is drawn after both,
    // so it must stay last here.
    t.push_back(InRect(4, "Score: 1234", Rect{240, 7, 390, 50}, kWhite, kLeft));
    return t;
  }
  // The first list is taken by value and extended, so the order of the arguments is the order of
  // the draws.
  static std::vector<Text> Join(std::vector<Text> a, const std::vector<Text>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  // The map level's pause buttons, labelled in font 6.
  static std::vector<Text> PauseButtons() {
    return {Wide(6, "Resume", 325, 200), Wide(6, "Restart", 225, 300), Wide(6, "Exit Level", 425, 300),
            Wide(6, "Main Menu", 325, 400)};
  }
  static Text PauseTitle() { return Shadowed(5, "\n\n\nPAUSE", Rect{0, 20, 800, 600}, kWhite, kBlack, kCenter); }
};

TEST_F(LevelTexts, HudOfAMapLevelAndOfTheOverworld) {
  ExpectTexts(game, Hud("5", true));
  g_Game->m_Lives = 0;
  ExpectTexts(game, Hud(nullptr, true));
  g_Game->m_Lives = 12;
  g_Game->SetState(kOverworld);
  ExpectTexts(game, Hud("12", false));
}

TEST_F(LevelTexts, PowerUpSecondsAndTheEmptyMeterMessage) {
  const struct {
    std::uint32_t crayon, text;
  } shown[] = {{kCrayonGreen, 0xFF008000u}, {kCrayonRed, 0xFFD70000u}, {kCrayonBrown, 0xFF804000u}};
  for (const auto& c : shown) {
    SCOPED_TRACE(c.crayon);
    g_Game->m_Player1->SetColour(c.crayon);
    // Whole seconds again: 12.5 is expected as "12".
    g_Game->m_Player1->m_PowerUpTimer.Start(12.5f);
    ExpectTexts(game, Join(Hud("5", true),
                           {Shadowed(2, "12", Rect{Sx() - 24, Sy() - 40, Sx() + 68, Sy()}, c.text, kWhite, kCenter)}));
  }
  // The test does not stop the timer before this loop; with these crayons no seconds are expected
  // over the player.
  for (std::uint32_t crayon : {kCrayonWhite, kCrayonYellow, kCrayonPurple}) {
    SCOPED_TRACE(crayon);
    g_Game->m_Player1->SetColour(crayon);
    ExpectTexts(game, Hud("5", true));
  }
  cDrawingTool* tool = g_Game->m_DrawingTool;
  tool->Reset(40);
  // A negative refund takes from the meter: 40 - 40 leaves 0, which brings up the message. Its
  // rectangle hangs on the player's place on the screen, from 100 to 40 pixels above the sprite's
  // y.
  tool->Refund(-40);
  ExpectTexts(game, Join(Hud("5", true), {Shadowed(3, "Your crayon meter is empty.\n  Stand still to recharge it.",
                                                   Rect{Sx() - 120, Sy() - 100, Sx() + 220, Sy() - 40}, 0xFFFF0000u,
                                                   0x00000000u, kCenter)}));
}

TEST_F(LevelTexts, PauseScreenOfAMapLevelAndOfTheOverworld) {
  g_Game->m_World = 2;
  g_Game->m_Stage = 3;
  g_Game->PauseLevel();
  ExpectTexts(game, Join(Join(Hud("5", true), PauseButtons()),
                         {PauseTitle(), InRect(4, "Level: 2 - 3", Rect{300, 160, 500, 210}, kWhite, kCenter)}));
  // No level line on the overworld.
  g_Game->SetState(kOverworld);
  // PauseLevel is not called again, so this also expects the pause to outlast the change of state.
  ExpectTexts(game, Join(Join(Hud("5", false), PauseButtons()), {PauseTitle()}));
}

TEST_F(LevelTexts, VersusShowsTheMatchTextsInsteadOfTheHud) {
  Load(OpenLevel(25, 19, PlayerAt(100, 400) + "<Zuzud x=\"600\" y=\"400\"/>"), kVersusLevel, 41.0f);
  // Index 0 belongs to player 1 and index 1 to player 2. The two counts differ, so a swap would
  // show.
  g_Game->m_VersusWins[0] = 3;
  g_Game->m_VersusWins[1] = 7;
  // The win lines take their colours from the sprites, so the two players get different ones: the
  // green is expected changed, the blue as it is.
  g_Game->m_Player1->GetSprite()->SetColour(kCrayonGreen);
  g_Game->m_Player2->GetSprite()->SetColour(kCrayonBlue);
  // Read from the game and not written as a number, so the table follows whichever font the HUD
  // has been given.
  const std::uint32_t hud = static_cast<std::uint32_t>(g_Game->m_HudFontId);
  const std::vector<Text> match = {
      Shadowed(hud, "Matches Won", Rect{0, 40, 800, 600}, kBlack, 0x00CC6633u, kCenter),
      // Pure green shows darker.
      Shadowed(3, "Player 1:  3", Rect{200, 80, 400, 180}, 0xFF00D700u, 0x00CC6633u, kCenter),
      Shadowed(3, "Player 2:  7", Rect{400, 80, 600, 180}, kCrayonBlue, 0x00CC6633u, kCenter),
  };
  g_Game->m_MatchTimer = 1;
  ExpectTexts(game, Join({InRect(4, "Time: 41", kScreen, kBlack, kCenter)}, match));
  // Turning the match timer off removes just the time line; the other three texts stay in the same
  // order.
  g_Game->m_MatchTimer = 0;
  ExpectTexts(game, match);
}

}  // namespace
