#pragma once
// A headless game whose asset folder holds every built asset (linked, not copied) and the hand-written
// fixture levels, in a temporary folder of its own, so that tests can add or change files freely.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/globals.h"
#include "core/game.h"
#include "support/game_test.h"
#include "support/headless_game.h"

class LevelAssets {
 public:
  LevelAssets() : root(MakeTempDir()) {
    namespace fs = std::filesystem;
    const fs::path built = fs::path(TestRoot()) / "assets";
    for (const auto& folder : fs::directory_iterator(built)) {
      if (!folder.is_directory()) continue;
      const fs::path mine = fs::path(root) / "assets" / folder.path().filename();
      fs::create_directories(mine);
      for (const auto& file : fs::directory_iterator(folder.path())) {
        if (file.is_regular_file()) fs::create_symlink(file.path(), mine / file.path().filename());
      }
    }
    fs::create_directories(fs::path(root) / "assets" / "levels");
    for (const auto& file : fs::directory_iterator(fs::path(PLUMQUILL_TEST_FIXTURES) / "levels")) {
      fs::copy_file(file.path(), fs::path(root) / "assets" / "levels" / file.path().filename());
    }
  }
  ~LevelAssets() { RemoveTree(root); }
  LevelAssets(const LevelAssets&) = delete;
  LevelAssets& operator=(const LevelAssets&) = delete;

  // Writes a file under the root ("assets/levels/x.xml"), making its folders.
  void Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path path = std::filesystem::path(root) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::remove(path);  // a link to a built asset is replaced, never written through
    std::ofstream(path, std::ios::binary) << text;
  }
  // Copies a built asset ("textures/hud.png") to another place under the root.
  void CopyAsset(const std::string& builtRelative, const std::string& relative) const {
    const std::filesystem::path path = std::filesystem::path(root) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::remove(path);  // a link to a built asset is replaced, never written through
    std::filesystem::copy_file(std::filesystem::path(TestRoot()) / "assets" / builtRelative, path,
                               std::filesystem::copy_options::overwrite_existing);
  }
  std::string Level(const std::string& name) const { return root + "/assets/levels/" + name; }

  std::string root;
};

// The level assets as a base of their own, so that the folder is made before the game that starts from
// it and removed after the game is shut down.
struct LevelAssetsFirst {
  LevelAssets assets;
};

// A started game on a level assets folder of its own; its files may be written before SetUp starts it.
class LevelAssetsGameTest : protected LevelAssetsFirst, public GameTest {
 protected:
  LevelAssetsGameTest() : GameTest(assets.root) {}
};

// A started game standing in a level's enter step (Grass1 unless changed), ready for LoadLevel.
class LevelGameTest : public LevelAssetsGameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(GameTest::SetUp());
    g_Game->SetState(states::Enter(states::kGrass1));
  }
};
