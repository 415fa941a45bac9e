// Textures and images: loading by name with the colour key and padding, ids, lookups and drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "platform/graphics_device.h"
#include "platform/headless/headless_platform.h"
#include "platform/texture_loader.h"
#include "support/headless_game.h"

namespace {

// Colours here are 0xAARRGGBB: alpha in the top byte, so 0xFF0000FF is opaque blue and 0xFFFF0000
// opaque red.
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kMagenta = 0xFFFF00FFu;

// The pixels lie row by row with no gap between rows, so pixel (x, y) is at y * width + x. The
// cast widens the first factor before the multiplication.
plat::Image Filled(int width, int height, std::uint32_t colour) {
  plat::Image image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * height, colour);
  return image;
}

// Gives each test its own temporary folder of pictures, with a headless platform and a renderer
// over it, so a test may rewrite or delete files without touching another's.
class TexturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir();
    ASSERT_FALSE(dir_.empty());
    // This must come before the pictures are written: an ofstream creates a file but not the
    // folders above it.
    std::filesystem::create_directories(dir_ + "/assets/textures");

    // 4 x 2: opaque magenta, translucent magenta, nearly magenta, red; then a row of blue.
    plat::Image keyed = Filled(4, 2, 0xFF0000FFu);
    keyed.pixels[0] = kMagenta;
    keyed.pixels[1] = 0x80FF00FFu;
    keyed.pixels[2] = 0xFFFE00FFu;
    keyed.pixels[3] = 0xFFFF0000u;
    Write("keyed.png", keyed);
    Write("Wide.PNG", Filled(100, 50, 0xFF00A000u));  // mixed case on disk
    Write("odd.png", Filled(33, 8, 0xFF202020u));
    Write("square.png", Filled(64, 64, 0xFF808080u));
    // This file exists but cannot be decoded, which lets a test tell a failed decode from a failed
    // lookup.
    std::ofstream(dir_ + "/assets/textures/broken.png") << "not a picture";

    platform_ = std::make_unique<plat::HeadlessPlatform>(dir_);
    renderer_ = std::make_unique<cRenderer>();
    // The renderer is handed a pointer into the platform, so the platform has to outlive it.
    ASSERT_EQ(renderer_->Init(&platform_->window), plat::kOk);
    textures_ = renderer_->GetTextureManager();
    renderer_->SetWorldTransform(World());
  }
  // Takes things down in the reverse of SetUp: the renderer first, while the window it was given
  // still exists, then the platform, and the folder last. textures_ dangles once the renderer is
  // gone.
  void TearDown() override {
    renderer_.reset();
    platform_.reset();
    RemoveTree(dir_);
  }

  // Also used in mid-test to replace a picture already loaded. ASSERT_TRUE needs a function
  // returning void, and on failure it leaves only Write: the calling test carries on, marked as
  // failed.
  void Write(const std::string& name, const plat::Image& image) {
    ASSERT_TRUE(plat::SavePng(dir_ + "/assets/textures/" + name, image.pixels.data(), image.width, image.height, true));
  }
  // The identity with the y axis negated. Under it frame rows count downwards from the image's
  // top: drawn at (10, 10), a picture's second row lands on row 11.
  static plat::Mat4 World() {
    plat::Mat4 m = plat::MatrixIdentity();
    m.m[1][1] = -1.0f;
    return m;
  }
  // Draws the image at (x, y) over white and reads the frame back.
  void DrawOverWhite(std::uint32_t image, int x, int y, float sx = 1.0f, float sy = 1.0f,
                     std::uint32_t colour = kWhite) {
    // The clear to white starts each call from a blank frame, so nothing drawn by an earlier call
    // can be counted by a later check.
    renderer_->BeginFrame(true, &kWhite);
    textures_->DrawImage(image, x, y, colour, 0.0f, sx, sy, 0);
    renderer_->EndFrame(true);
    // Replaces the frame that At and Width look at, so they answer for the latest read back only.
    renderer_->GetDevice()->ReadBack(frame_);
  }
  // Masks off the alpha byte, so expected values are written as 0xRRGGBB. There is no range check:
  // frame_ must have been read back first, and x and y must lie within the frame.
  std::uint32_t At(int x, int y) const {
    return frame_[static_cast<std::size_t>(y) * plat::kFrameWidth + x] & 0xFFFFFFu;
  }
  // Counts the pixels of the row that differ from the background, wherever they stand. It equals
  // the drawn width only if the image is one solid run and has no pixel of the background's
  // colour.
  int Width(int row, std::uint32_t background = 0xFFFFFFu) const {
    int n = 0;
    for (int x = 0; x < plat::kFrameWidth; ++x)
      if (At(x, row) != background) ++n;
    return n;
  }

  std::string dir_;
  // Declared before the renderer, so member destruction, which runs backwards, would also end the
  // renderer first.
  std::unique_ptr<plat::HeadlessPlatform> platform_;
  std::unique_ptr<cRenderer> renderer_;
  // Borrowed from renderer_, which hands it out; never deleted here.
  cTextureManager* textures_ = nullptr;
  std::vector<std::uint32_t> frame_;
};

