#pragma once
// Fixture levels written on the fly for the HUD, Bebo and power-up tests, and frames read back from the
// headless renderer.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/base/timer.h"
#include "core/game.h"
#include "graphics/renderer.h"
#include "platform/graphics_device.h"
#include "platform/matrix.h"
#include "support/level_fixture.h"

// A level of width x height cells whose background cell (x, y) is cell(x, y), with the given map objects.
template <typename Cell>
std::string LevelOf(int width, int height, const std::string& objects, Cell cell) {
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\"?>\n<Level tileset=\"grass_tiles.png\" background=\"grass_sky.png\" "
         "music=\"GrassLand.mp3\" width=\""
      << width << "\" height=\"" << height << "\">\n<Foreground>";
  for (int i = 0; i < width * height; ++i) xml << "256,";
  xml << "</Foreground>\n<Background>";
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) xml << cell(x, y) << ',';
    xml << '\n';
  }
  xml << "</Background>\n<MapThings>" << objects << "</MapThings>\n</Level>\n";
  return xml.str();
}

// A level of width x height cells: open cells (256) over a floor row of tile 1, with the given map objects.
inline std::string OpenLevel(int width, int height, const std::string& objects, int openType = 256) {
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\"?>\n<Level tileset=\"grass_tiles.png\" background=\"grass_sky.png\" "
         "music=\"GrassLand.mp3\" width=\""
      << width << "\" height=\"" << height << "\">\n<Foreground>";
  for (int i = 0; i < width * height; ++i) xml << "256,";
  xml << "</Foreground>\n<Background>";
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) xml << (y == height - 1 ? 1 : openType) << ',';
    xml << '\n';
  }
  xml << "</Background>\n<MapThings>" << objects << "</MapThings>\n</Level>\n";
  return xml.str();
}

inline std::string ZaveAt(int x, int y, const char* colour = "FFFFFF00") {
  return "<Zave x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"><Color>" + colour + "</Color></Zave>";
}
inline std::string PowerUpAt(int x, int y, const char* colour) {
  return "<Powerup x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"><Color>" + colour +
         "</Color></Powerup>";
}
inline std::string PlayerAt(int x, int y) {
  return "<Player x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>";
}

// A frame as the player sees it.
struct Frame {
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * plat::kFrameWidth + x]; }
  // Pixels inside the rectangle (right and bottom excluded) that pass the test.
  template <typename Test>
  int Count(int left, int top, int right, int bottom, Test test) const {
    int n = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, plat::kFrameHeight); ++y)
      for (int x = std::max(left, 0); x < std::min(right, plat::kFrameWidth); ++x) n += test(At(x, y)) ? 1 : 0;
    return n;
  }
  // Pixels that differ from the other frame inside the rectangle.
  int Diff(const Frame& other, int left, int top, int right, int bottom) const {
    int n = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, plat::kFrameHeight); ++y)
      for (int x = std::max(left, 0); x < std::min(right, plat::kFrameWidth); ++x)
        n += ((At(x, y) ^ other.At(x, y)) & 0xFFFFFFu) ? 1 : 0;
    return n;
  }
  int DiffAll(const Frame& other) const { return Diff(other, 0, 0, plat::kFrameWidth, plat::kFrameHeight); }
};

inline int Red(std::uint32_t c) { return (c >> 16) & 0xFF; }
inline int Green(std::uint32_t c) { return (c >> 8) & 0xFF; }
inline int Blue(std::uint32_t c) { return c & 0xFF; }
inline bool IsRed(std::uint32_t c) { return Red(c) > 180 && Green(c) < 90 && Blue(c) < 90; }

// A level loaded in a running level state, with its clock started.
class HudLevelTest : public LevelGameTest {
 protected:
  void Load(const std::string& xml, std::int32_t running = states::kGrass1, float seconds = 300.0f) {
    assets.Write("assets/levels/hud.xml", xml);
    g_Game->SetCurrentLevel(1, 1);
    g_Game->SetState(states::Enter(running));
    ASSERT_TRUE(g_Game->LoadLevel("hud.xml"));
    // The common step after every enter: the cursor pictures and the HUD font.
    g_Game->ResetAfterEnter();
    g_Game->SetState(running);
    g_Game->m_LevelCountdown->Start(seconds);
  }
  // Renders the current state with the camera at (x, y), as the frame's update would have set it.
  Frame RenderAt(std::int32_t cameraX, std::int32_t cameraY) {
    cPoint* camera = g_Renderer->GetCamera();
    camera->x = cameraX;
    camera->y = cameraY;
    plat::Mat4 world = plat::MatrixTranslation(static_cast<float>(-cameraX), static_cast<float>(cameraY), 0.0f);
    world.m[1][1] = -1.0f;
    g_Renderer->SetWorldTransform(world);
    g_Game->Render();
    Frame frame;
    game.platform.graphics->ReadBack(frame.pixels);
    return frame;
  }
  // Lets the given time go by before one more frame, whose own step is a normal frame's, so nothing in
  // the level is moved by the time that passed.
  void Wait(double seconds) {
    game.platform.clock.AdvanceSeconds(seconds);
    g_FrameTimer->Tick();
    game.Frame();
  }
  // Writes the last frame when PLUMQUILL_SHOTS names a folder, so a person can look at it.
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("PLUMQUILL_SHOTS"))
      game.platform.graphics->WritePng(std::string(folder) + "/" + name);
  }
};
