// Level entry's pictures made ahead on other threads: the one list every entry asks for, the bounded
// queue that makes them, and entries with and without it giving the same ids, images and frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_level.h"
#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/picture_prefetch.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "levels/level_file.h"
#include "levels/level_pictures.h"
#include "platform/crt.h"
#include "platform/graphics_device.h"
#include "platform/headless/headless_platform.h"
#include "platform/texture_loader.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;

// The names asked for, each once (in any letter case), in the order first asked; the empty name (a
// level without a picture of its own) is left out.
std::vector<std::string> FirstAsked(const std::vector<std::string>& log) {
  std::vector<std::string> names, seen;
  for (const std::string& name : log) {
    const std::string lower = plat::LowerAscii(name);
    if (name.empty() || std::find(seen.begin(), seen.end(), lower) != seen.end()) continue;
    seen.push_back(lower);
    names.push_back(name);
  }
  return names;
}

// Pictures a level's own objects bring: the signs and their world pictures, the Zaves' sparks.
bool ObjectPicture(const std::string& name) {
  const std::string mini = "_mini2.png";
  return name.rfind("hint_", 0) == 0 || name == "particle03.png" ||
         (name.size() > mini.size() && name.compare(name.size() - mini.size(), mini.size(), mini) == 0);
}

std::vector<std::string> Without(std::vector<std::string> names, bool (*drop)(const std::string&)) {
  names.erase(std::remove_if(names.begin(), names.end(), drop), names.end());
  return names;
}

cTextureManager* Textures() { return g_Renderer->GetTextureManager(); }

// Enters the level file by the loader alone and answers the names the load asked for.
std::vector<std::string> LoadAsking(const std::string& file) {
  std::vector<std::string> log;
  Textures()->SetRequestLog(&log);
  g_Game->SetState(states::Enter(states::kGrass1));
  EXPECT_TRUE(g_Game->LoadLevel(file.c_str())) << file;
  Textures()->SetRequestLog(nullptr);
  return log;
}

cLevelFile ReadLevel(const std::string& root, const std::string& file) {
  cLevelFile level;
  EXPECT_EQ(ReadLevelFile(root + "/assets/levels/" + file, level), eLevelFileResult::kOk) << file;
  return level;
}

TEST(LevelEntryPictures, EveryEntryAsksForTheListAndTheLevelsOwnPictures) {
  const std::string root = bench::MakeRoot(false);
  // A level of nothing but a player asks for the list and nothing more.
  std::ofstream(root + "/assets/levels/bare.xml")
      << "<?xml version=\"1.0\"?>\n<Level tileset=\"snow_tiles.png\" background=\"snow_sky.png\" music=\"x.mp3\" "
         "width=\"2\" height=\"2\">\n<Foreground>\n256,256,\n256,256,\n</Foreground>\n<Background>\n256,256,\n"
         "176,176,\n</Background>\n<MapThings>\n<Player x=\"0\" y=\"0\"/>\n</MapThings>\n</Level>\n";
  {
    HeadlessGame game(root);
    game.Start();
    EXPECT_EQ(FirstAsked(LoadAsking("bare.xml")), LevelEntryPictures("snow_tiles.png", "snow_sky.png"));

    // Every level of the game, the large one with every kind of object among them, entered twice (the
    // second time its pictures are kept): the same list, in the same order, beside its objects' pictures.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(root + "/assets/levels"))
      files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 10u);
    for (int pass = 0; pass < 2; ++pass) {
      for (const std::string& file : files) {
        const cLevelFile level = ReadLevel(root, file);
        EXPECT_EQ(Without(FirstAsked(LoadAsking(file)), ObjectPicture),
                  LevelEntryPictures(level.tileset, level.background))
            << file;
      }
    }
  }
  RemoveTree(root);
}

// What an entry made: every texture's size and every image, by id.
struct Made {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> textures;
  std::vector<cImage> images;
  bool operator==(const Made& other) const { return textures == other.textures && images == other.images; }
};

Made WhatWasMade() {
  Made made;
  for (std::uint32_t id = 0; id < Textures()->TextureCount(); ++id)
    made.textures.emplace_back(Textures()->GetTextureWidth(id), Textures()->GetTextureHeight(id));
  for (std::uint32_t id = 0; id < Textures()->ImageCount(); ++id) made.images.push_back(Textures()->GetImage(id));
  return made;
}

struct Entered {
  std::vector<Made> loads;           // the large level by the loader, twice; then Grass1 by its enter state
  std::vector<std::uint32_t> frame;  // Grass1 after a second of play
  std::size_t taken = 0;
};