TEST_F(TexturesTest, ExactOpaqueMagentaBecomesTransparentBlack) {
  plat::Image loaded;
  // Decodes through the platform's files without the texture manager, so the key is checked on the
  // raw pixels before any drawing is involved.
  ASSERT_TRUE(plat::LoadTextureImage(&platform_->files, "assets\\textures\\keyed.png", loaded));
  ASSERT_EQ(loaded.width, 4);
  ASSERT_EQ(loaded.height, 2);
  EXPECT_EQ(loaded.pixels[0], 0x00000000u);
  EXPECT_EQ(loaded.pixels[1], 0x80FF00FFu) << "translucent magenta is not the key";
  EXPECT_EQ(loaded.pixels[2], 0xFFFE00FFu);
  EXPECT_EQ(loaded.pixels[3], 0xFFFF0000u);

  // On screen the keyed pixel shows the white clear beneath.
  const std::uint32_t image = textures_->LoadImage("keyed.png", cUVRect(0.0f, 1.0f, 0.0f, 1.0f));
  ASSERT_NE(image, 0u);
  // At 4 x 2 the picture is already a power of two each way, so the full rectangle at scale 1 puts
  // one file pixel on one frame pixel.
  DrawOverWhite(image, 10, 10);
  EXPECT_EQ(At(10, 10), 0xFFFFFFu);
  EXPECT_EQ(At(11, 10), 0xFF7FFFu) << "half magenta over white: green (255 * 127 + 127) / 255 = 127";
  EXPECT_EQ(At(12, 10), 0xFE00FFu);
  EXPECT_EQ(At(13, 10), 0xFF0000u);
  EXPECT_EQ(At(10, 11), 0x0000FFu);
}

TEST_F(TexturesTest, PicturesArePaddedToPowersOfTwoWithATransparentMargin) {
  // Asked for in lower case though the file on disk is Wide.PNG: the lookup must not depend on the
  // case of the name.
  const std::uint32_t texture = textures_->LoadTexture("wide.png");
  ASSERT_NE(texture, 0u);
  EXPECT_EQ(textures_->GetTextureWidth(texture), 128u);
  EXPECT_EQ(textures_->GetTextureHeight(texture), 64u);

  const std::uint32_t whole = textures_->CreateImage(texture, cUVRect(0.0f, 1.0f, 0.0f, 1.0f));
  // An image's size is its share of the padded texture, not of the file: the full rectangle gives
  // 128 x 64, while 100/128 of 128 and 50/64 of 64 give back the file's 100 x 50.
  EXPECT_EQ(textures_->GetImageWidth(whole), 128.0f);
  EXPECT_EQ(textures_->GetImageHeight(whole), 64.0f);
  const std::uint32_t own = textures_->CreateImage(texture, cUVRect(0.0f, 100.0f / 128.0f, 0.0f, 50.0f / 64.0f));
  EXPECT_EQ(textures_->GetImageWidth(own), 100.0f);
  EXPECT_EQ(textures_->GetImageHeight(own), 50.0f);

  // The whole texture draws 128 x 64, but only the file's 100 x 50 pixels show over white.
  DrawOverWhite(whole, 0, 0);
  EXPECT_EQ(At(0, 0), 0x00A000u);
  EXPECT_EQ(At(99, 49), 0x00A000u);
  // Column 100 and row 50 are the first of the margin, just past the last file pixel at (99, 49);
  // they must let the clear colour through.
  EXPECT_EQ(At(100, 0), 0xFFFFFFu);
  EXPECT_EQ(At(0, 50), 0xFFFFFFu);
  EXPECT_EQ(At(127, 63), 0xFFFFFFu);

  plat::Image odd = Filled(3, 5, 1u);
  const plat::Image padded = plat::PadToPowerOfTwo(odd);
  EXPECT_EQ(padded.width, 4);
  EXPECT_EQ(padded.height, 8);
  // Padding changes the row length from 3 to 4, so rows have to be copied one by one. Index 2 is
  // the last file pixel of row 0, index 3 its added column, and index 20 the start of row 5, the
  // first added row.
  EXPECT_EQ(padded.pixels[2], 1u);
  EXPECT_EQ(padded.pixels[3], 0u);
  EXPECT_EQ(padded.pixels[4 * 5], 0u);
}

