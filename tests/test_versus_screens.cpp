// The versus set-up screens: what each enter builds (buttons, players, music), what each button and key
// does, the versus menu's walking crayon and click, and the settings, arena and crayon shown on frames
// read back from the headless renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/texture_manager.h"
#include "graphics/tile.h"
#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "input/input_manager.h"
#include "platform/headless/recording_audio.h"
#include "platform/key_codes.h"
#include "support/hud_level.h"
#include "support/screen_steps.h"
#include "world/player.h"

namespace {

using namespace states;

// Shared steps for the four set-up screens. A screen is entered by setting its Enter value and
// running one frame, after which the state is the plain screen value; a button or key then writes
// the Enter value of the next screen, which stays readable until another frame runs.
class VersusScreensTest : public MenuScreenTest {
 protected:
  // The cursor waits in the versus menu's middle band, where its crayon stands still.
  void EnterScreen(std::int32_t screen) {
    // The position is packed into one number, x in the low 16 bits and y above them. It is set
    // before the enter frame so that the versus menu's crayon has no reason to leave its starting
    // x.
    cInputManager::SetMousePos(400u | (300u << 16));
    g_Game->SetState(Enter(screen));
    game.Frame();
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_EQ(g_Game->GetState(), screen);
  }
  void MouseFrame(int x, int y, bool held) { steps.MouseFrame(x, y, held); }
  void Click(int x, int y) { steps.Click(x, y); }
  void KeyFrame(int key) { steps.KeyFrame(key); }
  // Counts the play events recorded so far, including sounds that have since been cleared, which
  // PlayingFiles would no longer list. A name matches by its ending, so a folder in front of the
  // file name does not matter.
  int TimesPlayed(const std::string& file) {
    int n = 0;
    for (const auto& e : game.platform.audio.EventsOf(plat::RecordingAudio::Event::kPlay)) {
      // The length is tested first: for a name shorter than the file, the unsigned subtraction
      // would wrap to a huge position and compare would throw.
      n += e.name.size() >= file.size() && e.name.compare(e.name.size() - file.size(), file.size(), file) == 0;
    }
    return n;
  }
  // Draws directly instead of through game.Frame(), so a test can set a field and see it drawn
  // without an input or update step in between.
  Frame Render() {
    g_Game->Render();
    Frame frame;
    game.platform.graphics->ReadBack(frame.pixels);
    return frame;
  }
};

// The position and width describe the hit area, whose height is 50 for all the buttons listed
// here.
struct ButtonRow {
  const char* label;
  int x, y, width;
  std::uint32_t labelColour;
};

// Label colours are written as alpha, red, green, blue, one byte each; kDefault is opaque black.
constexpr std::uint32_t kDefault = 0xFF000000u;
constexpr std::uint32_t kBlueLabel = 0xFF0000FFu, kRedLabel = 0xFFFF0000u, kYellowLabel = 0xFFFFFF00u;

// What one enter should build. The second player's position is read only when twoPlayers is set;
// otherwise player 2 has to be null, even if the screen before had one.
struct ScreenRow {
  std::int32_t screen;
  std::vector<ButtonRow> buttons;
  int p1x, p1y;
  bool twoPlayers;
  int p2x, p2y;
};

TEST_F(VersusScreensTest, EachScreenBuildsItsButtonsPlayersFontsAndMusic) {
  const ScreenRow rows[] = {
      {kVersusMenu,
       {{"Main Menu", 325, 450, 150, kDefault},
        {"Quick Play", 125, 450, 150, kDefault},
        {"Custom Play", 525, 450, 150, kDefault}},
       368,
       290,
       false,
       0,
       0},
      {kMatchSettings,
       {{"Main Menu", 325, 450, 150, kDefault},
        {"Go Back", 125, 450, 150, kDefault},
        {"Level Select", 525, 450, 150, kDefault},
        {"-", 310, 180, 50, kBlueLabel},
        {"+", 430, 180, 50, kBlueLabel},
        {"OFF", 310, 280, 50, kYellowLabel},
        {"ON", 430, 280, 50, kYellowLabel},
        {"-", 310, 380, 50, kRedLabel},
        {"+", 430, 380, 50, kRedLabel}},
       168,
       264,
       true,
       568,
       264},
      {kVersusLevelSelect,
       {{"<", 305, 350, 50, kBlueLabel},
        {">", 455, 350, 50, kRedLabel},
        {"Main Menu", 325, 450, 150, kDefault},
        {"Go Back", 120, 450, 150, kDefault},
        {"Pick Crayon", 525, 450, 150, kDefault}},
       168,
       330,
       true,
       568,
       330},
      {kCrayonSelect,
       {{"<", 100, 350, 50, kBlueLabel},
        {">", 260, 350, 50, kBlueLabel},
        {"<", 500, 350, 50, kRedLabel},
        {">", 660, 350, 50, kRedLabel},
        {"Main Menu", 325, 450, 150, kDefault},
        {"Go Back", 125, 450, 150, kDefault},
        {"Play!", 525, 450, 150, kDefault}},
       180,
       280,
       true,
       575,
       280},
  };
  for (const ScreenRow& row : rows) {
    SCOPED_TRACE(row.screen);
    // Cleared for each row, since the screen entered before has left it at 1.
    g_Game->m_MenuDemo = 0;
    EnterScreen(row.screen);
    EXPECT_EQ(g_Game->m_MenuDemo, 1);
    // The manager holds one entry beyond the listed buttons. The listed ones have keys from 1
    // upward in the order of the row, hence i + 1 below.
    ASSERT_EQ(g_GUIManager->GetButtonCount(), row.buttons.size() + 1);
    for (std::size_t i = 0; i < row.buttons.size(); ++i) {
      const cGUIButton* button = g_GUIManager->GetButton(static_cast<std::uint32_t>(i + 1));
      SCOPED_TRACE(row.buttons[i].label);
      EXPECT_EQ(button->GetLabel(), row.buttons[i].label);
      EXPECT_EQ(button->GetHitLeft(), row.buttons[i].x);
      EXPECT_EQ(button->GetHitTop(), row.buttons[i].y);
      EXPECT_EQ(button->GetHitWidth(), row.buttons[i].width);
      EXPECT_EQ(button->GetHitHeight(), 50);
      EXPECT_EQ(button->GetLabelColour(), row.buttons[i].labelColour);
    }
    EXPECT_EQ(g_GUIManager->GetLabelFontId(), 3u);
    ASSERT_NE(g_Game->m_Player1, nullptr);
    EXPECT_EQ(g_Game->m_Player1->GetX(), row.p1x);
    EXPECT_EQ(g_Game->m_Player1->GetY(), row.p1y);
    if (row.twoPlayers) {
      ASSERT_NE(g_Game->m_Player2, nullptr);
      EXPECT_EQ(g_Game->m_Player2->GetX(), row.p2x);
      EXPECT_EQ(g_Game->m_Player2->GetY(), row.p2y);
      // Player 2 stands on the right, and a mirrored sprite faces left, toward player 1.
      EXPECT_EQ(g_Game->m_Player2->GetSprite()->IsMirrored(), 1);
    } else {
      EXPECT_EQ(g_Game->m_Player2, nullptr);
    }
    // Every enter cleared the sounds of the screen before; the versus menu adds its click.
    std::vector<std::string> playing = game.platform.audio.PlayingFiles();
    // The click is taken out because it depends on how the menu was reached. What is left must be
    // exactly one wave.mp3; music surviving from an earlier screen would make the list longer.
    playing.erase(std::remove(playing.begin(), playing.end(), "ClickMulti.mp3"), playing.end());
    EXPECT_EQ(playing, std::vector<std::string>{"wave.mp3"});
    // The players stand on these screens: their keys do nothing.
    const int x = g_Game->m_Player1->GetX();
    KeyFrame(keys::kKeyD);
    EXPECT_EQ(g_Game->m_Player1->GetX(), x);
  }
}

// Presses the button at (x, y) on a freshly entered screen; the check reads what the command changed.
struct ButtonEffect {
  // Besides labelling a failure, the name picks the starting timer flag in the loop below, so
  // renaming "settings: timer off" would change what that row tests.
  const char* name;
  std::int32_t screen;
  int x, y;
  // Holds both the plain lambdas in the table and those made by leadsTo, which carry a state with
  // them.
  std::function<bool(const cGame&)> check;
};

TEST_F(VersusScreensTest, EveryButtonRunsItsCommand) {
  // The state is captured by value because the returned check runs long after this call has ended.
  auto leadsTo = [](std::int32_t state) { return [state](const cGame& g) { return g.GetState() == state; }; };
  const ButtonEffect effects[] = {
      {"menu: main menu", kVersusMenu, 400, 475, leadsTo(Enter(kTitleMenu))},
      {"menu: quick play", kVersusMenu, 200, 475,
       [](const cGame& g) { return g.GetState() == Enter(kVersusLevel) && g.m_QuickPlay == 1; }},
      {"menu: custom", kVersusMenu, 600, 475, leadsTo(Enter(kMatchSettings))},
      {"settings: main menu", kMatchSettings, 400, 475, leadsTo(Enter(kTitleMenu))},
      {"settings: go back", kMatchSettings, 200, 475, leadsTo(Enter(kVersusMenu))},
      {"settings: level select", kMatchSettings, 600, 475, leadsTo(Enter(kVersusLevelSelect))},
      {"settings: fewer wins", kMatchSettings, 335, 205, [](const cGame& g) { return g.m_WinsNeeded == 4; }},
      {"settings: more wins", kMatchSettings, 455, 205, [](const cGame& g) { return g.m_WinsNeeded == 6; }},
      {"settings: timer off", kMatchSettings, 335, 305, [](const cGame& g) { return g.m_MatchTimer == 0; }},
      {"settings: timer on", kMatchSettings, 455, 305, [](const cGame& g) { return g.m_MatchTimer == 1; }},
      {"settings: shorter", kMatchSettings, 335, 405, [](const cGame& g) { return g.m_MatchTime == 44.0f; }},
      {"settings: longer", kMatchSettings, 455, 405, [](const cGame& g) { return g.m_MatchTime == 46.0f; }},
      {"level: previous", kVersusLevelSelect, 330, 375, [](const cGame& g) { return g.m_VersusLevelIndex == 1; }},
      {"level: next", kVersusLevelSelect, 480, 375, [](const cGame& g) { return g.m_VersusLevelIndex == 3; }},
      {"level: main menu", kVersusLevelSelect, 400, 475, leadsTo(Enter(kTitleMenu))},
      {"level: go back", kVersusLevelSelect, 195, 475, leadsTo(Enter(kMatchSettings))},
      {"level: pick crayon", kVersusLevelSelect, 600, 475, leadsTo(Enter(kCrayonSelect))},
      {"crayon: p1 previous", kCrayonSelect, 125, 375,
       [](const cGame& g) { return g.m_CrayonChoice[0] == 2 && g.m_CrayonChoice[1] == 0; }},
      {"crayon: p1 next", kCrayonSelect, 285, 375,
       [](const cGame& g) { return g.m_CrayonChoice[0] == 1 && g.m_CrayonChoice[1] == 0; }},
      {"crayon: p2 previous", kCrayonSelect, 525, 375,
       [](const cGame& g) { return g.m_CrayonChoice[0] == 0 && g.m_CrayonChoice[1] == 2; }},
      {"crayon: p2 next", kCrayonSelect, 685, 375,
       [](const cGame& g) { return g.m_CrayonChoice[0] == 0 && g.m_CrayonChoice[1] == 1; }},
      {"crayon: main menu", kCrayonSelect, 400, 475, leadsTo(Enter(kTitleMenu))},
      {"crayon: go back", kCrayonSelect, 200, 475, leadsTo(Enter(kVersusLevelSelect))},
      {"crayon: play", kCrayonSelect, 600, 475,
       [](const cGame& g) { return g.GetState() == Enter(kVersusLevel) && g.m_QuickPlay == 0; }},
  };
  for (const ButtonEffect& effect : effects) {
    SCOPED_TRACE(effect.name);
    // Starting values are set again for every row, so no command sees what the previous one
    // changed. They lie away from any limit: 5 wins become 4 or 6, 45 seconds become 44 or 46, and
    // arena 2 becomes 1 or 3.
    g_Game->m_WinsNeeded = 5;
    // Each timer button is seen changing the flag.
    g_Game->m_MatchTimer = std::string(effect.name) == "settings: timer off" ? 1 : 0;
    g_Game->m_MatchTime = 45.0f;
    g_Game->m_VersusLevelIndex = 2;
    // Both choices become 0 on entering the crayon select, so "previous" is tested across the
    // wrap, from 0 to 2. Without that reset it would give 0 from the 1 set here.
    g_Game->m_CrayonChoice[0] = g_Game->m_CrayonChoice[1] = 1;  // the crayon select starts both at red
    g_Game->m_QuickPlay = 0;
    EnterScreen(effect.screen);
    Click(effect.x, effect.y);
    EXPECT_TRUE(effect.check(*g_Game));
  }
}

TEST_F(VersusScreensTest, EscapeReturnsToTheTitleAndEnterDoesWhatTheButtonAtTheRightDoes) {
  const struct {
    std::int32_t screen;
    std::int32_t onEnter;
  } rows[] = {
      {kVersusMenu, Enter(kVersusLevel)},
      {kMatchSettings, Enter(kVersusLevelSelect)},
      {kVersusLevelSelect, Enter(kCrayonSelect)},
      {kCrayonSelect, Enter(kVersusLevel)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.screen);
    // Cleared for each row, because the versus menu's Enter key sets it and the later rows expect
    // 0.
    g_Game->m_QuickPlay = 0;
    EnterScreen(row.screen);
    KeyFrame(keys::kKeyReturn);
    EXPECT_EQ(g_Game->GetState(), row.onEnter);
    EXPECT_EQ(g_Game->m_QuickPlay, row.screen == kVersusMenu ? 1 : 0) << "only the versus menu's Enter is quick play";
    // The Enter key has already asked for another screen, so this one is entered afresh before
    // Escape is tried.
    EnterScreen(row.screen);
    KeyFrame(keys::kKeyEscape);
    EXPECT_EQ(g_Game->GetState(), Enter(kTitleMenu));
  }
}

TEST_F(VersusScreensTest, TheVersusMenuClicksOnlyWhenComingFromTheTitle) {
  Click(535, 390);  // the title's "Multiplayer"
  game.Frame();
  ASSERT_EQ(g_Game->GetState(), kVersusMenu);
  EXPECT_EQ(TimesPlayed("ClickMulti.mp3"), 1);
  // The menu uses up the flag as it plays the click; that is why coming back with "Go Back" stays
  // silent below.
  EXPECT_EQ(g_Game->m_MenuClick, 0);
  Click(600, 475);  // "Custom Play"
  game.Frame();
  ASSERT_EQ(g_Game->GetState(), kMatchSettings);
  Click(200, 475);  // "Go Back"
  game.Frame();
  ASSERT_EQ(g_Game->GetState(), kVersusMenu);
  EXPECT_EQ(TimesPlayed("ClickMulti.mp3"), 1);
  // Another visit of the title sets the flag again.
  ReturnToMainMenu();
  // This frame enters the title, which sets the flag; without it the menu would be reached with
  // the flag still 0.
  game.Frame();
  GoToMultiplayerMenu();
  game.Frame();
  EXPECT_EQ(TimesPlayed("ClickMulti.mp3"), 2);
}

TEST_F(VersusScreensTest, TheVersusMenuCrayonWalksTowardTheMouseBetweenItsStops) {
  EnterScreen(kVersusMenu);
  // Fetched after the enter, which builds the player these pointers refer to.
  cPlayer* p1 = g_Game->m_Player1;
  cSprite* sprite = p1->GetSprite();
  // In the middle band it stands in the image it has.
  MouseFrame(540, 300, false);
  // 270 and 540 are the outermost positions that still belong to the band; 269 and 541, used
  // below, are the first that make the crayon walk.
  MouseFrame(270, 300, false);
  EXPECT_EQ(p1->GetX(), 368);
  // Left of the band: 3 pixels a frame, facing left, walking, until x 300, then idle there.
  MouseFrame(269, 300, false);
  EXPECT_EQ(p1->GetX(), 365);
  EXPECT_EQ(sprite->IsMirrored(), 1);
  EXPECT_EQ(sprite->GetImage(), p1->m_WalkImage);
  // From 365 to 300 are 65 pixels, not a multiple of 3: the 22nd step would reach 299, yet the
  // crayon ends on 300 exactly. The frames left over let it turn idle.
  for (int i = 0; i < 30; ++i) MouseFrame(100, 300, false);
  EXPECT_EQ(p1->GetX(), 300);
  EXPECT_EQ(sprite->GetImage(), p1->m_IdleImage);
  // Back in the band: nothing changes, the image stays.
  MouseFrame(400, 300, false);
  EXPECT_EQ(p1->GetX(), 300);
  EXPECT_EQ(sprite->GetImage(), p1->m_IdleImage);
  EXPECT_EQ(sprite->IsMirrored(), 1);
  // Right of the band: facing right, up to x 430.
  MouseFrame(541, 300, false);
  EXPECT_EQ(p1->GetX(), 303);
  EXPECT_EQ(sprite->IsMirrored(), 0);
  EXPECT_EQ(sprite->GetImage(), p1->m_WalkImage);
  // The same at the other stop: 127 pixels from 303 to 430 take 43 steps, the last one cut short,
  // so 60 frames are enough.
  for (int i = 0; i < 60; ++i) MouseFrame(700, 300, false);
  EXPECT_EQ(p1->GetX(), 430);
  EXPECT_EQ(sprite->GetImage(), p1->m_IdleImage);
}

// The pixels of a row's number, centred at x 400 between the row's buttons.
std::vector<std::uint32_t> RowOf(const Frame& f, int top) {
  // The strip lies in the gap between the two buttons, which end at x 360 and begin again at 430,
  // so no button pixel gets in. Alpha is dropped, and the pixels are stored line by line so that
  // two strips can be compared directly.
  std::vector<std::uint32_t> row;
  for (int y = top; y < top + 40; ++y)
    for (int x = 362; x < 428; ++x) row.push_back(f.At(x, y) & 0xFFFFFFu);
  return row;
}

TEST_F(VersusScreensTest, MatchSettingsShowTheWinsTheTimerAndTheMatchTimeLessOne) {
  EnterScreen(kMatchSettings);
  // Over the plain clear, the same text looks the same in every row.
  g_Game->m_PictureTiles[0]->SetImage(0);
  // With both picture tiles at image 0, the backdrop behind the rows cannot make equal text look
  // different.
  g_Game->m_PictureTiles[1]->SetImage(0);
  // The number rows draw the same text in the same font: "40" as the wins needed looks like the match
  // time 41.0 less one, and 60 like the largest time 61.0.
  const struct {
    // The time shown loses one second and then its fraction: 41.9 - 1 = 40.9 is drawn as 40, the
    // same as for 41.0.
    float time;
    int wins;
  } rows[] = {{41.0f, 40}, {41.9f, 40}, {61.0f, 60}, {31.0f, 30}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.time);
    g_Game->m_MatchTime = row.time;
    g_Game->m_WinsNeeded = row.wins;
    const Frame f = Render();
    const std::vector<std::uint32_t> time = RowOf(f, 390), wins = RowOf(f, 190);
    // Two empty strips would also be equal, so the row must first contain some dark pixels, that
    // is, a number was drawn.
    EXPECT_GT(std::count_if(time.begin(), time.end(), [](std::uint32_t c) { return Red(c) < 100; }), 30);
    EXPECT_TRUE(time == wins);
  }
  g_Game->m_MatchTime = 41.0f;
  // The counter-check: 41 wins against a time shown as 40 must give different strips, which proves
  // that the comparison can tell neighbouring numbers apart.
  g_Game->m_WinsNeeded = 41;
  const Frame f = Render();
  EXPECT_FALSE(RowOf(f, 390) == RowOf(f, 190));

