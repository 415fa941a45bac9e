// Files a hostile or unlucky user puts in the game's place: FIFOs, folders and devices where files belong.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "drill_children.h"
#include "levels/level_file.h"
#include "platform/file_system.h"
#include "sound/sound_manager.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;

class HostileFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(root.empty());
    for (const char* folder : {"levels", "saves", "audio", "textures"}) fs::create_directories(root + "/assets/" + folder);
  }
  void TearDown() override { RemoveTree(root); }
  std::string Asset(const std::string& path) const { return root + "/assets/" + path; }
  void WriteFile(const std::string& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::string root = MakeTempDir();
};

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
      return ReadLevelFile(root_ + "/assets/levels/" + kind + ".xml", level) == eLevelFileResult::kNotLoaded
                 ? "refused" : "loaded";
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

}  // namespace