TEST_F(TexturesTest, NamesAreLowerCasedAndLoadedOnce) {
  const std::uint32_t first = textures_->LoadTexture("WIDE.png");
  // The first loaded texture gets id 1, since id 0 belongs to the placeholder.
  ASSERT_EQ(first, 1u);
  // The file is gone: a second load in another case must not touch the disk.
  std::filesystem::remove(dir_ + "/assets/textures/Wide.PNG");
  EXPECT_EQ(textures_->LoadTexture("wide.PNG"), first);
  EXPECT_EQ(textures_->LoadTexture("Wide.png"), first);
  // The placeholder and one picture: the three spellings made a single entry.
  EXPECT_EQ(textures_->TextureCount(), 2u);

  const cUVRect rect(0.0f, 0.5f, 0.0f, 0.5f);
  const std::uint32_t image = textures_->LoadImage("wide.png", rect);
  EXPECT_EQ(textures_->LoadImage("WIDE.PNG", rect), image) << "same file and rectangle, same image";
  // Only the bottom edge differs, and that is enough for an image of its own.
  EXPECT_NE(textures_->LoadImage("wide.png", cUVRect(0.0f, 0.5f, 0.0f, 0.25f)), image);
  EXPECT_EQ(textures_->GetImage(image).textureId, first);
}

TEST_F(TexturesTest, MissingOrUnreadableFilesGiveEntryZero) {
  EXPECT_EQ(textures_->LoadTexture("nothing.png"), 0u);
  EXPECT_EQ(textures_->LoadTexture("broken.png"), 0u);
  EXPECT_EQ(textures_->TextureCount(), 1u) << "no entry remains";
  // The failed load answers texture 0, and the full rectangle on texture 0 has the very fields of
  // image 0, so that image is found instead of a new one being made.
  EXPECT_EQ(textures_->LoadImage("nothing.png", cUVRect(0.0f, 1.0f, 0.0f, 1.0f)), 0u) << "image 0 itself";
  const std::uint32_t part = textures_->LoadImage("nothing.png", cUVRect(0.0f, 0.5f, 0.0f, 1.0f));
  // Half the width matches no existing image, so a new one is made over texture 0. It has a size,
  // 0.5 * 32 = 16, but no device texture behind it.
  EXPECT_NE(part, 0u);
  EXPECT_EQ(textures_->GetImageWidth(part), 16.0f) << "half of the 32-pixel placeholder";
  EXPECT_EQ(textures_->GetImageTexture(part), nullptr);

  // Absent ids.
  EXPECT_EQ(textures_->GetImageWidth(999), 1.0f);
  EXPECT_EQ(textures_->GetImageHeight(999), 1.0f);
  EXPECT_EQ(textures_->GetTextureWidth(999), 1u);
  EXPECT_EQ(textures_->GetImage(999).width, 32.0f);
  EXPECT_EQ(textures_->GetTexture(999), nullptr);
  // An absent texture id is refused with image 0, unlike texture 0 itself, on which images can be
  // made.
  EXPECT_EQ(textures_->CreateImage(999, cUVRect()), 0u);
  // Image 0 and the half-width one made above.
  EXPECT_EQ(textures_->ImageCount(), 2u) << "lookups create nothing";

  // Image 0 draws untextured, 32 x 32 in the vertex colour; an absent id draws as image 0.
  DrawOverWhite(12345, 40, 30, 1.0f, 1.0f, 0xFF0000FFu);
  EXPECT_EQ(At(40, 30), 0x0000FFu);
  // Drawn at (40, 30), the 32 x 32 square covers columns 40 to 71 and rows 30 to 61, so this is
  // its last pixel and the next two checks lie one step outside it.
  EXPECT_EQ(At(71, 61), 0x0000FFu);
  EXPECT_EQ(At(72, 61), 0xFFFFFFu);
  EXPECT_EQ(At(71, 62), 0xFFFFFFu);
}

