// The game's three TrueType faces exist in the built assets under the names the game loads them
// by, with their licences beside them, and open and draw every printable ASCII character at
// every pixel height the game asks for, regular and bold.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <string>

namespace {

const char* const kFonts[] = {"Gadzoox.ttf", "Seriffic Grunge.ttf", "Galapogos BRK.ttf"};

// Heights in use run from 24 to 48; the HUD face starts at 20 and Page Up / Page Down move it,
// so the whole band from 15 up is checked.
constexpr int kMinHeight = 15;
constexpr int kMaxHeight = 48;

std::string PathOf(const std::string& file) { return std::string(PLUMQUILL_TEST_ASSETS) + "/fonts/" + file; }

bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && st.st_size > 0;
}

std::string PrintableAscii() {
  std::string s;
  for (char c = 32; c < 127; ++c) s += c;
  return s;
}

// Pixels with any coverage in a rendered surface.
int InkedPixels(SDL_Surface* surface) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return 0;
  int inked = 0;
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      if ((row[x] >> 24) > 0) ++inked;
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return inked;
}

class AssetFonts : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }
};

TEST_P(AssetFonts, ShipsWithItsLicence) {
  const std::string file = GetParam();
  EXPECT_TRUE(Exists(PathOf(file))) << file;
  // The face name is the file name without ".ttf"; its licence sits beside it.
  const std::string face = file.substr(0, file.size() - 4);
  EXPECT_TRUE(Exists(PathOf(face + "-LICENSE.txt"))) << face;
}

TEST_P(AssetFonts, HasEveryPrintableAsciiGlyph) {
  TTF_Font* font = TTF_OpenFont(PathOf(GetParam()).c_str(), 27);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  for (Uint32 c = 33; c < 127; ++c) {
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << GetParam() << " lacks '" << static_cast<char>(c) << "'";
    SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font, c, SDL_Color{0, 0, 0, 255});
    ASSERT_NE(glyph, nullptr) << TTF_GetError();
    EXPECT_GT(InkedPixels(glyph), 0) << GetParam() << " draws '" << static_cast<char>(c) << "' blank";
    SDL_FreeSurface(glyph);
  }
  TTF_CloseFont(font);
}

TEST_P(AssetFonts, DrawsAllTextAtEveryHeightRegularAndBold) {
  const std::string text = PrintableAscii();
  int previousWidth = 0;
  for (int height = kMinHeight; height <= kMaxHeight; ++height) {
    for (int bold = 0; bold < 2; ++bold) {
      TTF_Font* font = TTF_OpenFont(PathOf(GetParam()).c_str(), height);
      ASSERT_NE(font, nullptr) << GetParam() << " at " << height << ": " << TTF_GetError();
      TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
      SDL_Surface* line = TTF_RenderText_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
      ASSERT_NE(line, nullptr) << GetParam() << " at " << height << (bold ? " bold" : "") << ": " << TTF_GetError();
      // The line's height follows the asked height, and the text has ink.
      EXPECT_GE(line->h, height * 3 / 4) << GetParam() << " at " << height;
      EXPECT_LE(line->h, height * 2) << GetParam() << " at " << height;
      EXPECT_GT(InkedPixels(line), text.size()) << GetParam() << " at " << height;
      if (!bold) {
        EXPECT_GT(line->w, previousWidth) << GetParam() << ": text does not grow with the height at " << height;
        previousWidth = line->w;
      }
      SDL_FreeSurface(line);
      TTF_CloseFont(font);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, AssetFonts, ::testing::ValuesIn(kFonts),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name;
                           for (const char* c = info.param; *c && *c != '.'; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

// Three different faces, not one file copied three times.
TEST(AssetFontSet, TheThreeFacesDiffer) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  std::set<std::string> families;
  for (const char* file : kFonts) {
    TTF_Font* font = TTF_OpenFont(PathOf(file).c_str(), 20);
    ASSERT_NE(font, nullptr) << file;
    const char* family = TTF_FontFaceFamilyName(font);
    families.insert(family ? family : "");
    TTF_CloseFont(font);
  }
  EXPECT_EQ(families.size(), 3u);
  TTF_Quit();
}

}  // namespace
