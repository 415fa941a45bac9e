// Rasteriser speed: single kinds of draws, and whole frames like the game's.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "graphics/renderer.h"
#include "platform/graphics_device.h"
#include "platform/headless/headless_platform.h"
#include "platform/raster/software_device.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Opaque; banded (transparent, translucent and opaque texels every 4 texels: the hardest case for the
// blending shortcuts); or cut out (opaque and transparent blocks with translucent edges, like drawn art).
enum class Kind { Opaque, Banded, Cutout };

plat::Image Picture(int width, int height, Kind kind) {
  plat::Image image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint32_t alpha = 0xFF;
      if (kind == Kind::Banded) {
        const int band = (x / 4 + y / 4) % 4;
        alpha = band == 0 ? 0x00 : (band == 1 ? 0x80 : 0xFF);
      } else if (kind == Kind::Cutout) {
        const int cx = x % 16, cy = y % 16;
        const bool solid = ((x / 16) + (y / 16)) % 3 != 0;
        alpha = !solid ? 0x00 : ((cx == 0 || cy == 0 || cx == 15 || cy == 15) ? 0x80 : 0xFF);
      }
      image.pixels.push_back((alpha << 24) | ((x * 7 & 0xFF) << 16) | ((y * 5 & 0xFF) << 8) | 0x40);
    }
  return image;
}

plat::Mat4 CameraWorld(int cx, int cy, float zoom) {
  plat::Mat4 m = plat::MatrixTranslation(static_cast<float>(-cx), static_cast<float>(cy), zoom);
  m.m[1][1] = -1.0f;
  return m;
}

// A headless renderer with a few textures; the platform's device has no frame log, as in the game.
struct Scene {
  Scene() : platform(".") {
    renderer.Init(nullptr);
    device = renderer.GetDevice();
    device->SetFrameLogDepth(0);
    background = device->CreateTexture(Picture(1024, 1024, Kind::Opaque));
    overlay = device->CreateTexture(Picture(1024, 1024, Kind::Banded));
    sprite = device->CreateTexture(Picture(32, 32, Kind::Banded));
    tiles = device->CreateTexture(Picture(512, 512, Kind::Banded));
    artSprite = device->CreateTexture(Picture(64, 128, Kind::Cutout));
    artTiles = device->CreateTexture(Picture(512, 512, Kind::Cutout));
  }
  ~Scene() {
    for (plat::ITexture* t : {background, overlay, sprite, tiles, artSprite, artTiles}) t->Release();
    for (plat::IMesh* m : meshes) m->Release();
  }

  // A layer of width x height 32-pixel cells baked like the tile map: six corners per cell, row by row,
  // cells cut from a 16 x 16 tileset (every other cell empty when sparse).
  plat::IMesh* Layer(int width, int height, bool sparse) {
    std::vector<plat::Vertex> vertices;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        if (sparse && (x + y) % 2) continue;
        const int cell = (x * 7 + y * 3) % 256;
        const cUVRect uv((cell % 16) / 16.0f, (cell % 16 + 1) / 16.0f, (cell / 16) / 16.0f, (cell / 16 + 1) / 16.0f);
        plat::Vertex quad[4];
        cRenderer::BuildQuad(quad, uv, plat::Rect{x * 32, y * 32, x * 32 + 32, y * 32 + 32}, kWhite, 0);
        for (int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(quad[corner]);
      }
    plat::IMesh* mesh = device->CreateMesh(vertices.size());
    std::copy(vertices.begin(), vertices.end(), mesh->Lock());
    mesh->Unlock();
    meshes.push_back(mesh);
    return mesh;
  }
  static int Triangles(plat::IMesh* mesh) { return static_cast<int>(mesh->Capacity() / 3); }

  void Begin(int cx = 0, int cy = 0, float zoom = 0.0f) {
    renderer.SetWorldTransform(CameraWorld(cx, cy, zoom));
    renderer.BeginFrame(true, &kWhite);
  }
  void End() { renderer.EndFrame(true); }
  void Quad(plat::ITexture* texture, int x, int y, int w, int h, std::uint32_t colour = kWhite, float angle = 0.0f,
            float u = 1.0f, float v = 1.0f) {
    renderer.DrawQuad(texture, cUVRect(0.0f, u, 0.0f, v), plat::Rect{x, y, x + w, y + h}, colour, angle, 0);
  }

  plat::HeadlessPlatform platform;
  cRenderer renderer;
  plat::IGraphicsDevice* device = nullptr;
  plat::ITexture* background = nullptr;
  plat::ITexture* overlay = nullptr;
  plat::ITexture* sprite = nullptr;
  plat::ITexture* tiles = nullptr;
  plat::ITexture* artSprite = nullptr;
  plat::ITexture* artTiles = nullptr;
  std::vector<plat::IMesh*> meshes;
};