TEST_F(TexturesTest, UnloadAllKeepsOnlyThePlaceholders) {
  textures_->LoadImage("wide.png", cUVRect());
  textures_->LoadImage("odd.png", cUVRect());
  ASSERT_EQ(textures_->TextureCount(), 3u);
  textures_->UnloadAll();
  EXPECT_EQ(textures_->TextureCount(), 1u);
  EXPECT_EQ(textures_->ImageCount(), 1u);
  // Ids start again at 1 after an unload, so an id held from before may now name a different
  // picture.
  EXPECT_EQ(textures_->LoadTexture("square.png"), 1u);
  EXPECT_EQ(textures_->LoadImage("square.png", cUVRect()), 1u);
  EXPECT_EQ(textures_->GetImage(0).width, 32.0f);
}

// Images are found by their fields, not by a walk: every rectangle of many keeps its id, equal fields
// (0 and -0 too) find the first image, an image with NaN equals none, and an unload forgets all but 0.
TEST_F(TexturesTest, ImagesAreFoundAgainByTheirFields) {
  const std::uint32_t texture = textures_->LoadTexture("wide.png");
  ASSERT_NE(texture, 0u);
  // Rectangles that differ only in their right edge. Dividing by 512 is exact in a float, so the
  // same i always gives an equal rectangle.
  const auto strip = [](int i) { return cUVRect(0.0f, (i + 1) / 512.0f, 0.0f, 1.0f); };
  std::vector<std::uint32_t> ids;
  for (int i = 0; i < 300; ++i) ids.push_back(textures_->CreateImage(texture, strip(i)));
  // Asks again in reverse order, after all 300 exist, so a search that remembered just the latest
  // images would fail. Ids follow creation: strip(0) is 1 and strip(299) is 300.
  for (int i = 299; i >= 0; --i) {
    EXPECT_EQ(textures_->CreateImage(texture, strip(i)), ids[static_cast<std::size_t>(i)]);
    EXPECT_EQ(ids[static_cast<std::size_t>(i)], static_cast<std::uint32_t>(i + 1));
  }
  // -0.0f equals 0.0f though its bits differ, so a lookup keyed on the raw bits would wrongly make
  // a second image here.
  EXPECT_EQ(textures_->CreateImage(texture, cUVRect(-0.0f, 1.0f / 512.0f, 0.0f, 1.0f)), ids[0]);
  const float nan = std::nanf("");
  const std::uint32_t odd = textures_->CreateImage(texture, cUVRect(0.0f, nan, 0.0f, 1.0f));
  // NaN does not equal even itself, so each such request makes another image.
  EXPECT_NE(textures_->CreateImage(texture, cUVRect(0.0f, nan, 0.0f, 1.0f)), odd);
  EXPECT_EQ(textures_->CreateImage(0, cUVRect(0.0f, 1.0f, 0.0f, 1.0f)), 0u) << "the placeholder is image 0";

  textures_->UnloadAll();
  const std::uint32_t again = textures_->LoadTexture("wide.png");
  // This is strip(299), which had id 300 before the unload. It now gets 1 as the first one made,
  // and strip(0), asked for next, gets 2: no old entry is found.
  EXPECT_EQ(textures_->CreateImage(again, cUVRect(0.0f, 300.0f / 512.0f, 0.0f, 1.0f)), 1u);
  EXPECT_EQ(textures_->CreateImage(again, cUVRect(0.0f, 1.0f / 512.0f, 0.0f, 1.0f)), 2u);
  EXPECT_EQ(textures_->CreateImage(0, cUVRect(0.0f, 1.0f, 0.0f, 1.0f)), 0u);
}

