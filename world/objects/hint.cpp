/*
 * Draws two separate kinds of help. A cHint fixes its pictures and texts in the constructor, and
 * its Render works out the screen rectangle for the text from the camera each time. A cHintSystem
 * instead changes every frame: Update keeps its bubble in place on the screen and moves the alpha
 * up or down depending on whether player 1's circle overlaps the area. Both use g_Renderer without
 * a check, so it must exist first, and cHintSystem::LoadTextures must run before a bubble is
 * created.
 */
#include "world/objects/hint.h"

#include <cstring>

#include "core/base/globals.h"
#include "core/base/value_types.h"
#include "core/game.h"
#include "graphics/animation.h"
#include "graphics/font_manager.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "platform/crt.h"
#include "world/collision/collision_physics.h"
#include "world/player.h"

std::uint32_t g_ThoughtBubbleImages[8] = {0, 0, 0, 0, 0, 0, 0, 0};

namespace {

const cUVRect kWholeImage(0.0f, 1.0f, 0.0f, 1.0f);

// Indexed by kind, so the order is fixed; a new picture also needs a higher kLastKind, which sets
// the size and the constructor's range check.
const char* const kPictures[cHint::kLastKind + 1] = {
    "hint_blank.png",
    "hint_movement.png",
    "hint_jump.png",
    "hint_draw.png",
    "hint_highjump.png",
    "hint_up.png",
    "hint_down.png",
    "hint_left.png",
    "hint_right.png",
    "hint_up_left.png",
    "hint_up_right.png",
    "hint_down_left.png",
    "hint_down_right.png",
    "hint_level_draw.png",
    "hint_level_draw_beat.png",
    "hint_question.png",
    "hint_draw_no_beat.png",
    "hint_no_draw.png",
    "hint_exit.png",
    "hint_draw_no_beatdesert.png",
    "hint_level_draw_no.png",
};

// The door signs, which carry a text; every other kind is only its picture.
bool ShowsText(std::int32_t kind) {
  // A kind not listed here ends Render after its picture, and its text rectangle stays at zero.
  return kind == 0 || kind == 13 || kind == 14 || kind == 16 || kind == 19 || kind == 20;
}

// What a style draws beside the picture: the world's mini picture, which of the two texts, its colour.
struct StyleLook {
  bool mini;
  bool levelText;  // else the sign text
  std::uint32_t colour;
};
// Indexed by style: 0 to 3 show the level number, 4 to 12 the sign text. The last index must stay
// equal to kTutorialStyle, which Render uses as its upper limit.
const StyleLook kStyles[13] = {
    {false, true, 0xFF000000u},  {true, true, 0xFF00B900u},   {true, true, 0xFFFF8000u},   {true, true, 0xFF0000FFu},
    {false, false, 0xFFD70000u}, {false, false, 0xFF008000u}, {false, false, 0xFF0000FFu}, {false, false, 0xFF000000u},
    {false, false, 0xFF804000u}, {false, false, 0xFFFFFF00u}, {false, false, 0xFFFF8000u}, {false, false, 0xFF8000FFu},
    {true, false, 0xFF00B900u},
};
constexpr std::int32_t kTutorialSign = 4;
constexpr std::int32_t kTutorialStyle = 12;
constexpr std::uint32_t kSignFont = 7;
constexpr std::uint32_t kCentred = cFontManager::kCenter;

const char* MiniPicture(std::int32_t style) {
  switch (style) {
    case 1:
      return "grassy_background_mini2.png";
    case 2:
      return "desert_background_mini2.png";
    case 3:
      return "snowy_background_mini2.png";
    default:
      return nullptr;
  }
}

// A leading line break moves a one-line text down to the second line.
const char* SignText(std::int32_t sign) {
  switch (sign) {
    case 1:
      return "NEW \nGAME";
    case 2:
      return "\nCONTINUE";
    case 3:
      return "\nOPTIONS";
    case 4:
      return "TUTORIAL";
    case 5:
      return "SELECT \nA FILE";
    case 6:
      return "SELECT \nA LEVEL";
    default:
      return "";
  }
}

constexpr std::int16_t kFadeStep = 10;
constexpr std::int32_t kBubbleScreenX = 144, kBubbleScreenY = 50;
constexpr std::uint32_t kBubbleWhite = 0x00FFFFFFu;

}  // namespace