Entered EnterLevels(const std::string& root, unsigned threads) {
  Entered out;
  HeadlessGame game(root);
  game.Start();
  Textures()->SetPrefetchThreads(threads);
  for (int i = 0; i < 2; ++i) {
    LoadAsking("bench.xml");
    out.loads.push_back(WhatWasMade());
  }
  g_Game->SetState(states::Enter(states::kGrass1));
  game.Frames(60);
  out.loads.push_back(WhatWasMade());
  game.platform.graphics->ReadBack(out.frame);
  out.taken = Textures()->PrefetchTaken();
  return out;
}

TEST(LevelEntryPictures, PrefetchingMakesTheSameIdsImagesAndFrames) {
  const std::string root = bench::MakeRoot(false);
  const Entered plain = EnterLevels(root, 0);
  const Entered ahead = EnterLevels(root, cTextureManager::kMaxPrefetchThreads);
  RemoveTree(root);
  EXPECT_EQ(plain.taken, 0u);
  // The large sheets begin first; a small picture asked for before a thread began it is read by its load.
  EXPECT_GE(ahead.taken, 8u) << "the first entry's large pictures come from the prefetch";
  ASSERT_EQ(plain.loads.size(), ahead.loads.size());
  for (std::size_t i = 0; i < plain.loads.size(); ++i) {
    EXPECT_GT(plain.loads[i].textures.size(), 20u);
    EXPECT_TRUE(plain.loads[i] == ahead.loads[i]) << "load " << i;
  }
  ASSERT_EQ(plain.frame.size(), static_cast<std::size_t>(plat::kFrameWidth) * plat::kFrameHeight);
  EXPECT_TRUE(plain.frame == ahead.frame);
}

// The queue itself, on pictures of a temporary folder.
class PrefetchQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir();
    fs::create_directories(dir_ + "/assets/textures");
    for (int i = 0; i < 6; ++i) {
      const int side = 8 << i % 3;
      std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * (side + i), 0xFF000000u | (i * 0x101010u));
      ASSERT_TRUE(plat::SavePng(Host(Name(i)), pixels.data(), side, side + i, true));
    }
    platform_ = std::make_unique<plat::HeadlessPlatform>(dir_);
  }
  void TearDown() override {
    platform_.reset();
    RemoveTree(dir_);
  }
  static std::string Name(int i) { return "p" + std::to_string(i) + ".png"; }
  std::string Host(const std::string& name) const { return dir_ + "/assets/textures/" + name; }
  cPicturePrefetch::Picture Picture(const std::string& name) const { return {name, Host(name)}; }
  // Waits (a bounded while) until the queue has made that many pictures.
  static void WaitMade(cPicturePrefetch& queue, std::size_t count) {
    for (int i = 0; i < 5000 && queue.Made() < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(queue.Made(), count);
  }

  std::string dir_;
  std::unique_ptr<plat::HeadlessPlatform> platform_;
};

TEST_F(PrefetchQueueTest, MakesAtMostAWindowAheadAndHandsOverWhatItMade) {
  cPicturePrefetch queue(platform_->graphics.get(), 3, 2);
  std::vector<cPicturePrefetch::Picture> pictures;
  for (int i = 0; i < 6; ++i) pictures.push_back(Picture(Name(i)));
  pictures.push_back(Picture("missing.png"));
  ASSERT_TRUE(queue.Add(pictures));
  WaitMade(queue, 2);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(queue.Begun(), 2u) << "three threads, but only two pictures ahead";

  for (int i = 0; i < 6; ++i) {
    WaitMade(queue, 2);  // the next two are made before the load asks for the first of them
    plat::ITexture* texture = nullptr;
    plat::FileStamp stamp;
    ASSERT_TRUE(queue.Take(Name(i), texture, stamp)) << i;
    ASSERT_NE(texture, nullptr);
    plat::FileStamp file;
    ASSERT_TRUE(plat::StampPicture(nullptr, Host(Name(i)), file));
    EXPECT_EQ(stamp, file);
    EXPECT_EQ(texture->Width(), 8 << i % 3);
    EXPECT_EQ(texture->Height(), plat::NextPowerOfTwo((8 << i % 3) + i));
    texture->Release();
    EXPECT_LE(queue.Begun(), 2u);
  }
  WaitMade(queue, 1);
  plat::ITexture* texture = reinterpret_cast<plat::ITexture*>(1);
  plat::FileStamp stamp;
  EXPECT_TRUE(queue.Take("missing.png", texture, stamp));
  EXPECT_EQ(texture, nullptr) << "a missing file is answered, with no texture";
  EXPECT_FALSE(queue.Take("never.png", texture, stamp));
  EXPECT_EQ(queue.Taken(), 7u);
}

