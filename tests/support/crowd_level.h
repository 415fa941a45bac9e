#pragma once
// A level file crowded with map objects of one kind: 500 x 40 cells with a floor along the bottom, the
// player first, then the objects spread over the level in rows.
#include <cstdio>
#include <string>

namespace crowd {

// The element of one object of the kind ("Zave", "Powerup", "Conveyor", "JumpHint", "BlackPen", ...;
// "Enemies" cycles through the five enemy kinds) at (x, y).
inline std::string Element(const std::string& kind, int index, int x, int y) {
  static const char* const kEnemies[] = {"BlackPen", "RedPen", "Chalk", "PaperPlane", "TapeSpider"};
  char line[256];
  if (kind == "Zave" || kind == "Powerup") {
    std::snprintf(line, sizeof line, "<%s x=\"%d\" y=\"%d\"><Color>FFFFFF00</Color></%s>\n", kind.c_str(), x, y,
                  kind.c_str());
  } else if (kind == "Conveyor") {
    std::snprintf(line, sizeof line,
                  "<Conveyor x=\"%d\" y=\"%d\"><Length>3</Length><Direction>Left</Direction></Conveyor>\n", x, y);
  } else if (kind.size() > 4 && kind.compare(kind.size() - 4, 4, "Hint") == 0) {
    std::snprintf(line, sizeof line, "<%s x=\"%d\" y=\"%d\"><HoverText>Hint %d</HoverText></%s>\n", kind.c_str(), x, y,
                  index, kind.c_str());
  } else {
    const char* name = kind == "Enemies" ? kEnemies[index % 5] : kind.c_str();
    std::snprintf(line, sizeof line, "<%s x=\"%d\" y=\"%d\"/>\n", name, x, y);
  }
  return line;
}

// The whole file: count objects of the kind, 450 to a row from 30 cells right of the player on, rows
// 64 pixels apart upwards from just above the floor.
inline std::string MakeLevel(const std::string& kind, int count) {
  constexpr int kWidth = 500, kHeight = 40;
  std::string fg, bg;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool solid = y >= kHeight - 2 || x == 0 || x == kWidth - 1;
      bg += solid ? "1," : "256,";
      fg += "256,";
    }
    bg += '\n';
    fg += '\n';
  }
  std::string things = "<Player x=\"64\" y=\"1152\"/>\n";
  things.reserve(things.size() + static_cast<std::size_t>(count) * 80);
  for (int i = 0; i < count; ++i) {
    const int x = 1024 + (i % 450) * 32;
    const int y = 1152 - ((i / 450) % 17) * 64;
    things += Element(kind, i, x, y);
  }
  return "<?xml version=\"1.0\"?>\n<Level tileset=\"grass_tiles.png\" background=\"grass_sky.png\" "
         "music=\"GrassLand.mp3\" width=\"500\" height=\"40\">\n<Foreground>\n" +
         fg + "</Foreground>\n<Background>\n" + bg + "</Background>\n<MapThings>\n" + things +
         "</MapThings>\n</Level>\n";
}

}  // namespace crowd