cHint::cHint(std::int32_t kind, std::int32_t x, std::int32_t y, std::int32_t world, std::int32_t stage,
             std::int32_t style, std::int32_t number, std::int32_t sign)
    : m_Kind(kind),
      m_Picture(0, 0),
      m_MiniPicture(0, 0),
      m_Fonts(g_Renderer->GetFontManager()),
      m_Textures(g_Renderer->GetTextureManager()),
      m_Stage(stage),
      m_World(world),
      m_X(x),
      m_Y(y),
      m_Style(style),
      m_Number(number) {
  const bool known = kind >= 0 && kind <= kLastKind;
  // An unknown kind gets image 0 instead of reading outside the table.
  m_Picture.SetImage(known ? m_Textures->LoadImage(kPictures[kind], kWholeImage) : 0);
  m_Picture.SetPosition(x, y);
  // Uses the style passed in, not m_Style, which the tutorial sign replaces below. A tutorial sign
  // given style 1 thus keeps the grassy mini picture, while style 12 itself has none.
  const char* mini = MiniPicture(style);
  m_MiniPicture.SetImage(mini ? m_Textures->LoadImage(mini, kWholeImage) : 0);
  m_MiniPicture.SetPosition(x + 26, y - 60);
  // World 2 and stage 5 give "2-5" on the second line.
  plat::FormatInto(m_LevelText, sizeof m_LevelText, "LEVEL: \n%d-%d", world, stage);
  plat::FormatInto(m_SignText, sizeof m_SignText, "%s", SignText(sign));
  if (sign == kTutorialSign) m_Style = kTutorialStyle;
}

cHint::~cHint() = default;

void cHint::Render() {
  m_Picture.Draw();
  if (!ShowsText(m_Kind)) return;
  const cPoint* camera = g_Renderer->GetCamera();
  // The pictures keep level coordinates, but the text needs screen coordinates. With m_X = 1000
  // and the camera at 900, ex is 100 and the text spans 112 to 212.
  const std::int32_t ex = m_X - static_cast<std::int16_t>(camera->x);
  const std::int32_t ey = m_Y - static_cast<std::int16_t>(camera->y);
  m_TextRect.left = ex + 12;
  m_TextRect.top = ey + 10;
  m_TextRect.right = ex + 112;
  m_TextRect.bottom = ey + 120;
  // Guards the table lookup; the rectangle above is updated even for a style outside the table.
  if (m_Style < 0 || m_Style > kTutorialStyle) return;
  const StyleLook& look = kStyles[m_Style];
  if (look.mini) m_MiniPicture.Draw();
  m_Fonts->DrawTextInRect(kSignFont, look.levelText ? m_LevelText : m_SignText, &m_TextRect, look.colour, kCentred);
}

cHintSystem::cHintSystem(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t kind)
    : m_X(x), m_Y(y), m_Radius(radius), m_Bubble(0, 0) {
  m_Bubble.SetImage(g_ThoughtBubbleImages[kind >= 0 && kind < 8 ? kind : 0]);
  // Alpha 0 matches the starting m_Alpha, so the bubble is invisible until Update fades it in.
  m_Bubble.SetColour(kBubbleWhite);
}

cHintSystem::~cHintSystem() = default;

void cHintSystem::GetArea(std::int32_t area[3]) const {
  area[0] = m_X;
  area[1] = m_Y;
  area[2] = m_Radius;
}

void cHintSystem::SetArea(const std::int32_t area[3]) {
  m_X = area[0];
  m_Y = area[1];
  m_Radius = area[2];
}

void cHintSystem::LoadTextures() {
  const std::uint32_t sheet = g_Renderer->GetTextureManager()->LoadTexture("thought_bubble.png");
  cAnimationManager* animations = g_Renderer->GetAnimationManager();
  for (std::uint32_t k = 0; k < 8; ++k) {
    // Packs y into the high 16 bits and x into the low 16. The sheet is read down its columns,
    // four bubbles each: k = 5 is column 1, row 1, at x 512, y 256.
    const std::uint32_t origin = ((256 * (k % 4)) << 16) | (512 * (k / 4));
    g_ThoughtBubbleImages[k] = animations->CreateStripAnimation(sheet, 1, 60, 512, 256, origin);
  }
}

void cHintSystem::Update() {
  const cPoint* camera = g_Renderer->GetCamera();
  // The bubble has a level position, so it is moved along with the camera every frame to look
  // fixed on the screen.
  m_Bubble.SetPosition(camera->x + kBubbleScreenX, camera->y + kBubbleScreenY);
  const cPlayer* p1 = g_Game ? g_Game->m_Player1 : nullptr;
  // Without a player 1 this is false and the bubble fades out.
  const bool inside = p1 && CirclesOverlap(p1->GetX() + p1->m_CircleOffsetX, p1->GetY() + p1->m_CircleOffsetY,
                                           p1->m_CircleRadius, m_X, m_Y, m_Radius);
  if (inside) {
    // The fade counts updates, not time: from 0 it takes 26 of them, 25 steps to 250 and a last
    // one capped at 255. Leaving the area halfway reverses from the current value without a jump.
    m_Alpha = static_cast<std::int16_t>(m_Alpha + kFadeStep > 255 ? 255 : m_Alpha + kFadeStep);
  } else {
    m_Alpha = static_cast<std::int16_t>(m_Alpha - kFadeStep < 0 ? 0 : m_Alpha - kFadeStep);
  }
  // Alpha goes into the top byte over white: 250 gives 0xFAFFFFFF. The clamping above keeps it
  // within 0 to 255, so it cannot disturb the colour.
  m_Bubble.SetColour((static_cast<std::uint32_t>(m_Alpha) << 24) | kBubbleWhite);
  m_Bubble.Update();
}

void cHintSystem::Render() { m_Bubble.Draw(); }