TEST_F(TexturesTest, ScaledSizesAreTruncated) {
  // A 33-pixel-wide image at scale 0.5 draws 16 pixels wide (16.5 truncated).
  const std::uint32_t texture = textures_->LoadTexture("odd.png");
  ASSERT_EQ(textures_->GetTextureWidth(texture), 64u);
  // 33/64 of the padded 64 columns is the file's own 33, leaving the transparent margin out of the
  // width.
  const std::uint32_t image = textures_->CreateImage(texture, cUVRect(0.0f, 33.0f / 64.0f, 0.0f, 1.0f));
  EXPECT_EQ(textures_->GetImageWidth(image), 33.0f);
  DrawOverWhite(image, 0, 0, 0.5f, 1.0f);
  EXPECT_EQ(Width(0), 16);
  DrawOverWhite(image, 0, 0, 1.0f, 1.0f);
  EXPECT_EQ(Width(0), 33);
  // Absurd scales neither crash nor overflow.
  DrawOverWhite(image, 100, 100, 1e30f, -1e30f);
  DrawOverWhite(image, 100, 100, std::nanf(""), 1.0f);
  // Judges the NaN draw alone, since each call clears the frame: nothing of it may appear on row
  // 100. The huge scale before it has only to return.
  EXPECT_EQ(Width(100), 0);
}

TEST_F(TexturesTest, ReleasingABoundTextureIsSafe) {
  // The device keeps the texture it draws with until something else is bound.
  const std::uint32_t image = textures_->LoadImage("square.png", cUVRect());
  renderer_->BeginFrame(true, &kWhite);
  textures_->DrawImage(image, 0, 0, kWhite, 0.0f, 1.0f, 1.0f, 0);
  // The frame is still open here: the first square has been submitted but not yet shown, and it
  // must still appear after its ids are gone.
  textures_->UnloadAll();
  const std::uint32_t again = textures_->LoadImage("square.png", cUVRect());
  textures_->DrawImage(again, 100, 0, kWhite, 0.0f, 1.0f, 1.0f, 0);
  renderer_->EndFrame(true);
  renderer_->GetDevice()->ReadBack(frame_);
  EXPECT_EQ(At(0, 0), 0x808080u);
  EXPECT_EQ(At(100, 0), 0x808080u);
}

// After an unload the same unchanged file gives back the very texture it made, under the new id, while a
// file changed or removed since is read again (or refused) and its old texture let go of.
TEST_F(TexturesTest, UnloadedTexturesAreUsedAgainWhileTheirFileIsUnchanged) {
  const std::uint32_t square = textures_->LoadTexture("square.png");
  const std::uint32_t odd = textures_->LoadTexture("odd.png");
  ASSERT_NE(textures_->LoadTexture("wide.png"), 0u);
  // The device textures are remembered by address, because ids restart after an unload and cannot
  // show whether a texture was reused or made anew.
  plat::ITexture* const squareTexture = textures_->GetTexture(square);
  plat::ITexture* const oddTexture = textures_->GetTexture(odd);
  textures_->UnloadAll();
  EXPECT_EQ(textures_->KeptCount(), 3u);
  // Kept bytes count the padded size at 4 bytes a pixel: 33 x 8 counts as 64 x 8. In all 16384 +
  // 2048 + 32768 = 51200.
  EXPECT_EQ(textures_->KeptBytes(), (64u * 64u + 64u * 8u + 128u * 64u) * 4u);

  Write("square.png", Filled(16, 16, 0xFF123456u));
  std::filesystem::remove(dir_ + "/assets/textures/Wide.PNG");
  EXPECT_EQ(textures_->LoadTexture("wide.png"), 0u) << "a removed file is not served from an earlier load";
  const std::uint32_t oddAgain = textures_->LoadTexture("ODD.png");
  // The failed load just before used up no id.
  EXPECT_EQ(oddAgain, 1u);
  EXPECT_EQ(textures_->GetTexture(oddAgain), oddTexture);
  EXPECT_EQ(textures_->GetTextureWidth(oddAgain), 64u);
  const std::uint32_t squareAgain = textures_->LoadTexture("square.png");
  EXPECT_EQ(textures_->GetTextureWidth(squareAgain), 16u) << "the changed file is read again";
  EXPECT_NE(textures_->GetTexture(squareAgain), squareTexture);
  // None is left: the removed file's texture was dropped, the unchanged one went back to being
  // loaded, and the outdated one was replaced.
  EXPECT_EQ(textures_->KeptCount(), 0u);
  EXPECT_EQ(textures_->KeptBytes(), 0u);

  const std::uint32_t image = textures_->CreateImage(oddAgain, cUVRect(0.0f, 33.0f / 64.0f, 0.0f, 1.0f));
  DrawOverWhite(image, 0, 0);
  // Drawing shows that the reused texture still holds its pixels: (32, 7) is the file's last
  // pixel, and column 33 is margin.
  EXPECT_EQ(At(32, 7), 0x202020u);
  EXPECT_EQ(At(33, 0), 0xFFFFFFu);
}