  // The timer row reads "ON" or "OFF", and only that row changes.
  g_Game->m_MatchTimer = 0;
  const Frame off = Render();
  g_Game->m_MatchTimer = 1;
  const Frame on = Render();
  EXPECT_GT(on.Diff(off, 362, 290, 428, 330), 20);
  // The difference over the whole frame equals that inside the timer row, so no pixel outside it
  // changed.
  EXPECT_EQ(on.DiffAll(off), on.Diff(off, 362, 290, 428, 330));
}

TEST_F(VersusScreensTest, TheLevelSelectShowsThePreviewAndNumberOfTheArena) {
  EnterScreen(kVersusLevelSelect);
  cTextureManager* textures = g_Renderer->GetTextureManager();
  const struct {
    int index;
    const char* picture;
    int x, y;
  } rows[] = {{0, "Multi0Pick.png", 215, 170},
              {1, "Multi1Pick.png", 180, 130},
              {2, "Multi2Pick.png", 105, 102},
              {3, "Multi3Pick.png", 210, 120},
              {4, "Multi4Pick.png", 200, 130}};
  // Holds the frame of the arena before. It is still empty at index 0, so the comparison starts
  // with index 1.
  Frame previous;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.index);
    g_Game->m_VersusLevelIndex = row.index;
    const Frame f = Render();
    cTile* preview = g_Game->m_PictureTiles[2];
    EXPECT_EQ(preview->GetX(), row.x);
    EXPECT_EQ(preview->GetY(), row.y);
    // Asking for a picture that is already loaded gives back its image number, so this compares
    // the tile with the picture by name.
    EXPECT_EQ(preview->GetImage(), textures->LoadImage(row.picture, cUVRect(0.0f, 1.0f, 0.0f, 1.0f)));
    if (row.index > 0) {
      EXPECT_GT(f.Diff(previous, 340, 360, 460, 400), 20) << "LEVEL: number changed";
    }
    previous = f;
  }
  // Rendering the same arena again loads nothing new.
  const std::size_t images = textures->ImageCount();
  Render();
  EXPECT_EQ(textures->ImageCount(), images);
}

