// The character sprite sheets in the built assets: each exists under the lower-case name the
// texture loader opens, decodes, holds every strip the game cuts from it, and has no empty frame.
// Placement rules the game relies on are checked too: the player stands in the lower 64 px of its
// 64 x 96 frames with its feet on the bottom rows, and the spider's frames are empty above the
// pivot they swing about.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Strip {
  const char* what;
  int x, y;    // origin of frame 0, in file pixels
  int fw, fh;  // frame size
  int frames;
};

struct Sheet {
  const char* file;
  std::vector<Strip> strips;
};

const std::vector<Strip> kPenStrips = {
    {"pause", 0, 0, 64, 96, 1},         {"run", 0, 96, 64, 96, 9},         {"turn", 0, 192, 64, 96, 7},
    {"jump", 0, 288, 64, 96, 8},        {"skid", 0, 384, 64, 96, 5},       {"look", 0, 480, 64, 96, 1},
    {"search turn", 0, 576, 64, 96, 7}, {"give up", 0, 672, 64, 96, 5},    {"stand", 0, 768, 64, 96, 1},
    {"walk", 0, 864, 64, 96, 9},        {"idle turn", 0, 960, 64, 96, 7},  {"bonk", 0, 1056, 64, 96, 4},
    {"reel", 0, 1152, 64, 96, 8},       {"fall down", 0, 1248, 64, 96, 5}, {"stunned", 0, 1344, 64, 96, 10},
    {"recover", 0, 1440, 64, 96, 13},   {"death", 0, 1536, 128, 96, 7},    {"dead", 896, 1536, 128, 96, 1},
    {"cap", 0, 1632, 64, 96, 1},
};

const std::vector<Strip> kPlayerStrips = {
    {"idle", 0, 0, 64, 96, 6},        {"walk", 0, 96, 64, 96, 9},        {"fall", 0, 192, 64, 96, 6},
    {"jump", 0, 288, 64, 96, 7},      {"descent", 0, 384, 64, 96, 7},    {"dig", 0, 480, 64, 96, 9},
    {"death 0-7", 0, 672, 64, 96, 8}, {"death 8-15", 0, 768, 64, 96, 8}, {"death 16-27", 0, 864, 64, 96, 12},
};

const std::vector<Strip> kSpiderStrips = {
    {"hang right", 0, 0, 100, 800, 1},  {"turn to the left", 100, 0, 100, 800, 7},
    {"hang left", 0, 800, 100, 800, 1}, {"turn to the right", 100, 800, 100, 800, 7},
    {"death", 800, 800, 100, 800, 5},   {"tape", 0, 1600, 100, 30, 1},
};

const std::vector<Sheet>& Sheets() {
  static const std::vector<Sheet> sheets = {
      {"new_grey_sprite_sheet.png", kPlayerStrips},
      {"red_pen_sprite_sheet.png", kPenStrips},
      {"black_pen_sprite_sheet.png", kPenStrips},
      {"grey_spider_sprite_sheet.png", kSpiderStrips},
      {"grey_plane_sprite_sheet.png",
       {{"fly", 0, 0, 100, 50, 8}, {"turn", 0, 50, 100, 50, 7}, {"death", 0, 100, 100, 50, 4}}},
      {"grey_chalk_sprite_sheet.png",
       {{"idle", 0, 0, 128, 128, 1},
        {"fall", 0, 128, 128, 128, 4},
        {"land", 0, 256, 128, 128, 4},
        {"rise", 0, 384, 128, 128, 4}}},
      {"zave_sprite_sheet.png",
       {{"figure waiting", 0, 0, 100, 100, 9},
        {"figure collected", 0, 300, 100, 100, 7},
        {"overlay", 0, 600, 100, 100, 9},
        {"bubble popping", 0, 700, 150, 100, 9}}},
  };
  return sheets;
}