void FullScreenOpaque(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.Begin();
    s.Quad(s.background, 0, 0, 800, 600, kWhite, 0.0f, 800.0f / 1024.0f, 600.0f / 1024.0f);
    s.End();
  }
}
BENCHMARK(FullScreenOpaque)->Unit(benchmark::kMicrosecond);

void FullScreenAlpha(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.Begin();
    s.Quad(s.overlay, 0, 0, 800, 600, kWhite, 0.0f, 800.0f / 1024.0f, 600.0f / 1024.0f);
    s.End();
  }
}
BENCHMARK(FullScreenAlpha)->Unit(benchmark::kMicrosecond);

void Sprites1000(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.Begin();
    for (int k = 0; k < 1000; ++k) s.Quad(s.sprite, (k * 37) % 770, (k * 53) % 570, 32, 32);
    s.End();
  }
}
BENCHMARK(Sprites1000)->Unit(benchmark::kMicrosecond);

void RotatedSprites100(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.Begin();
    for (int k = 0; k < 100; ++k) s.Quad(s.sprite, (k * 37) % 700, (k * 53) % 500, 64, 64, kWhite, 0.1f * k);
    s.End();
  }
}
BENCHMARK(RotatedSprites100)->Unit(benchmark::kMicrosecond);

void ScreenMesh(benchmark::State& state) {
  Scene s;
  plat::IMesh* layer = s.Layer(25, 19, false);
  const float zoom = static_cast<float>(state.range(0));
  for (auto _ : state) {
    s.Begin(0, 0, zoom);
    s.renderer.BindTexture(s.tiles);
    s.device->DrawMesh(layer, Scene::Triangles(layer));
    s.End();
  }
}
BENCHMARK(ScreenMesh)->Arg(0)->Arg(150)->Unit(benchmark::kMicrosecond);

// A typical level frame: background, two tile layers culled from 500 x 500 cells, 30 sprites, 500
// particles; pictures cut out like drawn art. Banded pictures instead: the worst case.
void LevelFrame(benchmark::State& state) {
  Scene s;
  const bool banded = state.range(0) != 0;
  plat::ITexture* tiles = banded ? s.tiles : s.artTiles;
  plat::ITexture* sprite = banded ? s.sprite : s.artSprite;
  plat::IMesh* back = s.Layer(500, 500, false);
  plat::IMesh* front = s.Layer(500, 500, true);
  int frame = 0;
  for (auto _ : state) {
    const int cx = 4000 + (frame * 3) % 200, cy = 6000 + (frame * 2) % 100;
    ++frame;
    s.Begin(cx, cy);
    s.Quad(s.background, cx, cy, 800, 600, kWhite, 0.0f, 800.0f / 1024.0f, 600.0f / 1024.0f);
    s.renderer.BindTexture(tiles);
    s.device->DrawMesh(back, Scene::Triangles(back));
    s.device->DrawMesh(front, Scene::Triangles(front));
    for (int k = 0; k < 30; ++k) s.Quad(sprite, cx + (k * 97) % 700, cy + (k * 61) % 500, 64, 96);
    for (int k = 0; k < 500; ++k)
      s.Quad(nullptr, cx + (k * 37) % 790, cy + (k * 53) % 590, 6, 6, 0x80FF8040u);
    s.End();
  }
}
BENCHMARK(LevelFrame)->ArgName("banded")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Background, HUD strip, 200 sprites (some turned, some tinted) and a culled 500 x 500 tile mesh.
void BusyFrame(benchmark::State& state) {
  Scene s;
  plat::IMesh* layer = s.Layer(500, 500, false);
  for (auto _ : state) {
    s.Begin(8000, 8000);
    s.Quad(s.background, 8000, 8000, 800, 600, kWhite, 0.0f, 800.0f / 1024.0f, 600.0f / 1024.0f);
    s.renderer.BindTexture(s.artTiles);
    s.device->DrawMesh(layer, Scene::Triangles(layer));
    for (int k = 0; k < 200; ++k)
      s.Quad(s.artSprite, 8000 + (k * 37) % 740, 8000 + (k * 53) % 540, 48, 48, k % 3 ? kWhite : 0xC0FFA0A0u,
             k % 10 == 0 ? 0.3f : 0.0f);
    s.Quad(s.overlay, 8000, 8000, 800, 48, kWhite, 0.0f, 1.0f, 0.047f);
    s.End();
  }
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