TEST_F(PrefetchQueueTest, LaterNamesGoAheadOfThoseNotBegunAndStopDropsTheRest) {
  cPicturePrefetch queue(platform_->graphics.get(), 1, 1);
  ASSERT_TRUE(queue.Add({Picture(Name(0)), Picture(Name(1)), Picture(Name(2))}));
  WaitMade(queue, 1);
  ASSERT_TRUE(queue.Add({Picture(Name(3)), Picture(Name(1))}));  // p1 is queued already: it stays where it is
  plat::ITexture* texture = nullptr;
  plat::FileStamp stamp;
  ASSERT_TRUE(queue.Take(Name(0), texture, stamp));
  texture->Release();
  WaitMade(queue, 1);
  // p3 was begun next: p1 was not, so it leaves the queue for its load to read itself.
  EXPECT_FALSE(queue.Take(Name(1), texture, stamp));
  ASSERT_TRUE(queue.Take(Name(3), texture, stamp));
  EXPECT_EQ(texture->Height(), plat::NextPowerOfTwo(8 + 3));
  texture->Release();
  WaitMade(queue, 1);
  queue.Stop();  // p2, made and not taken, is released (the leak check would see it otherwise)
  EXPECT_EQ(queue.Begun(), 0u);
  EXPECT_FALSE(queue.Take(Name(2), texture, stamp));
}

TEST_F(PrefetchQueueTest, TheManagerGivesTheSameIdsAndAMissingFileIdZero) {
  cRenderer renderer;
  ASSERT_EQ(renderer.Init(&platform_->window), plat::kOk);
  cTextureManager* textures = renderer.GetTextureManager();
  textures->SetPrefetchThreads(2);
  textures->Prefetch({Name(0), "missing.png", Name(1), Name(2), Name(5)});
  EXPECT_EQ(textures->LoadTexture(Name(0)), 1u);
  EXPECT_EQ(textures->LoadTexture("missing.png"), 0u);
  EXPECT_EQ(textures->LoadTexture("P1.PNG"), 2u) << "the name in another letter case takes the same picture";
  EXPECT_EQ(textures->GetTextureWidth(2), 16u);
  EXPECT_EQ(textures->GetTextureHeight(2), 32u);
  // How many the threads had made in time varies; no later load takes one.
  const std::size_t taken = textures->PrefetchTaken();
  textures->EndPrefetch();  // p2 and p5 were never asked for: dropped, nothing loaded
  EXPECT_EQ(textures->TextureCount(), 3u);
  EXPECT_EQ(textures->LoadedBytes(), (8u * 8u + 16u * 32u) * 4u);
  EXPECT_EQ(textures->LoadTexture(Name(5)), 3u);
  EXPECT_EQ(textures->GetTextureHeight(3), 64u);
  EXPECT_EQ(textures->PrefetchTaken(), taken);
  // Pictures loaded or kept are not made again.
  textures->UnloadAll();
  textures->Prefetch({Name(0), Name(5)});
  EXPECT_EQ(textures->LoadTexture(Name(5)), 1u);
  EXPECT_EQ(textures->PrefetchTaken(), taken);
}

TEST_F(PrefetchQueueTest, RoomIsMadeBeforeDecodingAndWhatTheLoadsNameStays) {
  int width = 0, height = 0;
  ASSERT_TRUE(plat::PngSize(Host(Name(1)), width, height));
  EXPECT_EQ(width, 16);
  EXPECT_EQ(height, 17);
  std::ofstream(Host("broken.png")) << "not a picture";
  EXPECT_FALSE(plat::PngSize(Host("broken.png"), width, height));
  EXPECT_FALSE(plat::PngSize(Host("none.png"), width, height));

  cRenderer renderer;
  ASSERT_EQ(renderer.Init(&platform_->window), plat::kOk);
  cTextureManager* textures = renderer.GetTextureManager();
  textures->SetPrefetchThreads(2);
  textures->SetKeptBudget(20u << 10);
  plat::ITexture* const p2 = textures->GetTexture(textures->LoadTexture(Name(2)));  // 32 x 64: 8 KB
  textures->LoadTexture(Name(5));                                                   // 8 KB
  textures->LoadTexture(Name(1));                                                   // 16 x 32: 2 KB
  textures->UnloadAll();
  ASSERT_EQ(textures->KeptBytes(), 18u << 10);
  // p4 (2 KB) and p3 (8 x 16) are to be decoded: p5, not named, goes; p2, the oldest, is named and stays.
  textures->Prefetch({Name(2), Name(4), Name(3)});
  EXPECT_EQ(textures->ReservedBytes(), 2048u + 512u);
  EXPECT_EQ(textures->KeptCount(), 2u);
  EXPECT_EQ(textures->KeptBytes(), 10u << 10);
  EXPECT_EQ(textures->GetTexture(textures->LoadTexture(Name(2))), p2);
  textures->LoadTexture(Name(4));
  EXPECT_EQ(textures->ReservedBytes(), 512u);
  textures->EndPrefetch();
  EXPECT_EQ(textures->ReservedBytes(), 0u) << "a picture never asked for holds no room";
  EXPECT_LE(textures->LoadedBytes() + textures->KeptBytes(), 20u << 10);
}

}  // namespace
