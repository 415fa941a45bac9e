// The game's pictures as the build draws them: every texture the game loads by name is in the
// built assets folder under its lower-case name, decodes with the image loader the game uses,
// has the size or frame grid the game cuts from it, shows something in every frame it cuts, and
// every tileset cell paints exactly the solid part of its tile type's collision shape.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kTextures = std::string(PLUMQUILL_TEST_ASSETS) + "/textures/";

// ------------------------------------------------------------------ loading

struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> argb;  // row-major, 0xAARRGGBB
  uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * w + x]; }
  uint8_t Alpha(int x, int y) const { return static_cast<uint8_t>(At(x, y) >> 24); }
};

std::unique_ptr<Picture> Load(const std::string& name) {
  SDL_Surface* raw = IMG_Load((kTextures + name).c_str());
  if (!raw) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return nullptr;
  auto pic = std::make_unique<Picture>();
  pic->w = s->w;
  pic->h = s->h;
  pic->argb.resize(static_cast<size_t>(s->w) * s->h);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) pic->argb[static_cast<size_t>(y) * s->w + x] = row[x];
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return pic;
}

bool PowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

struct Rect {
  int x, y, w, h;
};

// Pixels in the rectangle with more than a faint trace of alpha.
int Visible(const Picture& p, const Rect& r) {
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      if (p.Alpha(x, y) > 24) ++n;
  return n;
}

bool SameFrames(const Picture& p, const Rect& a, const Rect& b) {
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x)
      if (p.At(a.x + x, a.y + y) != p.At(b.x + x, b.y + y)) return false;
  return true;
}

std::vector<Rect> Strip(int x, int y, int fw, int fh, int frames) {
  std::vector<Rect> r;
  for (int i = 0; i < frames; ++i) r.push_back({x + i * fw, y, fw, fh});
  return r;
}

