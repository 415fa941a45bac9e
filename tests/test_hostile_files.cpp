// Files a hostile or unlucky user puts in the game's place: picture bombs, FIFOs, folders and devices
// where files belong, a missing assets folder, and memory running out in a load.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/game.h"
#include "core/states.h"
#include "levels/level_file.h"
#include "platform/file_system.h"
#include "platform/texture_loader.h"
#include "sound/sound_manager.h"
#include "support/drill_children.h"
#include "support/headless_game.h"
#include "support/png_claiming.h"

namespace {

namespace fs = std::filesystem;

// The largest block SDL (and so the picture decoder's surfaces) is asked for.
std::size_t g_LargestRequest = 0;
SDL_malloc_func g_Malloc;
SDL_calloc_func g_Calloc;
SDL_realloc_func g_Realloc;
SDL_free_func g_Free;
void Note(std::size_t bytes) { g_LargestRequest = std::max(g_LargestRequest, bytes); }
void* CountedMalloc(std::size_t n) { return Note(n), g_Malloc(n); }
void* CountedCalloc(std::size_t n, std::size_t size) { return Note(n * size), g_Calloc(n, size); }
void* CountedRealloc(void* p, std::size_t n) { return Note(n), g_Realloc(p, n); }

class HostileFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(root.empty());
    for (const char* folder : {"levels", "saves", "audio", "textures"})
      fs::create_directories(root + "/assets/" + folder);
  }
  void TearDown() override { RemoveTree(root); }
  std::string Asset(const std::string& path) const { return root + "/assets/" + path; }
  void WriteFile(const std::string& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::string root = MakeTempDir();
};

TEST_F(HostileFilesTest, PictureBombsAreRefusedFromTheirHeaderWithoutDecoding) {
  const std::string bomb = Asset("textures/bomb.png"), grey = Asset("textures/grey.png");
  WriteFile(bomb, hostile::PngClaiming(24000, 24000, 6));
  WriteFile(grey, hostile::PngClaiming(65535, 65535, 0));
  ASSERT_EQ(fs::file_size(bomb), 69u);
  // In a child each: today's decoder may die inside the PNG library on them.
  std::vector<std::function<std::string()>> work;
  for (const std::string& path : {bomb, grey}) {
    work.push_back([path] {
      SDL_GetMemoryFunctions(&g_Malloc, &g_Calloc, &g_Realloc, &g_Free);
      SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, g_Free);
      plat::Image texture, picture;
      const bool asTexture = plat::LoadTextureImage(nullptr, path, texture);
      const bool asPicture = plat::LoadPicture(path, picture);
      return std::string(asTexture || asPicture ? "loaded" : "refused") + " " + std::to_string(g_LargestRequest);
    });
  }
  for (const drills::ChildResult& result : drills::RunInChildren(work, 60)) {
    ASSERT_TRUE(result.Ok()) << result.Describe();
    const std::size_t space = result.output.find(' ');
    EXPECT_EQ(result.output.substr(0, space), "refused");
    EXPECT_LT(std::stoull(result.output.substr(space + 1)), 1u << 20) << "nothing of the picture's size was made";
  }
  // Through the texture manager's path too (the prefetch threads decode through the same call).
  plat::HeadlessPlatform platform(root);
  plat::Image image;
  EXPECT_FALSE(plat::LoadTextureImage(&platform.files, "assets\\textures\\bomb.png", image));
}

TEST_F(HostileFilesTest, PicturesFitBySideAndByTheirTexturesSize) {
  struct Case {
    int width, height;
    bool fits;
  };
  // 2048 x 2048 is the largest of the game's pictures; the budget is a 4096 x 4096 texture.
  const Case cases[] = {{2048, 2048, true},    {4096, 4096, true}, {8192, 2048, true}, {4097, 4096, false},
                        {8192, 4096, false},   {8193, 1, false},   {1, 8193, false},   {24000, 24000, false},
                        {65535, 65535, false}, {0, 16, false}};
  for (const Case& c : cases) EXPECT_EQ(plat::PictureFits(c.width, c.height), c.fits) << c.width << "x" << c.height;
}

