#pragma once
// Help in the levels: cHint is a sign picture at a fixed place (the tutorial's pictograms, the no-drawing
// and exit marks, the door signs with their level numbers and texts); cHintSystem is a thought bubble
// that fades in at the top of the screen while player 1 stands in its circular area.
#include <cstdint>
#include <string>

#include "core/base/managed.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "platform/types.h"
#include "world/auto_list.h"

class cFontManager;
class cTextureManager;

// The eight thought bubbles, cut from "thought_bubble.png".
extern std::uint32_t g_ThoughtBubbleImages[8];

class cHint : public cAutoList<cHint>, public cManaged<cHint> {
 public:
  static constexpr std::int32_t kLastKind = 20;

  // A sign of the kind's picture with its top-left corner at (x, y). The door signs show the level
  // number made from world and stage, or the text chosen by sign, in the colour of the style.
  cHint(std::int32_t kind, std::int32_t x, std::int32_t y, std::int32_t world, std::int32_t stage, std::int32_t style,
        std::int32_t number, std::int32_t sign);
  ~cHint() override;
  cHint(const cHint&) = delete;
  cHint& operator=(const cHint&) = delete;

  void Render();

  // Kept from the level file; nothing shows it.
  void SetHoverText(const std::string& text) { m_HoverText = text; }
  const std::string& GetHoverText() const { return m_HoverText; }
  std::int32_t GetKind() const { return m_Kind; }
  std::int32_t GetStyle() const { return m_Style; }
  const char* GetLevelText() const { return m_LevelText; }
  const char* GetSignText() const { return m_SignText; }
  const cTile& GetPicture() const { return m_Picture; }
  const cTile& GetMiniPicture() const { return m_MiniPicture; }
  const plat::Rect& GetTextRect() const { return m_TextRect; }

 private:
  std::string m_HoverText;
  std::int32_t m_Kind;
  cTile m_Picture;
  cTile m_MiniPicture;
  cFontManager* m_Fonts;
  cTextureManager* m_Textures;
  std::int32_t m_Stage, m_World;
  std::int32_t m_X, m_Y;
  std::int32_t m_Style;
  std::int32_t m_Number;
  char m_LevelText[32] = {};
  char m_SignText[32] = {};
  plat::Rect m_TextRect{};
};

class cHintSystem : public cAutoList<cHintSystem> {
 public:
  // An area of the circle (x, y, radius) in level pixels showing the bubble of the kind (0 .. 7).
  cHintSystem(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t kind);
  ~cHintSystem() override;
  cHintSystem(const cHintSystem&) = delete;
  cHintSystem& operator=(const cHintSystem&) = delete;

  // x, y and radius of the area.
  virtual void GetArea(std::int32_t area[3]) const;
  virtual void SetArea(const std::int32_t area[3]);

  static void LoadTextures();

  // Each frame: the bubble stands at the top of the screen and fades in while player 1 is in the area,
  // out while it is not.
  void Update();
  void Render();

  std::int16_t GetAlpha() const { return m_Alpha; }
  const cSprite& GetBubble() const { return m_Bubble; }

 private:
  std::int32_t m_X, m_Y, m_Radius;
  std::int16_t m_Alpha = 0;
  cSprite m_Bubble;
};