std::vector<Rect> Join(std::vector<std::vector<Rect>> parts) {
  std::vector<Rect> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// ------------------------------------------------------------------ the table

enum Check : unsigned {
  kNone = 0,
  kExact = 1,        // exactly min_w x min_h (cut by fractions of the texture)
  kPow2 = 2,         // drawn at its padded size, which must be its true size
  kOpaque = 4,       // a background: opaque to its edge
  kTranslucent = 8,  // an overlay: the picture under it must show through
  kAnimated = 16,    // consecutive frames of each strip differ
};

struct Texture {
  std::string name;
  int min_w, min_h;
  unsigned checks;
  std::vector<Rect> frames;          // every rectangle the game cuts; none means the whole picture
  int screen_x = -1, screen_y = -1;  // where a menu picture is drawn: it must fit on the screen
};

void PrintTo(const Texture& t, std::ostream* os) { *os << t.name; }

// Normal, hover and pressed faces stacked in the top-left w x 150.
std::vector<Rect> ButtonFaces(int w) { return {{0, 0, w, 50}, {0, 50, w, 50}, {0, 100, w, 50}}; }

std::vector<Texture> Textures() {
  std::vector<Texture> t = {
      {"newer_cursor.png", 2, 1, kPow2, {}},
      {"loading.png", 800, 600, kOpaque, {}},
      // Strip (0, 0)-(1024, 48), life icon (0, 50)-(34, 83), gauge cap (0, 83)-(199, 213).
      {"hud.png", 1024, 1024, kExact, {{0, 0, 1024, 48}, {0, 50, 34, 33}, {0, 83, 199, 130}}},
      {"crayongauge.png", 1, 1, kPow2, {}},
      {"pauselayer.png", 800, 600, kTranslucent, {}},
      {"button01.png", 150, 150, kNone, ButtonFaces(150)},
      {"button03.png", 50, 150, kNone, ButtonFaces(50)},
      {"button04.png", 150, 150, kNone, ButtonFaces(150)},
      {"button05.png", 150, 150, kNone, ButtonFaces(150)},
      {"button07.png", 150, 150, kNone, ButtonFaces(150)},
      {"level_clear.png", 384, 768, kAnimated,
       Join({Strip(0, 0, 128, 128, 3), Strip(0, 128, 128, 128, 3), Strip(0, 256, 128, 128, 3),
             Strip(0, 384, 128, 128, 3), Strip(0, 512, 128, 128, 3), Strip(0, 640, 128, 128, 3)})},
      {"particle01.png", 1, 1, kPow2, {}},
      {"particle02.png", 1, 1, kPow2, {}},
      {"particle03.png", 1, 1, kPow2, {}},
      {"break_block_sprite_sheet.png", 128, 64, kExact, Strip(0, 0, 32, 32, 4)},
      {"cannon_sprite_sheet.png", 1024, 225, kNone,
       Join({{{0, 0, 128, 75}}, Strip(128, 0, 128, 75, 7), Strip(0, 75, 128, 75, 8), Strip(0, 150, 128, 75, 7)})},
      {"conveyor_belt_tiles.png", 256, 192, kAnimated,
       Join({Strip(0, 0, 32, 32, 8), Strip(0, 32, 32, 32, 8), Strip(0, 64, 32, 32, 8), Strip(0, 96, 32, 32, 8),
             Strip(0, 128, 32, 32, 8), Strip(0, 160, 32, 32, 8)})},
      {"draw_block.png", 240, 80, kNone, Join({Strip(0, 0, 40, 40, 6), Strip(0, 40, 40, 40, 6)})},
      {"thought_bubble.png",
       1024,
       1024,
       kNone,
       {{0, 0, 512, 256},
        {0, 256, 512, 256},
        {0, 512, 512, 256},
        {0, 768, 512, 256},
        {512, 0, 512, 256},
        {512, 256, 512, 256},
        {512, 512, 512, 256},
        {512, 768, 512, 256}}},
      // Screens.
      {"main_menu.png", 800, 600, kOpaque, {}},
      {"blue_back.png", 800, 600, kOpaque, {}},
      {"blue_back_blank.png", 800, 600, kOpaque, {}},
      {"transparent_purple.png", 800, 600, kTranslucent, {}},
      {"controls.png", 800, 600, kOpaque, {}},
      {"controls_multi.png", 800, 600, kOpaque, {}},
      // The ending's meadow: two 1024-px pictures at y -256, so rows 256..855 are on screen.
      {"grassy_background.png", 1024, 856, kPow2 | kOpaque, {}},
      {"grassy_background2.png", 1024, 856, kPow2 | kOpaque, {}},
      {"prompt_screen.png", 800, 600, kOpaque, {}, 0, 0},
      {"kidnap.png", 1, 1, kNone, {}, 0, 120},
      {"chalk_sprite_sheet.png", 1, 1, kNone, {}, 570, 240},
      {"zuzud_sad.png", 1, 1, kNone, {}, 100, 240},
      {"top_help.png", 1, 1, kTranslucent, {}, 0, 0},
      {"winner.png", 1, 1, kNone, {}, 189, 140},
      {"quickplay.png", 1, 1, kNone, {}, 80, 110},
      {"custommatch.png", 1, 1, kNone, {}, 470, 90},
      {"multi0pick.png", 1, 1, kNone, {}, 215, 170},
      {"multi1pick.png", 1, 1, kNone, {}, 180, 130},
      {"multi2pick.png", 1, 1, kNone, {}, 105, 102},
      {"multi3pick.png", 1, 1, kNone, {}, 210, 120},
      {"multi4pick.png", 1, 1, kNone, {}, 200, 130},
      // Mini pictures hang above their sign at (26, -60).
      {"grassy_background_mini2.png", 1, 1, kNone, {}},
      {"desert_background_mini2.png", 1, 1, kNone, {}},
      {"snowy_background_mini2.png", 1, 1, kNone, {}},
  };
  // Hint signs; the text kinds hold the text rectangle (12, 10)-(112, 120).
  const char* pictograms[] = {"hint_movement.png", "hint_jump.png",     "hint_draw.png",      "hint_highjump.png",
                              "hint_up.png",       "hint_down.png",     "hint_left.png",      "hint_right.png",
                              "hint_up_left.png",  "hint_up_right.png", "hint_down_left.png", "hint_down_right.png",
                              "hint_no_draw.png",  "hint_exit.png"};
  for (const char* n : pictograms) t.push_back({n, 1, 1, kNone, {}});
  const char* text_signs[] = {"hint_blank.png",        "hint_level_draw.png",   "hint_level_draw_beat.png",
                              "hint_question.png",     "hint_draw_no_beat.png", "hint_draw_no_beatdesert.png",
                              "hint_level_draw_no.png"};
  for (const char* n : text_signs) t.push_back({n, 112, 120, kNone, {}});
  // One tileset and one background per world, named by the level files.
  for (const char* world : {"grass", "desert", "snow", "overworld", "hub", "tutorial", "arena"}) {
    t.push_back({std::string(world) + "_tiles.png", 512, 512, kExact, {}});
    t.push_back({std::string(world) + "_sky.png", 1024, 1024, kPow2 | kOpaque, {}});
  }
  return t;
}

class AssetPictures : public ::testing::TestWithParam<Texture> {};

TEST_P(AssetPictures, LoadsWithItsGeometryAndShowsEveryFrame) {
  const Texture& t = GetParam();
  const auto p = Load(t.name);
  ASSERT_TRUE(p) << t.name << ": " << IMG_GetError();

  if (t.checks & kExact) {
    EXPECT_EQ(p->w, t.min_w) << t.name;
    EXPECT_EQ(p->h, t.min_h) << t.name;
  } else {
    EXPECT_GE(p->w, t.min_w) << t.name;
    EXPECT_GE(p->h, t.min_h) << t.name;
  }
  if (t.checks & kPow2) {
    EXPECT_TRUE(PowerOfTwo(p->w) && PowerOfTwo(p->h)) << t.name << " is " << p->w << "x" << p->h;
  }
  if (t.screen_x >= 0) {
    EXPECT_LE(t.screen_x + p->w, 800) << t.name << " runs off the screen";
    EXPECT_LE(t.screen_y + p->h, 600) << t.name << " runs off the screen";
  }

  // Nothing visible may be the colour key, or it would turn transparent in the game.
  int keyed = 0, clear = 0, partial = 0;
  for (uint32_t px : p->argb) {
    if (px == 0xFFFF00FFu) ++keyed;
    const uint32_t a = px >> 24;
    if (a == 0) ++clear;
    if (a > 0 && a < 255) ++partial;
  }
  EXPECT_EQ(keyed, 0) << t.name;
  if (t.checks & kOpaque) {
    EXPECT_EQ(clear + partial, 0) << t.name << " has see-through pixels";
  }
  if (t.checks & kTranslucent) {
    EXPECT_GT(clear + partial, p->w * p->h / 4) << t.name << " hides what is under it";
  }

  const std::vector<Rect> frames = t.frames.empty() ? std::vector<Rect>{{0, 0, p->w, p->h}} : t.frames;
  for (size_t i = 0; i < frames.size(); ++i) {
    const Rect& r = frames[i];
    ASSERT_LE(r.x + r.w, p->w) << t.name << " frame " << i;
    ASSERT_LE(r.y + r.h, p->h) << t.name << " frame " << i;
    EXPECT_GT(Visible(*p, r), r.w * r.h / 20) << t.name << " frame " << i << " is (nearly) empty";
  }
  if (t.checks & kAnimated) {
    for (size_t i = 1; i < frames.size(); ++i) {
      if (frames[i].y != frames[i - 1].y) continue;  // a new strip starts
      EXPECT_FALSE(SameFrames(*p, frames[i - 1], frames[i]))
          << t.name << " frames " << i - 1 << " and " << i << " are equal";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Textures, AssetPictures, ::testing::ValuesIn(Textures()),
                         [](const ::testing::TestParamInfo<Texture>& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// ------------------------------------------------------------------ pictures that hold text or sit in a frame

double Luminance(uint32_t argb) {
  auto lin = [](uint32_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin((argb >> 16) & 0xFF) + 0.7152 * lin((argb >> 8) & 0xFF) + 0.0722 * lin(argb & 0xFF);
}

double Contrast(double la, double lb) { return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05); }

// The small button carries black, red and blue labels: each must read on all three faces, judged
// against the face's mean luminance where the label sits (rows 6 to 26: the game writes it from the top).
TEST(SmallButton, EveryLabelColourReadsOnEveryFace) {
  const auto p = Load("button03.png");
  ASSERT_TRUE(p) << IMG_GetError();
  const struct {
    const char* name;
    uint32_t colour;
  } labels[] = {{"black", 0xFF000000u}, {"red", 0xFFFF0000u}, {"blue", 0xFF0000FFu}};
  for (int state = 0; state < 3; ++state) {
    double sum = 0;
    int n = 0;
    for (int y = state * 50 + 6; y < state * 50 + 26; ++y)
      for (int x = 12; x < 38; ++x, ++n) sum += Luminance(p->At(x, y));
    const double face = sum / n;
    for (const auto& l : labels)
      EXPECT_GE(Contrast(face, Luminance(l.colour)), 3.0) << l.name << " label on face " << state;
  }
}

// Nothing may touch the frame edge where the game would cut it square: the sparkle's tips keep a
// margin, and the gauge cap (drawn at screen y 1) stays inside the 48-px HUD strip.
TEST(FramedPictures, StayInsideTheirFrame) {
  const auto spark = Load("particle03.png");
  ASSERT_TRUE(spark) << IMG_GetError();
  int at_edge = 0;
  for (int y = 0; y < spark->h; ++y)
    for (int x = 0; x < spark->w; ++x)
      if ((x < 2 || y < 2 || x >= spark->w - 2 || y >= spark->h - 2) && spark->Alpha(x, y) > 24) ++at_edge;
  EXPECT_EQ(at_edge, 0) << "sparkle pixels at the frame edge";

  const auto hud = Load("hud.png");
  ASSERT_TRUE(hud) << IMG_GetError();
  // Cap cut (0, 83)-(199, 213) at screen (570, 1): texture row 83 + 47 is screen row 48.
  EXPECT_EQ(Visible(*hud, Rect{0, 83 + 47, 199, 213 - (83 + 47)}), 0) << "gauge cap hangs below the HUD strip";
}

// The particles are tinted by their effects (a black door, a red power-up): any grey in a picture
// would darken every tint into mud, so the pictures are white wherever they show and shaped by alpha.
TEST(ParticlePictures, AreWhiteWhereverTheyShow) {
  for (const char* name : {"particle01.png", "particle02.png", "particle03.png"}) {
    const auto p = Load(name);
    ASSERT_TRUE(p) << name << ": " << IMG_GetError();
    int shown = 0, grey = 0;
    for (int y = 0; y < p->h; ++y)
      for (int x = 0; x < p->w; ++x) {
        if (p->Alpha(x, y) <= 8) continue;
        ++shown;
        const uint32_t c = p->At(x, y);
        if (((c >> 16) & 0xFF) < 250 || ((c >> 8) & 0xFF) < 250 || (c & 0xFF) < 250) ++grey;
      }
    EXPECT_GT(shown, p->w * p->h / 8) << name;
    EXPECT_EQ(grey, 0) << name << ": pixels that would darken the tint";
  }
}

// ------------------------------------------------------------------ tileset cells

// The collision edges of the tile shapes: start (x, y) and vector (dx, dy) inside the cell.
struct Edge {
  int x, y, dx, dy;
};
const Edge kEdges[37] = {
    {0, 0, 0, 0},                                                                // (unused)
    {32, 0, -32, 0},   {0, 32, 32, 0},   {0, 0, 0, 32},     {32, 32, 0, -32},    // E1-E4
    {32, 0, -32, 32},  {0, 0, 32, 32},   {0, 32, 32, -32},  {32, 32, -32, -32},  // E5-E8
    {32, 16, -16, 16}, {16, 0, 16, 16},  {0, 16, 16, -16},  {16, 32, -16, -16},  // E9-E12
    {16, 0, -16, 16},  {0, 16, 16, 16},  {16, 32, 16, -16}, {32, 16, -16, -16},  // E13-E16
    {32, 16, -32, 16}, {0, 0, 32, 16},   {0, 16, 32, -16},  {32, 32, -32, -16},  // E17-E20
    {32, 0, -32, 16},  {0, 16, 32, 16},  {0, 32, 32, -16},  {32, 16, -32, -16},  // E21-E24
    {32, 0, -16, 32},  {16, 0, 16, 32},  {0, 32, 16, -32},  {16, 32, -16, -32},  // E25-E28
    {16, 0, -16, 32},  {0, 0, 16, 32},   {16, 32, 16, -32}, {32, 32, -16, -32},  // E29-E32
    {16, 0, 0, 32},    {16, 32, 0, -32}, {32, 16, -32, 0},  {0, 16, 32, 0},      // E33-E36
};

// Every shape: its edges (top, bottom, left wall, right wall; 0 = none) and its tile types.
struct ShapeRow {
  int edges[4];
  std::vector<std::pair<int, int>> types;  // inclusive ranges
};
const std::vector<ShapeRow>& Shapes() {
  static const std::vector<ShapeRow> rows = {
      {{0, 0, 0, 0},
       {{100, 100}, {107, 111}, {116, 116}, {119, 127}, {182, 183}, {198, 207}, {212, 223}, {228, 239}, {244, 255}}},
      {{1, 2, 3, 4}, {{160, 160}, {176, 176}}},
      {{1, 0, 0, 0}, {{3, 3}, {226, 227}}},
      {{0, 2, 0, 0}, {{18, 18}, {242, 243}}},
      {{0, 0, 3, 0}, {{69, 69}, {194, 194}, {210, 210}}},
      {{0, 0, 0, 4}, {{86, 86}, {195, 195}, {211, 211}}},
      {{1, 0, 3, 0}, {{6, 6}, {8, 8}, {192, 192}, {224, 224}}},
      {{1, 0, 0, 4}, {{7, 7}, {9, 9}, {193, 193}, {225, 225}}},
      {{0, 2, 3, 0}, {{22, 22}, {24, 24}, {208, 208}, {240, 240}}},
      {{0, 2, 0, 4}, {{23, 23}, {25, 25}, {209, 209}, {241, 241}}},
      {{1, 0, 3, 4}, {{164, 165}}},
      {{1, 2, 0, 4}, {{163, 163}, {167, 167}, {179, 179}}},
      {{0, 2, 3, 4}, {{196, 197}}},
      {{1, 2, 3, 0}, {{161, 161}, {166, 166}, {177, 177}}},
      {{0, 0, 3, 4}, {{180, 181}}},
      {{1, 2, 0, 0}, {{162, 162}, {178, 178}}},
      {{5, 0, 0, 0}, {{10, 10}, {12, 12}, {14, 14}, {47, 47}}},
      {{0, 6, 0, 0}, {{26, 26}, {28, 28}, {30, 30}, {63, 63}}},
      {{0, 7, 0, 0}, {{27, 27}, {29, 29}, {31, 31}, {95, 95}}},
      {{8, 0, 0, 0}, {{11, 11}, {13, 13}, {15, 15}, {79, 79}}},
      {{9, 0, 0, 0}, {{132, 132}, {134, 134}, {136, 136}, {138, 138}, {140, 140}, {142, 142}}},
      {{0, 10, 0, 0}, {{148, 148}, {150, 150}, {152, 152}, {154, 154}, {156, 156}, {158, 158}}},
      {{0, 11, 0, 0}, {{149, 149}, {151, 151}, {153, 153}, {155, 155}, {157, 157}, {159, 159}}},
      {{12, 0, 0, 0}, {{133, 133}, {135, 135}, {137, 137}, {139, 139}, {141, 141}, {143, 143}}},
      {{13, 0, 0, 0}, {{185, 185}, {187, 187}, {189, 189}, {191, 191}}},
      {{0, 14, 0, 0}, {{169, 169}, {171, 171}, {173, 173}, {175, 175}}},
      {{0, 15, 0, 0}, {{168, 168}, {170, 170}, {172, 172}, {174, 174}}},
      {{16, 0, 0, 0}, {{184, 184}, {186, 186}, {188, 188}, {190, 190}}},
      {{17, 0, 0, 0}, {{0, 0}, {32, 32}, {64, 64}, {96, 96}, {128, 128}}},
      {{0, 18, 0, 0}, {{16, 16}, {48, 48}, {80, 80}, {112, 112}, {144, 144}}},
      {{0, 19, 0, 0}, {{21, 21}, {52, 52}, {84, 84}, {115, 115}, {147, 147}}},
      {{20, 0, 0, 0}, {{5, 5}, {36, 36}, {68, 68}, {99, 99}, {131, 131}}},
      {{21, 0, 0, 0}, {{2, 2}, {34, 34}, {66, 66}, {98, 98}}},
      {{0, 22, 0, 0}, {{17, 17}, {49, 49}, {81, 81}, {113, 113}}},
      {{0, 23, 0, 0}, {{19, 19}, {50, 50}, {82, 82}, {145, 145}}},
      {{24, 0, 0, 0}, {{4, 4}, {35, 35}, {67, 67}, {130, 130}}},
      {{25, 0, 0, 0}, {{37, 37}, {39, 39}, {41, 41}, {43, 43}, {45, 45}}},
      {{0, 26, 0, 0}, {{91, 91}, {93, 93}, {103, 103}, {105, 105}, {117, 117}}},
      {{0, 27, 0, 0}, {{92, 92}, {94, 94}, {104, 104}, {106, 106}, {118, 118}}},
      {{28, 0, 0, 0}, {{38, 38}, {40, 40}, {42, 42}, {44, 44}, {46, 46}}},
      {{29, 0, 0, 0}, {{53, 53}, {55, 55}, {57, 57}, {61, 61}}},
      {{0, 30, 0, 0}, {{59, 59}, {71, 71}, {73, 73}, {85, 85}}},
      {{0, 31, 0, 0}, {{76, 76}, {88, 88}, {90, 90}, {102, 102}}},
      {{32, 0, 0, 0}, {{70, 70}, {72, 72}, {74, 74}, {78, 78}}},
      {{0, 0, 33, 0}, {{75, 75}, {77, 77}, {87, 87}, {89, 89}, {101, 101}}},
      {{0, 0, 0, 34}, {{54, 54}, {56, 56}, {58, 58}, {60, 60}, {62, 62}}},
      {{35, 0, 0, 0}, {{1, 1}, {33, 33}, {65, 65}, {97, 97}, {129, 129}}},
      {{0, 36, 0, 0}, {{20, 20}, {51, 51}, {83, 83}, {114, 114}, {146, 146}}},
  };
  return rows;
}

// Shape row of each tile type; every type 0-255 must be listed exactly once.
std::vector<int> ShapeOfType() {
  std::vector<int> shape(256, -1);
  for (size_t s = 0; s < Shapes().size(); ++s)
    for (const auto& r : Shapes()[s].types)
      for (int t = r.first; t <= r.second; ++t) shape[t] = static_cast<int>(s);
  return shape;
}

TEST(TileShapeTable, ListsEveryTypeOnce) {
  std::vector<int> count(256, 0);
  for (const ShapeRow& s : Shapes())
    for (const auto& r : s.types)
      for (int t = r.first; t <= r.second; ++t) ++count[t];
  for (int t = 0; t < 256; ++t) EXPECT_EQ(count[t], 1) << "type " << t;
}

// What a cell must paint at the pixel centre (px, py): +1 solid, -1 clear, 0 free (within 1.5 px
// of a slanted or inner edge, where crayon rims and antialiasing may go either way). Shapes whose
// edges all lie on the cell border are pieces of larger blocks: the whole cell is solid.
int Expect(const ShapeRow& s, double px, double py) {
  int result = 1;
  for (int e : s.edges) {
    if (e == 0) continue;
    const Edge& g = kEdges[e];
    const bool on_border = (g.dx == 0 && (g.x == 0 || g.x == 32)) || (g.dy == 0 && (g.y == 0 || g.y == 32));
    if (on_border) continue;
    // The side-of-edge test of the collision code: solid where (py - y) dx - (px - x) dy <= 0.
    const double side = (py - g.y) * g.dx - (px - g.x) * g.dy;
    const double dist = std::fabs(side) / std::hypot(g.dx, g.dy);
    if (dist <= 1.5) {
      if (result == 1) result = 0;
    } else if (side > 0) {
      result = -1;
    }
  }
  return result;
}

class TilesetCells : public ::testing::TestWithParam<std::string> {};

TEST_P(TilesetCells, OpaqueAreaMatchesTheCollisionShape) {
  const std::string name = GetParam() + "_tiles.png";
  const auto p = Load(name);
  ASSERT_TRUE(p) << name << ": " << IMG_GetError();
  ASSERT_EQ(p->w, 512);
  ASSERT_EQ(p->h, 512);
  const std::vector<int> shape_of = ShapeOfType();
  for (int t = 0; t < 256; ++t) {
    const ShapeRow& s = Shapes()[shape_of[t]];
    const bool empty = s.edges[0] == 0 && s.edges[1] == 0 && s.edges[2] == 0 && s.edges[3] == 0;
    if (empty) continue;  // decoration: drawn freely, never solid
    const int ox = (t % 16) * 32, oy = (t / 16) * 32;
    int wrong_solid = 0, wrong_clear = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const int want = Expect(s, x + 0.5, y + 0.5);
        const uint8_t a = p->Alpha(ox + x, oy + y);
        if (want == 1 && a != 255) ++wrong_solid;
        if (want == -1 && a != 0) ++wrong_clear;
      }
    EXPECT_EQ(wrong_solid, 0) << name << " type " << t << ": solid pixels not opaque";
    EXPECT_EQ(wrong_clear, 0) << name << " type " << t << ": pixels painted outside the shape";
  }
}

// Variant cells stand in for a plain one in a run of floor: fill variants (216-221) cover their
// whole cell like the plain interiors (100, 182), and every variant shows something the plain
// cell does not.
TEST_P(TilesetCells, VariantsFillTheirCellAndDifferFromThePlainCell) {
  const std::string name = GetParam() + "_tiles.png";
  const auto p = Load(name);
  ASSERT_TRUE(p) << name << ": " << IMG_GetError();
  const std::pair<int, int> variants[] = {{216, 100}, {217, 100}, {218, 100}, {219, 100},
                                          {220, 182}, {221, 182}, {226, 3},   {227, 3}};
  for (const auto& [variant, plain] : variants) {
    const int vx = (variant % 16) * 32, vy = (variant / 16) * 32, px = (plain % 16) * 32, py = (plain / 16) * 32;
    int clear = 0, changed = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        if (p->Alpha(vx + x, vy + y) != 255) ++clear;
        const uint32_t a = p->At(vx + x, vy + y), b = p->At(px + x, py + y);
        int diff = 0;
        for (int sh = 0; sh < 24; sh += 8)
          diff = std::max(diff, std::abs(int((a >> sh) & 0xFF) - int((b >> sh) & 0xFF)));
        if (diff > 40) ++changed;
      }
    EXPECT_EQ(clear, 0) << name << " type " << variant << " has see-through pixels";
    EXPECT_GT(changed, 20) << name << " type " << variant << " looks like type " << plain;
  }
}

INSTANTIATE_TEST_SUITE_P(Worlds, TilesetCells,
                         ::testing::Values("grass", "desert", "snow", "overworld", "hub", "tutorial", "arena"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