TEST_F(HostileFilesTest, OnlyRegularFilesCountAsFiles) {
  const std::string file = Asset("levels/real.xml");
  WriteFile(file, "<Level/>");
  ASSERT_EQ(::mkfifo(Asset("levels/fifo.xml").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", Asset("levels/zero.xml"));
  fs::create_symlink(file, Asset("levels/link.xml"));
  fs::create_directory(Asset("levels/folder.xml"));
  plat::FileInfo info;
  EXPECT_TRUE(plat::IsRegularFile(file, &info));
  EXPECT_EQ(info.size, 8);
  EXPECT_TRUE(plat::IsRegularFile(Asset("levels/link.xml"))) << "a link to a file is that file";
  for (const char* name : {"fifo.xml", "zero.xml", "folder.xml", "missing.xml"})
    EXPECT_FALSE(plat::IsRegularFile(Asset(std::string("levels/") + name))) << name;
}

// A FIFO, a link to /dev/zero and a folder in the place of a level, a save and a sound: each is refused
// as a missing file, at once. The loads run in children, so that a load that blocks is reported as hung.
TEST_F(HostileFilesTest, LevelsSavesAndSoundsThatAreNotRegularFilesAreRefusedAtOnce) {
  const auto make = [](const std::string& path, const std::string& kind) {
    if (kind == "fifo") return ::mkfifo(path.c_str(), 0600) == 0;
    if (kind == "folder") return fs::create_directory(path);
    fs::create_symlink("/dev/zero", path);
    return true;
  };
  std::vector<std::string> names;
  std::vector<std::function<std::string()>> work;
  for (const std::string kind : {"fifo", "zero", "folder"}) {
    ASSERT_TRUE(make(Asset("levels/" + kind + ".xml"), kind));
    ASSERT_TRUE(make(Asset("saves/" + kind + ".sav"), kind));
    ASSERT_TRUE(make(Asset("audio/" + kind + ".wav"), kind));
    const std::string root_ = root;
    names.push_back(kind + " level");
    work.push_back([root_, kind] {
      cLevelFile level;
      return ReadLevelFile(root_ + "/assets/levels/" + kind + ".xml", level) == eLevelFileResult::kNotLoaded ? "refused"
                                                                                                             : "loaded";
    });
    names.push_back(kind + " save");
    work.push_back([root_, kind] {
      plat::HeadlessPlatform platform(root_);
      cGame game(nullptr);
      return game.LoadGame((kind + ".sav").c_str()) ? "loaded" : "refused";
    });
    names.push_back(kind + " sound");
    work.push_back([root_, kind] {
      plat::HeadlessPlatform platform(root_);
      cSoundManager sound;
      if (sound.Init() < 0) return std::string("no sound");
      const std::size_t loadsBefore = platform.audio.EventsOf(plat::RecordingAudio::Event::kLoad).size();
      const std::uint32_t id = sound.LoadSound(kind + ".wav", true, false);
      // The device is never handed the file: the game's own device would block opening or decoding it.
      const bool handedOver = platform.audio.EventsOf(plat::RecordingAudio::Event::kLoad).size() != loadsBefore;
      return std::string(id == 0 && !handedOver ? "refused" : "handed to the device");
    });
  }
  const std::vector<drills::ChildResult> results = drills::RunInChildren(work, 20);
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_TRUE(results[i].Ok()) << names[i] << ": " << results[i].Describe();
    EXPECT_EQ(results[i].output, results[i].Ok() ? "refused" : "") << names[i];
  }
}

TEST_F(HostileFilesTest, AMissingAssetsFolderIsNamedInABoxAndTheGameStops) {
  fs::remove_all(root + "/assets");
  {
    HeadlessGame game(root);
    game.Start();
    ASSERT_EQ(game.platform.messageBox.boxes.size(), 1u);
    EXPECT_EQ(game.platform.messageBox.boxes[0].text, "The assets folder was not found: " + root + "/assets");
    EXPECT_EQ(game.platform.messageBox.boxes[0].caption, "This is an error!");
    EXPECT_EQ(g_Running, 0);
    EXPECT_EQ(g_Game, nullptr);
  }
  // PLUMQUILL_ASSETS naming a folder that is not there.
  const std::string nowhere = root + "/nowhere";
  ::setenv("PLUMQUILL_ASSETS", nowhere.c_str(), 1);
  const std::string base = plat::FileSystem::DefaultBase();
  ::unsetenv("PLUMQUILL_ASSETS");
  HeadlessGame game(base);
  game.Start();
  ASSERT_EQ(game.platform.messageBox.boxes.size(), 1u);
  EXPECT_EQ(game.platform.messageBox.boxes[0].text, "The assets folder was not found: " + nowhere + "/assets");
  EXPECT_EQ(g_Running, 0);
}

TEST_F(HostileFilesTest, AMissingSingleFileStillStartsTheGameWithoutABox) {
  // An assets folder without the start-up sound and fonts: the game starts, as before.
  HeadlessGame game(root);
  game.Start();
  game.Frames(3);
  EXPECT_TRUE(game.platform.messageBox.boxes.empty());
  EXPECT_EQ(g_Running, 1);
  EXPECT_EQ(g_Game->GetState(), states::kTitleMenu);
}

// Audio whose loads run out of memory once armed.
class ExhaustedAudio : public plat::RecordingAudio {
 public:
  bool armed = false;

 protected:
  void* DeviceLoad(const std::string& path) override {
    if (armed) throw std::bad_alloc();
    return RecordingAudio::DeviceLoad(path);
  }
};

TEST(OutOfMemory, ALoadThatRunsOutOfMemoryStopsTheGameWithABox) {
  ExhaustedAudio audio;  // outlives the game, whose shut-down releases its sounds
  HeadlessGame game;
  plat::Platform bundle = game.platform.Bundle();
  bundle.audio = &audio;
  plat::Install(bundle);
  game.Start();
  game.Frames(2);
  ASSERT_EQ(g_Running, 1);
  ASSERT_TRUE(game.platform.messageBox.boxes.empty());
  audio.armed = true;
  g_Game->SetState(states::Enter(states::kGrass1));
  game.Frame();
  ASSERT_EQ(game.platform.messageBox.boxes.size(), 1u);
  EXPECT_EQ(game.platform.messageBox.boxes[0].text, "Out of memory.");
  EXPECT_EQ(game.platform.messageBox.boxes[0].caption, "This is an error!");
  EXPECT_EQ(g_Running, 0) << "the loop ends; shut-down follows";
  ShutdownApp();
  EXPECT_EQ(g_Game, nullptr);
}

void* NoMemory(std::size_t) { return nullptr; }

TEST(OutOfMemory, TheLevelReaderRunningOutIsRunningOutOfMemory) {
  // The XML reader reports it as a result; the game sees it as every other allocation failure.
  const pugi::allocation_function allocate = pugi::get_memory_allocation_function();
  const pugi::deallocation_function release = pugi::get_memory_deallocation_function();
  pugi::set_memory_management_functions(NoMemory, release);
  cLevelFile level;
  EXPECT_THROW(ReadLevelFile(TestRoot() + "/assets/levels/grass1.xml", level), std::bad_alloc);
  pugi::set_memory_management_functions(allocate, release);
  EXPECT_EQ(ReadLevelFile(TestRoot() + "/assets/levels/grass1.xml", level), eLevelFileResult::kOk);
}

}  // namespace
