// Hints: signs from the block pool with their pictures and texts, the hint elements of a level file,
// and the thought bubbles that fade in while player 1 stands in their areas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/memory_pool.h"
#include "graphics/font_manager.h"
#include "support/level_fixture.h"
#include "support/object_frames.h"
#include "support/world_fixture.h"
#include "world/objects/cannon.h"
#include "world/objects/conveyor.h"
#include "world/objects/hint.h"

namespace {

using namespace world_test;

const cUVRect kWhole(0.0f, 1.0f, 0.0f, 1.0f);

// Adds the bubble pictures and the font numbering that signs rely on to the world fixture. Tests
// here create most objects with new and keep no owner, because the objects enter their type's
// cAutoList and TearDown empties those lists.
class Hints : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    cHintSystem::LoadTextures();
    // Font 7 of the level states: "Seriffic Grunge.ttf" at 24, after the loader's, the HUD's and the
    // pause menu's fonts.
    cFontManager* fonts = g_Renderer->GetFontManager();
    fonts->UnloadAll();
    // Font numbers count up from 1 after UnloadAll, and loading the same font again still takes a
    // new number. These six loads therefore use up 1 to 6, and the next one must return 7. If it
    // does not, the fatal check in SetUp keeps the test body from running.
    for (int i = 0; i < 6; ++i) fonts->LoadFont("Seriffic Grunge.ttf", false, 27, 0, 0);
    ASSERT_EQ(fonts->LoadFont("Seriffic Grunge.ttf", false, 24, 0, 0), 7u);
  }
  void TearDown() override {
    // The lists are emptied before the base class takes the world down, so objects left over by a
    // test do not reach the next one.
    cAutoList<cHint>::DeleteAll();
    cAutoList<cHintSystem>::DeleteAll();
    cAutoList<cConveyor>::DeleteAll();
    cAutoList<cCannon>::DeleteAll();
    WorldTest::TearDown();
  }
  // The middle of the player's collision circle, in world coordinates. Areas and cannons are
  // placed relative to this point, since the player's own position is the corner the circle
  // offsets start from.
  static cPoint Centre(const cPlayer* p) {
    return cPoint(p->GetX() + p->m_CircleOffsetX, p->GetY() + p->m_CircleOffsetY);
  }
};

// Goes from an image number to the texture behind it. Comparing textures shows which picture file
// is in use, as loading a name that is already loaded must give the same texture number again.
std::uint32_t TextureOf(std::uint32_t image) { return g_Renderer->GetTextureManager()->GetImage(image).textureId; }

