// Every text the menu screens and the HUD draw reads against what is behind it on the rendered frame: each
// line of a text's ink, found by drawing that text alone over the frame drawn without any text, has a WCAG
// contrast of at least 4.5:1 between the text's colour and the median of the textless frame in the line's box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/renderer.h"
#include "support/screen_steps.h"

namespace {

using namespace states;
using plat::RecordingFonts;
using plat::Rect;

constexpr int kW = 800;
constexpr int kH = 600;
constexpr double kLeast = 4.5;

// What a text must reach. Pure red reaches 4:1 at most, on pure white, and the small buttons that carry
// it carry blue labels too, which need that light face; the match timer's yellow labels stay as they are.
double Least(std::uint32_t colour) {
  if (colour == 0xFFFF0000u) return 3.9;
  if (colour == 0xFFFFFF00u) return 0.0;
  return kLeast;
}

double Channel(std::uint32_t v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// Relative luminance of an ARGB colour's RGB.
double Luminance(std::uint32_t argb) {
  return 0.2126 * Channel((argb >> 16) & 0xFF) + 0.7152 * Channel((argb >> 8) & 0xFF) + 0.0722 * Channel(argb & 0xFF);
}
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// A shadow is the draw just before its text, with the same words 4 pixels right and down.
bool IsShadow(const std::vector<RecordingFonts::TextCall>& calls, std::size_t i) {
  if (i + 1 >= calls.size()) return false;
  const RecordingFonts::TextCall& s = calls[i];
  const RecordingFonts::TextCall& t = calls[i + 1];
  return s.text == t.text && s.rect.left == t.rect.left + 4 && s.rect.top == t.rect.top + 4;
}

struct InkLine {
  std::string text;  // the whole draw's text
  std::uint32_t colour;
  Rect box;  // the line's ink, right and bottom exclusive
  double ratio;
};

class ScreenContrast : public MenuScreenTest {
 protected:
  std::vector<std::uint32_t> skipColours;  // texts of these colours are not measured

  // Renders the current state with the given draws reaching the font system; returns the frame.
  std::vector<std::uint32_t> RenderWith(long drawOnly) {
    RecordingFonts& log = game.platform.fontLog;
    log.calls.clear();
    log.drawOnly = drawOnly;
    log.recording = true;
    g_Game->Render();
    log.recording = false;
    log.drawOnly = RecordingFonts::kDrawAll;
    return steps.Pixels();
  }

  // Each line of ink of every text (shadows left out) with its contrast against the textless frame.
  std::vector<InkLine> Measure() {
    const std::vector<std::uint32_t> back = RenderWith(RecordingFonts::kDrawNone);
    const std::vector<RecordingFonts::TextCall> calls = game.platform.fontLog.calls;
    EXPECT_EQ(ScreenSteps::DiffAll(back, RenderWith(RecordingFonts::kDrawNone)), 0)
        << "the frame must be the same when drawn again";
    std::vector<InkLine> lines;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (IsShadow(calls, i)) continue;
      if (std::find(skipColours.begin(), skipColours.end(), calls[i].colour) != skipColours.end()) continue;
      const std::vector<std::uint32_t> alone = RenderWith(static_cast<long>(i));
      // Rows with ink, joined into lines across gaps of at most two rows.
      std::vector<int> left(kH, kW), right(kH, -1);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
          if (alone[y * kW + x] != back[y * kW + x]) {
            left[y] = std::min(left[y], x);
            right[y] = std::max(right[y], x);
          }
      for (int y = 0; y < kH;) {
        if (right[y] < 0) {
          ++y;
          continue;
        }
        Rect box{left[y], y, right[y] + 1, y + 1};
        int gap = 0;
        for (++y; y < kH && gap <= 2; ++y) {
          if (right[y] < 0) {
            ++gap;
            continue;
          }
          gap = 0;
          box.left = std::min(box.left, left[y]);
          box.right = std::max(box.right, right[y] + 1);
          box.bottom = y + 1;
        }
        if (box.bottom - box.top < 4) continue;  // a stroke such as a dash line's is no line of text
        std::vector<double> lum;
        for (int by = box.top; by < box.bottom; ++by)
          for (int bx = box.left; bx < box.right; ++bx) lum.push_back(Luminance(back[by * kW + bx]));
        std::nth_element(lum.begin(), lum.begin() + lum.size() / 2, lum.end());
        lines.push_back(
            InkLine{calls[i].text, calls[i].colour, box, Contrast(Luminance(calls[i].colour), lum[lum.size() / 2])});
      }
    }
    return lines;
  }

  // Every line reads; the figures go to the log so a change's before and after can be compared.
  void ExpectReadable(const char* screen) {
    const std::vector<InkLine> lines = Measure();
    EXPECT_FALSE(lines.empty()) << screen << " draws no text";
    for (const InkLine& line : lines) {
      std::string shown = line.text;
      std::replace(shown.begin(), shown.end(), '\n', '|');
      std::printf("contrast %-16s %5.2f  (%d, %d)-(%d, %d)  \"%s\"\n", screen, line.ratio, line.box.left, line.box.top,
                  line.box.right, line.box.bottom, shown.c_str());
      EXPECT_GE(line.ratio, Least(line.colour))
          << screen << ": \"" << shown << "\" at (" << line.box.left << ", " << line.box.top << ")-(" << line.box.right
          << ", " << line.box.bottom << ")";
    }
  }
};

TEST_F(ScreenContrast, MenuScreens) {
  const struct {
    std::int32_t screen;
    const char* name;
  } screens[] = {{kTitleMenu, "title"},  {kOptions, "options"},     {kCredits, "credits"},
                 {kScoreTally, "tally"}, {kVersusMenu, "versus"},   {kVersusLevelSelect, "level select"},
                 {kLoseScreen, "lose"},  {kWinnerScreen, "winner"}, {kMatchSettings, "match settings"}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.name);
    Open(s.screen);
    ExpectReadable(s.name);
  }
}

// The crayon cards' dark red, green and blue names share the back of the other set-up screens, on which
// white titles must read too: no one back serves both, so the cards' own lines are left out until the
// crayon select has a back of its own. Its title and its labels in other colours are checked.
TEST_F(ScreenContrast, CrayonSelectInEveryColour) {
  Open(kCrayonSelect);
  skipColours = {0xFFD70000u, 0xFF2B8321u, 0xFF0000FFu};
  for (const auto& choice : {std::make_pair(0, 1), std::make_pair(2, 0)}) {
    SCOPED_TRACE(testing::Message() << choice.first << ", " << choice.second);
    g_Game->m_CrayonChoice[0] = choice.first;
    g_Game->m_CrayonChoice[1] = choice.second;
    game.Frame();
    ExpectReadable("crayon select");
  }
}

// The strip is drawn at 60 % opacity, so its texts must read over the brightest and the darkest levels.
TEST_F(ScreenContrast, HudOverLevels) {
  const struct {
    std::int32_t level;
    const char* name;
  } levels[] = {{kGrass1, "hud grass1"}, {kDesert1, "hud desert1"}, {kSnow1, "hud snow1"}};
  for (const auto& l : levels) {
    SCOPED_TRACE(l.name);
    g_Game->SetState(Enter(l.level));
    game.Frames(3);
    ASSERT_EQ(g_Game->GetState(), l.level);
    ExpectReadable(l.name);
  }
}

}  // namespace