TEST_F(VersusScreensTest, TheCrayonSelectStartsRedAndTintsFromTheNextFrame) {
  // Choices other than 0, so that the reset on entering can be seen.
  g_Game->m_CrayonChoice[0] = 2;
  g_Game->m_CrayonChoice[1] = 1;
  EnterScreen(kCrayonSelect);
  EXPECT_EQ(g_Game->m_CrayonChoice[0], 0);
  EXPECT_EQ(g_Game->m_CrayonChoice[1], 0);
  EXPECT_EQ(g_Game->m_Player1->GetSprite()->GetColour(), 0xFFFF0000u);
  EXPECT_EQ(g_Game->m_Player2->GetSprite()->GetColour(), 0xFFFF0000u);

  // Makes a test for pixels within 30 of the wanted colour in red, green and blue; alpha is
  // ignored. The margin allows for shading, and the colour is captured by value for use after the
  // call.
  auto near = [](std::uint32_t want) {
    return [want](std::uint32_t c) {
      return std::abs(Red(c) - Red(want)) < 30 && std::abs(Green(c) - Green(want)) < 30 &&
             std::abs(Blue(c) - Blue(want)) < 30;
    };
  };
  const struct {
    int choice;
    // The crayon's tint and the colour of its text are separate values; for choices 0 and 1 they
    // differ.
    std::uint32_t sprite, text;
  } cards[] = {{0, 0xFFFF0000u, 0xFFD70000u}, {1, 0xFF00FF00u, 0xFF2B8321u}, {2, 0xFF0000FFu, 0xFF0000FFu}};
  for (const auto& card : cards) {
    SCOPED_TRACE(card.choice);
    g_Game->m_CrayonChoice[0] = card.choice;
    // Player 2 takes the next crayon, with 2 going round to 0, so the players never share a colour
    // and swapped tints would be noticed.
    g_Game->m_CrayonChoice[1] = (card.choice + 1) % 3;
    // White stands for "not yet tinted": the first render draws player 1 with it and sets the tint
    // afterwards, so the colour appears in the second render.
    g_Game->m_Player1->GetSprite()->SetColour(0xFFFFFFFFu);
    const Frame first = Render();
    // The tint is set after the players were drawn.
    EXPECT_EQ(g_Game->m_Player1->GetSprite()->GetColour(), card.sprite);
    EXPECT_EQ(first.Count(180, 290, 244, 376, near(card.sprite)), 0);
    const Frame second = Render();
    EXPECT_GT(second.Count(180, 290, 244, 376, near(card.sprite)), 100);
    EXPECT_GT(second.Count(80, 120, 340, 300, near(card.text)), 20);
    EXPECT_EQ(g_Game->m_Player2->GetSprite()->GetColour(), cards[(card.choice + 1) % 3].sprite);
    // Player 2's text is looked for in the right half, player 1's in the left, so neither can pass
    // for the other.
    EXPECT_GT(second.Count(420, 120, 800, 300, near(cards[(card.choice + 1) % 3].text)), 20);
  }
}

}  // namespace