TEST_F(Hints, AHintTakesOneBlockOfItsSizeFromThePoolAndGivesItBack) {
  // Pool counts are compared with values read at the start, not with fixed numbers, so blocks that
  // other objects hold do not matter.
  const std::int32_t live = g_MemoryPool.GetLiveBlocks();
  cHint* hint = new cHint(1, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(g_MemoryPool.GetLiveBlocks(), live + 1);
  cBlockPool* pool = g_MemoryPool.FindPool(cManaged<cHint>::BlockSize());
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(cManaged<cHint>::BlockSize(), sizeof(cHint));
  EXPECT_EQ(pool->GetBlocksPerChunk(), 10u);
  // The hint lives in a block of that pool; once deleted, the block is free again.
  void* const block = hint;
  EXPECT_TRUE(pool->Owns(block));
  const std::uint32_t frees = pool->GetFrees();
  const std::uint32_t used = pool->GetBlocksInUse();
  delete hint;
  // Owns answers for blocks in use, not for an address range: the same address was accepted before
  // the delete and is refused after it. Only the saved pointer value is used here, the hint itself
  // is gone.
  EXPECT_FALSE(pool->Owns(block));
  EXPECT_EQ(g_MemoryPool.GetLiveBlocks(), live);
  EXPECT_EQ(pool->GetFrees(), frees + 1);
  EXPECT_EQ(pool->GetBlocksInUse(), used - 1);

  // Eleven hints at once need a second chunk; emptying the list gives every block back.
  const std::uint32_t chunks = pool->GetChunks();
  const std::uint32_t inUse = pool->GetBlocksInUse();
  for (int i = 0; i < 11; ++i) new cHint(2, 32 * i, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(pool->GetBlocksInUse(), inUse + 11);
  // The chunk count has to grow only if the old chunks cannot hold eleven more blocks. With one
  // empty chunk, 0 + 11 exceeds 10 and at least 2 chunks are expected; with two empty ones, 11
  // fits into 20 and no growth is required.
  EXPECT_GE(pool->GetChunks(), chunks + (inUse + 11 > chunks * 10 ? 1u : 0u));
  cAutoList<cHint>::DeleteAll();
  EXPECT_EQ(g_MemoryPool.GetLiveBlocks(), live);
  EXPECT_EQ(pool->GetBlocksInUse(), inUse);
}

TEST_F(Hints, PicturesByKindAndTextsBySignAndStyle) {
  // The index is the kind, so the order of these names is part of the check. Kinds run from 0 to
  // 20.
  const char* const pictures[21] = {"hint_blank.png",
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
                                    "hint_level_draw_no.png"};
  cTextureManager* textures = g_Renderer->GetTextureManager();
  for (int kind = 0; kind <= 20; ++kind) {
    cHint hint(kind, 10, 100, 0, 0, 0, 0, 0);
    EXPECT_EQ(TextureOf(hint.GetPicture().GetImage()), textures->LoadTexture(pictures[kind])) << kind;
    // Without this check, a picture missing on both sides would pass as 0 equal to 0.
    EXPECT_NE(TextureOf(hint.GetPicture().GetImage()), 0u) << kind;
  }
  // A kind past the end of the table gets image 0 instead of a picture.
  EXPECT_EQ(cHint(21, 0, 0, 0, 0, 0, 0, 0).GetPicture().GetImage(), 0u);

  struct Case {
    std::int32_t style, sign;
    const char* mini;  // null: image 0
    std::int32_t styleAfter;
    const char* signText;
  };
  // Styles 1 to 3 choose a mini picture, and the other styles here have none. The text follows the
  // sign number. Sign 4 with style 0 is the one case where the constructor changes the style, from
  // 0 to 12.
  const Case cases[] = {
      {1, 0, "grassy_background_mini2.png", 1, ""},
      {2, 1, "desert_background_mini2.png", 2, "NEW \nGAME"},
      {3, 2, "snowy_background_mini2.png", 3, "\nCONTINUE"},
      {0, 4, nullptr, 12, "TUTORIAL"},
      {5, 3, nullptr, 5, "\nOPTIONS"},
      {6, 5, nullptr, 6, "SELECT \nA FILE"},
      {7, 6, nullptr, 7, "SELECT \nA LEVEL"},
      {8, 7, nullptr, 8, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    cHint hint(14, 200, 150, 3, 2, c.style, 9, c.sign);
    EXPECT_STREQ(hint.GetLevelText(), "LEVEL: \n3-2");
    EXPECT_STREQ(hint.GetSignText(), c.signText);
    EXPECT_EQ(hint.GetStyle(), c.styleAfter);
    if (c.mini) {
      EXPECT_EQ(TextureOf(hint.GetMiniPicture().GetImage()), textures->LoadTexture(c.mini));
    } else {
      EXPECT_EQ(hint.GetMiniPicture().GetImage(), 0u);
    }
    // The mini picture sits 26 right of and 60 above the sign's corner: 200 + 26 = 226 and 150 -
    // 60 = 90.
    EXPECT_EQ(hint.GetMiniPicture().GetX(), 226);
    EXPECT_EQ(hint.GetMiniPicture().GetY(), 90);
  }
}

// Pixels in the rectangle where the two frames differ and the first one leans toward the colour: its
// strongest channel is the colour's strongest one.
int TextPixels(const std::vector<std::uint32_t>& with, const std::vector<std::uint32_t>& without, const plat::Rect& r,
               std::uint32_t colour) {
  // Gives 0 for red, 1 for green, 2 for blue and -1 on a tie for the top. White and grey pixels
  // thus never match a coloured text: 0xFF00B900 gives 1, while white gives -1. Blended edge
  // pixels still count as long as they lean toward the text colour.
  auto strongest = [](std::uint32_t p) {
    const int c[3] = {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                      static_cast<int>(p & 0xFF)};
    return c[0] > c[1] && c[0] > c[2] ? 0 : c[1] > c[0] && c[1] > c[2] ? 1 : c[2] > c[0] && c[2] > c[1] ? 2 : -1;
  };
  int n = 0;
  // Right and bottom are exclusive, so rectangles that share an edge do not count a pixel twice.
  for (std::int32_t y = r.top; y < r.bottom; ++y)
    for (std::int32_t x = r.left; x < r.right; ++x) {
      const std::uint32_t a = object_frames::At(with, x, y), b = object_frames::At(without, x, y);
      n += a != b && strongest(a) == strongest(colour);
    }
  return n;
}

TEST_F(Hints, DoorSignsShowTheirTextInTheColourOfTheirStyle) {
  struct Case {
    std::int32_t kind, style, sign;
    std::uint32_t colour;
    bool text;
    const char* shot;
  };
  const Case cases[] = {
      {14, 1, 0, 0xFF00B900u, true, "hint_level_sign"},    // grassy mini picture and the level number
      {0, 0, 4, 0xFF00B900u, true, "hint_tutorial_sign"},  // "TUTORIAL", style 12
      {13, 4, 1, 0xFFD70000u, true, "hint_new_game_sign"},
      {1, 1, 1, 0xFF00B900u, false, "hint_movement"},  // a pictogram: only its picture
      {14, 13, 0, 0xFF00B900u, false, nullptr},        // a style without text
  };
  for (const Case& c : cases) {
    // Puts kind and style into one number for failure messages: kind 14 with style 1 reads 1401.
    SCOPED_TRACE(c.kind * 100 + c.style);
    cHint hint(c.kind, 200, 150, 3, 2, c.style, 0, c.sign);
    const auto withText = object_frames::Frame(
        100, 50, [&] { hint.Render(); }, c.shot);
    // The camera is at (100, 50), which puts the sign at (100, 100) on the screen. Adding 12 and
    // 10 gives the corner (112, 110), and the text box is 100 wide and 110 high.
    const plat::Rect expected{112, 110, 212, 220};  // 12 right of and 10 below the sign's corner on the screen
    const cTile& picture = hint.GetPicture();
    // The same sign picture drawn alone is the baseline, so the differences left over come from
    // what Render adds to it.
    const auto pictureOnly = object_frames::Frame(100, 50, [&] { const_cast<cTile&>(picture).Draw(); });
    if (c.text) {
      EXPECT_EQ(hint.GetTextRect().left, expected.left);
      EXPECT_EQ(hint.GetTextRect().top, expected.top);
      EXPECT_EQ(hint.GetTextRect().right, expected.right);
      EXPECT_EQ(hint.GetTextRect().bottom, expected.bottom);
      EXPECT_GT(TextPixels(withText, pictureOnly, expected, c.colour), 40);
      // Nothing of the text lies outside its rectangle (the mini picture stands above the sign).
      EXPECT_EQ(TextPixels(withText, pictureOnly, plat::Rect{0, 220, 800, 600}, c.colour), 0);
    } else {
      // Signs without text must match the baseline in every pixel, whatever style and sign number
      // they were given.
      EXPECT_EQ(withText, pictureOnly);
    }
  }
}

TEST_F(Hints, TheBubbleFadesInAndOutByTensAtTheTopOfTheScreen) {
  LoadMap({"..........", ".........."});
  cPlayer* p = MakePlayer1(100, 0);
  g_Renderer->GetCamera()->x = 40;
  g_Renderer->GetCamera()->y = 30;
  // The player's centre is 50 away from an area of radius 40 and still counts as inside. The
  // player's own circle has to be part of the test, not just its centre point.
  cHintSystem* area = new cHintSystem(Centre(p).x + 50, Centre(p).y, 40, 3);
  cHintSystem* other = new cHintSystem(Centre(p).x, Centre(p).y + 20, 30, 9);
  EXPECT_EQ(area->GetBubble().GetImage(), g_ThoughtBubbleImages[3]);
  EXPECT_EQ(other->GetBubble().GetImage(), g_ThoughtBubbleImages[0]);  // no bubble 9: bubble 0
  EXPECT_EQ(area->GetBubble().GetColour(), 0x00FFFFFFu);
  std::vector<int> in, out;
  // 25 updates bring alpha from 0 to 250, the 26th would reach 260 and is held at 255, and the
  // last two show that it stays there.
  for (int i = 0; i < 28; ++i) {
    area->Update();
    other->Update();
    in.push_back(area->GetAlpha());
    EXPECT_EQ(other->GetAlpha(), area->GetAlpha());  // both areas hold player 1
  }
  // The bubble is kept in world coordinates that follow the camera: 184 - 40 = 144 and 80 - 30 =
  // 50 is its fixed place on the screen.
  EXPECT_EQ(area->GetBubble().GetX(), 184);
  EXPECT_EQ(area->GetBubble().GetY(), 80);
  EXPECT_EQ(other->GetBubble().GetX(), 184);
  EXPECT_EQ(area->GetBubble().GetColour(), 0xFFFFFFFFu);
  p->SetPosition(600, 0);
  for (int i = 0; i < 28; ++i) {
    area->Update();
    out.push_back(area->GetAlpha());
  }
  std::vector<int> fadeIn, fadeOut;
  for (int a = 10; a <= 250; a += 10) fadeIn.push_back(a);
  fadeIn.insert(fadeIn.end(), {255, 255, 255});
  // Fading out starts from 255, not 250, so the values end in 5. The step after 5 would be -5 and
  // is held at 0.
  for (int a = 245; a >= 5; a -= 10) fadeOut.push_back(a);
  fadeOut.insert(fadeOut.end(), {0, 0, 0});
  EXPECT_EQ(in, fadeIn);
  EXPECT_EQ(out, fadeOut);
  EXPECT_EQ(area->GetBubble().GetColour(), 0x00FFFFFFu);

  std::int32_t a[3] = {};
  area->GetArea(a);
  // The third of the three values is the radius, after the centre's x and y.
  EXPECT_EQ(a[2], 40);
  const std::int32_t moved[3] = {1, 2, 3};
  area->SetArea(moved);
  area->GetArea(a);
  // Packs the values into one number, so that a swapped order shows as well: 1, 2, 3 gives 123,
  // while 2, 1, 3 would give 213.
  EXPECT_EQ(a[0] * 100 + a[1] * 10 + a[2], 123);
}

TEST_F(Hints, BubbleImagesAndABubbleOnTheScreen) {
  cTextureManager* textures = g_Renderer->GetTextureManager();
  for (std::uint32_t k = 0; k < 8; ++k) {
    const cAnimation* bubble = g_Renderer->GetAnimationManager()->GetAnimation(g_ThoughtBubbleImages[k]);
    ASSERT_EQ(bubble->GetFrameCount(), 1u);
    EXPECT_EQ(bubble->GetFrameDuration(0), 60u);
    const cImage image = textures->GetImage(bubble->GetFrameImage(0));
    const float w = static_cast<float>(textures->GetTextureWidth(image.textureId));
    const float h = static_cast<float>(textures->GetTextureHeight(image.textureId));
    // The rectangle is stored as fractions of the texture, so it is scaled back to pixels. The
    // bubbles fill the sheet column by column, four to a column, in cells of 512 by 256: bubble 5
    // starts at (512, 256).
    EXPECT_NEAR(image.rect.left * w, 512.0f * (k / 4), 0.01f) << k;
    EXPECT_NEAR(image.rect.top * h, 256.0f * (k % 4), 0.01f) << k;
    EXPECT_NEAR((image.rect.right - image.rect.left) * w, 512.0f, 0.01f) << k;
  }

  LoadMap({"..........", ".........."});
  cPlayer* p = MakePlayer1(100, 0);
  cHintSystem* area = new cHintSystem(Centre(p).x, Centre(p).y, 40, 1);
  g_Renderer->GetCamera()->x = 0;
  g_Renderer->GetCamera()->y = 0;
  // Thirteen steps of 10 give alpha 130 out of 255.
  for (int i = 0; i < 13; ++i) area->Update();  // half faded in
  const auto half = object_frames::Frame(
      0, 0, [&] { area->Render(); }, "hint_bubble_half");
  // With 33 updates in total the bubble is past the 26 it needs to become opaque.
  for (int i = 0; i < 20; ++i) area->Update();
  const auto full = object_frames::Frame(
      0, 0, [&] { area->Render(); }, "hint_bubble_full");
  // The bubble covers screen (144, 50) to (656, 306) and nothing else; half faded it is lighter.
  EXPECT_GT(object_frames::NotWhite(full, 144, 50, 656, 306), 1000);
  EXPECT_EQ(object_frames::NotWhite(full, 0, 306, 800, 600), 0);
  EXPECT_EQ(object_frames::NotWhite(full, 0, 0, 144, 600), 0);
  // Adds up how far the blue channel is from white. The white background adds nothing, so the sum
  // grows as the bubble becomes more opaque.
  auto darkness = [](const std::vector<std::uint32_t>& f) {
    long sum = 0;
    for (std::uint32_t px : f) sum += 255 - static_cast<long>(px & 0xFF);
    return sum;
  };
  EXPECT_GT(darkness(full), darkness(half) + 1000);
}

// Level play updates conveyors, hint areas and cannons in the level states, and none of them in the
// overworld and the hub.
TEST_F(Hints, TheLevelUpdateMovesTheObjectsOnlyOutsideTheDoorMaps) {
  cConveyor::LoadTextures();
  cCannon::LoadTextures();
  LoadMap({"..........", ".........."});
  for (std::int32_t state : {states::kOverworld, states::kLevelHub, states::kGrass1}) {
    SCOPED_TRACE(state);
    g_Game->SetState(state);
    // Each state gets its own player, area, cannon and belt. The area and the cannon are centred
    // on the player, so a single update is enough for them to react if they are updated at all.
    cPlayer* p = MakePlayer1(100, 0);
    cHintSystem* area = new cHintSystem(Centre(p).x, Centre(p).y, 40, 0);
    cCannon* cannon = new cCannon(Centre(p).x, Centre(p).y, 0.0f, -1.0f, 9.0f, 0);
    cConveyor* belt = new cConveyor(0, 0, 3, 1);
    for (int i = 0; i < 3; ++i) {
      game.platform.clock.AdvanceCounts(kFrameCounts);
      g_Game->UpdateLevelObjects();
      g_FrameTimer->Tick();
    }
    const bool moves = state == states::kGrass1;
    // Three updates at 10 each give 30. In the door maps alpha has to stay at 0, although the
    // player stands in the area.
    EXPECT_EQ(area->GetAlpha(), moves ? 30 : 0);
    EXPECT_EQ(p->m_Cannon == cannon, moves);
    EXPECT_EQ(belt->GetLeftEnd()->GetAnimState().frame != 0, moves);
    cAutoList<cHintSystem>::DeleteAll();
    cAutoList<cCannon>::DeleteAll();
    cAutoList<cConveyor>::DeleteAll();
    // The global player pointer is reset before the entities are cleared, so it does not go on
    // naming this round's player. The lists are emptied here too, because TearDown runs only after
    // the last state.
    g_Game->m_Player1 = nullptr;
    entities->Clear();
  }
}

using HintMapObjects = LevelGameTest;

TEST_F(HintMapObjects, TheFourteenHintElementsMakeSignsOfTheirKinds) {
  const char* const names[14] = {"BlankHint",    "MovementHint", "JumpHint", "DrawHint", "PowerupHint",
                                 "HighJumpHint", "UHint",        "DHint",    "LHint",    "RHint",
                                 "ULHint",       "URHint",       "DLHint",   "DRHint"};
  // Runs parallel to names. PowerupHint and HighJumpHint share kind 4, so from there on the kind
  // is one less than the index.
  const std::int32_t kinds[14] = {0, 1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  std::string things = R"(<Player x="0" y="0"/>)";
  for (int i = 0; i < 14; ++i) {
    // Position and hover text both carry the index, so a sign built from the wrong element is
    // noticed even where two kinds are equal.
    things += "<" + std::string(names[i]) + " x=\"" + std::to_string(32 * i) + "\" y=\"64\"><HoverText>text " +
              std::to_string(i) + "</HoverText></" + names[i] + ">";
  }
  std::string layer;
  // 16 * 4 = 64 entries match the width and height of the level, and both layers use the same
  // text.
  for (int i = 0; i < 16 * 4; ++i) layer += "256,";
  assets.Write(
      "assets/levels/hints.xml",
      R"(<Level tileset="grass_tiles.png" background="grass_sky.png" music="GrassLand.mp3" width="16" height="4">)"
      "<Foreground>" +
          layer + "</Foreground><Background>" + layer + "</Background><MapThings>" + things + "</MapThings></Level>");
  const std::int32_t live = g_MemoryPool.GetLiveBlocks();
  ASSERT_TRUE(g_Game->LoadLevel("hints.xml"));
  // This has to be a fatal check: the loop below indexes names and kinds by position, and a
  // fifteenth sign would read past their ends.
  ASSERT_EQ(cAutoList<cHint>::Count(), 14u);
  EXPECT_EQ(g_MemoryPool.GetLiveBlocks(), live + 14);
  int i = 0;
  // Relies on the list keeping the order in which the elements stand in the file.
  for (const cHint* hint : cAutoList<cHint>::All()) {
    EXPECT_EQ(hint->GetKind(), kinds[i]) << names[i];
    EXPECT_EQ(hint->GetHoverText(), "text " + std::to_string(i));
    EXPECT_EQ(hint->GetPicture().GetX(), 32 * i);
    EXPECT_EQ(hint->GetPicture().GetY(), 64);
    EXPECT_EQ(hint->GetStyle(), 0);
    ++i;
  }
  // The next load empties the signs and gives their blocks back.
  ASSERT_TRUE(g_Game->LoadLevel("tiny.xml"));
  EXPECT_EQ(cAutoList<cHint>::Count(), 1u);  // tiny.xml's own BlankHint
  // live was read before the first load, so one block more means that all fourteen earlier ones
  // came back and only the new sign holds one.
  EXPECT_EQ(g_MemoryPool.GetLiveBlocks(), live + 1);
}

}  // namespace