// Loaded and kept textures stay within the budget together, the kept ones used least recently going
// first, both when an unload keeps textures and when a load makes a new one; a change of display mode
// lets go of every kept texture.
TEST_F(TexturesTest, KeptTexturesStayWithinTheBudgetAndGoWithTheDisplayMode) {
  const std::uint32_t square = textures_->LoadTexture("square.png");  // 16 KB
  textures_->LoadTexture("wide.png");                                 // 32 KB
  plat::ITexture* const squareTexture = textures_->GetTexture(square);
  // This makes the square more recently used than the wide picture, which decides the one to go
  // below.
  EXPECT_EQ(textures_->LoadTexture("SQUARE.png"), square) << "a second load is a use too";
  textures_->SetKeptBudget(40u << 10);
  EXPECT_EQ(textures_->LoadedBytes(), 48u << 10) << "loaded textures stay whatever the budget";
  textures_->UnloadAll();
  // 48 KB does not fit in 40 KB, so the wide picture, used least recently, is dropped and the
  // square's 16 KB stay.
  EXPECT_EQ(textures_->KeptCount(), 1u);
  EXPECT_EQ(textures_->KeptBytes(), 16u << 10);
  EXPECT_EQ(textures_->GetTexture(textures_->LoadTexture("square.png")), squareTexture);

  textures_->LoadTexture("odd.png");  // 2 KB, used after the square
  textures_->UnloadAll();
  ASSERT_EQ(textures_->KeptCount(), 2u);
  // The new texture needs 32 KB beside 18 KB kept, 50 KB against a budget of 40. Dropping the
  // square, older in use than the 2 KB one, leaves 34 KB, so nothing more has to go.
  const std::uint32_t wide = textures_->LoadTexture("wide.png");
  EXPECT_EQ(textures_->LoadedBytes(), 32u << 10);
  EXPECT_EQ(textures_->KeptBytes(), 2u << 10) << "the square made room for the new texture";
  EXPECT_EQ(textures_->GetTextureWidth(wide), 128u);

  // With no budget an unload keeps nothing.
  textures_->SetKeptBudget(0);
  textures_->UnloadAll();
  EXPECT_EQ(textures_->KeptCount(), 0u);

  // Room for both pictures again, so the zero count after the mode change cannot be put down to
  // the budget.
  textures_->SetKeptBudget(cTextureManager::kDefaultKeptBudget);
  textures_->LoadTexture("square.png");
  textures_->LoadTexture("odd.png");
  textures_->UnloadAll();
  ASSERT_EQ(textures_->KeptCount(), 2u);
  ASSERT_EQ(renderer_->CreateDevice(!renderer_->IsFullscreen()), plat::kOk);
  EXPECT_EQ(textures_->KeptCount(), 0u);
  EXPECT_EQ(textures_->KeptBytes(), 0u);
  const std::uint32_t again = textures_->LoadTexture("odd.png");
  EXPECT_EQ(again, 1u);
  textures_->UnloadAll();
  EXPECT_EQ(textures_->KeptCount(), 1u) << "textures of the new mode are kept again";
}

}  // namespace

// Calls the loader directly, with no texture manager and so no ids or kept textures: the two equal
// decodes, the changed picture and the refusal after removal are the loader's own doing.
TEST_F(TexturesTest, RepeatedLoadsFollowTheFileOnDisk) {
  plat::Image first, again, changed;
  ASSERT_TRUE(plat::LoadTextureImage(&platform_->files, "assets\\textures\\square.png", first));
  ASSERT_TRUE(plat::LoadTextureImage(&platform_->files, "assets\\textures\\square.png", again));
  EXPECT_EQ(again.pixels, first.pixels);
  // A changed file is decoded again, never served from an earlier load.
  Write("square.png", Filled(16, 16, 0xFF123456u));
  ASSERT_TRUE(plat::LoadTextureImage(&platform_->files, "assets\\textures\\square.png", changed));
  EXPECT_EQ(changed.width, 16);
  EXPECT_EQ(changed.pixels[0], 0xFF123456u);
  std::filesystem::remove(dir_ + "/assets/textures/square.png");
  EXPECT_FALSE(plat::LoadTextureImage(&platform_->files, "assets\\textures\\square.png", changed));
}
