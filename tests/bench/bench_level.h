#pragma once
// The large level the benchmarks enter: 500 x 40 cells with 200 map objects, in a temporary asset folder
// over the built assets.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/texture_loader.h"
#include "support/headless_game.h"

namespace bench {

constexpr int kWidth = 500;
constexpr int kHeight = 40;

// A floor along the bottom rows, walls at both ends, platforms every few cells; 200 objects of every
// kind the format knows, the player first.
inline std::string MakeLevel() {
  std::string fg, bg;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool solid = y >= kHeight - 2 || x == 0 || x == kWidth - 1 || (y % 8 == 5 && x % 11 < 4);
      bg += solid ? "176," : (y == 0 ? "257," : "256,");
      fg += (y == kHeight - 3 && x % 7 == 0) ? "100," : "256,";
    }
    bg += '\n';
    fg += '\n';
  }
  std::string things = "<Player x=\"64\" y=\"1056\"/>\n";
  const char* const hints[] = {"MovementHint", "JumpHint", "DrawHint", "UHint", "DRHint"};
  const char* const enemies[] = {"BlackPen", "RedPen", "Chalk", "PaperPlane", "TapeSpider"};
  char line[256];
  for (int i = 1; i < 200; ++i) {
    const int x = 96 + i * 78, y = 1000 - (i % 5) * 64;
    switch (i % 5) {
      case 0:
        std::snprintf(line, sizeof line, "<Zave x=\"%d\" y=\"%d\"><Color>FFFFFF00</Color></Zave>\n", x, y);
        break;
      case 1:
        std::snprintf(line, sizeof line, "<Powerup x=\"%d\" y=\"%d\"><Color>FF00FF00</Color></Powerup>\n", x, y);
        break;
      case 2:
        std::snprintf(line, sizeof line,
                      "<Conveyor x=\"%d\" y=\"%d\"><Length>3</Length><Direction>Left</Direction></Conveyor>\n", x, y);
        break;
      case 3:
        std::snprintf(line, sizeof line, "<%s x=\"%d\" y=\"%d\"><HoverText>Hint %d</HoverText></%s>\n", hints[i % 5], x,
                      y, i, hints[i % 5]);
        break;
      default:
        std::snprintf(line, sizeof line, "<%s x=\"%d\" y=\"%d\"/>\n", enemies[(i / 5) % 5], x, y);
        break;
    }
    things += line;
  }
  return "<?xml version=\"1.0\"?>\n<Level tileset=\"grass_tiles.png\" background=\"grass_sky.png\" "
         "music=\"GrassLand.mp3\" width=\"500\" height=\"40\">\n<Foreground>\n" +
         fg + "</Foreground>\n<Background>\n" + bg + "</Background>\n<MapThings>\n" + things +
         "</MapThings>\n</Level>\n";
}

// A temporary asset folder over the built assets, with the generated level added. With smallPictures
// every picture is replaced by a 4 x 4 one, so that what is measured is the loader's own work and not
// the decoding of the game's pictures.
inline std::string MakeRoot(bool smallPictures) {
  namespace fs = std::filesystem;
  const std::string root = MakeTempDir();
  const fs::path built = fs::path(TestRoot()) / "assets";
  const std::uint32_t pixels[16] = {0xFF808080u, 0xFF808080u, 0xFF808080u, 0xFF808080u, 0xFF808080u, 0xFF808080u,
                                    0xFF808080u, 0xFF808080u, 0xFF808080u, 0xFF808080u, 0xFF808080u, 0xFF808080u,
                                    0xFF808080u, 0xFF808080u, 0xFF808080u, 0xFF808080u};
  for (const auto& folder : fs::directory_iterator(built)) {
    if (!folder.is_directory()) continue;
    const fs::path mine = fs::path(root) / "assets" / folder.path().filename();
    fs::create_directories(mine);
    const bool pictures = smallPictures && folder.path().filename() == "textures";
    for (const auto& file : fs::directory_iterator(folder.path())) {
      if (pictures) {
        plat::SavePng((mine / file.path().filename()).string(), pixels, 4, 4);
      } else {
        fs::create_symlink(file.path(), mine / file.path().filename());
      }
    }
  }
  fs::create_directories(fs::path(root) / "assets" / "levels");
  std::ofstream(fs::path(root) / "assets" / "levels" / "bench.xml") << MakeLevel();
  return root;
}

}  // namespace bench