// A decoded sheet as 32-bit ARGB pixels.
class Picture {
 public:
  explicit Picture(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return;
    surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
  ~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  uint8_t Alpha(int x, int y) const {
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
  }
  // Pixels of the rectangle whose alpha is at least `min_alpha`.
  int Count(int x, int y, int w, int h, uint8_t min_alpha) const {
    int n = 0;
    for (int yy = y; yy < y + h; ++yy)
      for (int xx = x; xx < x + w; ++xx) n += Alpha(xx, yy) >= min_alpha ? 1 : 0;
    return n;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Names the parameterised cases in failure messages.
void PrintTo(const Sheet& sheet, std::ostream* os) { *os << sheet.file; }

std::string TexturePath(const std::string& file) { return std::string(PLUMQUILL_TEST_ASSETS) + "/textures/" + file; }

class CharacterSheets : public ::testing::TestWithParam<Sheet> {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
};

TEST_P(CharacterSheets, DecodesWithEveryStripFilled) {
  const Sheet& sheet = GetParam();
  Picture pic(TexturePath(sheet.file));
  ASSERT_TRUE(pic.ok()) << sheet.file << ": " << IMG_GetError();
  for (const Strip& s : sheet.strips) {
    ASSERT_GE(pic.width(), s.x + s.fw * s.frames) << sheet.file << " " << s.what;
    ASSERT_GE(pic.height(), s.y + s.fh) << sheet.file << " " << s.what;
    for (int i = 0; i < s.frames; ++i) {
      // A drawn frame has a figure, not a stray speck: at least 1% of it clearly visible.
      const int visible = pic.Count(s.x + i * s.fw, s.y, s.fw, s.fh, 64);
      EXPECT_GE(visible, s.fw * s.fh / 100) << sheet.file << " " << s.what << " frame " << i << " is empty";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Textures, CharacterSheets, ::testing::ValuesIn(Sheets()),
                         [](const ::testing::TestParamInfo<Sheet>& info) {
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           return name;
                         });

class CharacterPlacement : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
};

TEST_F(CharacterPlacement, PlayerStandsInTheLowerPartOfItsFrames) {
  Picture pic(TexturePath("new_grey_sprite_sheet.png"));
  ASSERT_TRUE(pic.ok()) << IMG_GetError();
  for (const Strip& s : kPlayerStrips) {
    for (int i = 0; i < s.frames; ++i) {
      const int x = s.x + i * 64;
      // Nothing solid in the top rows (the death's ghost is translucent and may float there).
      EXPECT_EQ(pic.Count(x, s.y, 64, 30, 250), 0) << s.what << " frame " << i << " reaches above the body";
      EXPECT_GT(pic.Count(x, s.y + 32, 64, 64, 250), 200) << s.what << " frame " << i << " has no solid body";
    }
  }
  // Standing and walking, the feet touch the bottom rows of the frame.
  for (int strip = 0; strip < 2; ++strip) {
    const Strip& s = kPlayerStrips[strip];
    for (int i = 0; i < s.frames; ++i)
      EXPECT_GT(pic.Count(s.x + i * 64, s.y + 92, 64, 4, 128), 0) << s.what << " frame " << i << " floats";
  }
}

TEST_F(CharacterPlacement, SpiderFramesAreEmptyAboveThePivot) {
  Picture pic(TexturePath("grey_spider_sprite_sheet.png"));
  ASSERT_TRUE(pic.ok()) << IMG_GetError();
  for (const Strip& s : kSpiderStrips) {
    if (s.fh != 800) continue;
    for (int i = 0; i < s.frames; ++i) {
      const int x = s.x + i * s.fw;
      EXPECT_EQ(pic.Count(x, s.y, s.fw, 396, 1), 0) << s.what << " frame " << i << " is drawn above the pivot";
      // The body hangs round (50, 735).
      EXPECT_GT(pic.Count(x + 30, s.y + 715, 40, 40, 250), 800) << s.what << " frame " << i << " has no body";
    }
  }
}

TEST_F(CharacterPlacement, ChalkTopIsFlatAndSolid) {
  // Other entities stand on the chalk's box top at frame row 22: the picture's top edge is there.
  Picture pic(TexturePath("grey_chalk_sprite_sheet.png"));
  ASSERT_TRUE(pic.ok()) << IMG_GetError();
  // The resting frames: idle and the four of the rise.
  const int frames[5][2] = {{0, 0}, {0, 384}, {128, 384}, {256, 384}, {384, 384}};
  for (const auto& f : frames) {
    EXPECT_GT(pic.Count(f[0] + 24, f[1] + 21, 80, 3, 200), 200) << "frame at " << f[0] << "," << f[1];
    EXPECT_EQ(pic.Count(f[0] + 24, f[1] + 8, 80, 10, 250), 0) << "frame at " << f[0] << "," << f[1];
  }
}

}  // namespace
