#pragma once
// The rasteriser benchmarks' scene: a headless renderer with a few textures, and the busy level frame
// (background, two tile layers, 30 sprites, 500 tinted, faded, turned and scaled particles).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "graphics/renderer.h"
#include "platform/graphics_device.h"
#include "platform/headless/headless_platform.h"

namespace bench {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Opaque; banded (transparent, translucent and opaque texels every 4 texels: the hardest case for the
// blending shortcuts); cut out (opaque and transparent blocks with translucent edges, like drawn art); or
// a spark (a round opaque blob with a translucent rim, like the particle pictures).
enum class Kind { Opaque, Banded, Cutout, Spark };

inline plat::Image Picture(int width, int height, Kind kind) {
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
      } else if (kind == Kind::Spark) {
        const float dx = x + 0.5f - width / 2.0f, dy = y + 0.5f - height / 2.0f;
        const float r = std::sqrt(dx * dx + dy * dy) / (width / 2.0f);
        alpha = r > 1.0f ? 0x00 : (r > 0.7f ? static_cast<std::uint32_t>((1.0f - r) / 0.3f * 254.0f) : 0xFF);
      }
      image.pixels.push_back((alpha << 24) | ((x * 7 & 0xFF) << 16) | ((y * 5 & 0xFF) << 8) | 0x40);
    }
  return image;
}

inline plat::Mat4 CameraWorld(int cx, int cy, float zoom) {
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

constexpr int kCells = 500, kCell = 32, kTileset = 512, kSpark = 16;
constexpr int kFrameW = 800, kFrameH = 600;

inline int TileCell(int x, int y) { return (x * 7 + y * 3) % 256; }

// One particle of the frame: a spark picture scaled, turned, tinted and faded, moving from frame to frame.
struct Particle {
  int x, y, size;
  std::uint32_t colour;
  float angle;  // radians; a third of them unturned and unscaled, texel for pixel
};

inline Particle ParticleAt(int k, int frame) {
  Particle p;
  const bool plain = k % 3 == 0;
  p.size = plain ? kSpark : 10 + (k * 13) % 23;
  p.x = (k * 37 + frame * 2) % (kFrameW - 10);
  p.y = (k * 53 + frame * 3) % (kFrameH - 10);
  const std::uint32_t alpha = 255 - static_cast<std::uint32_t>((k * 7 + frame * 5) % 240);
  const std::uint32_t green = 0x60 + static_cast<std::uint32_t>((k * 29) % 0x9F);
  const std::uint32_t blue = 0x40 + static_cast<std::uint32_t>((k * 11) % 0x80);
  p.colour = (alpha << 24) | 0xFF0000u | (green << 8) | blue;
  p.angle = plain ? 0.0f : 0.05f * static_cast<float>(k) + 0.1f * static_cast<float>(frame);
  return p;
}

inline void Camera(int frame, int& cx, int& cy) {
  cx = 4000 + (frame * 3) % 200;
  cy = 6000 + (frame * 2) % 100;
}

constexpr int kSprites = 30, kParticles = 500;

inline void SpriteAt(int k, int& x, int& y) {
  x = (k * 97) % 700;
  y = (k * 61) % 500;
}

// The busy frame on the project's rasteriser.
struct BusyScene {
  Scene s;
  plat::ITexture* spark;
  plat::IMesh* back;
  plat::IMesh* front;
  BusyScene()
      : spark(s.device->CreateTexture(Picture(kSpark, kSpark, Kind::Spark))),
        back(s.Layer(kCells, kCells, false)),
        front(s.Layer(kCells, kCells, true)) {}
  ~BusyScene() { spark->Release(); }
  void Draw(int frame) {
    int cx, cy;
    Camera(frame, cx, cy);
    s.Begin(cx, cy);
    s.Quad(s.background, cx, cy, kFrameW, kFrameH, kWhite, 0.0f, 800.0f / 1024.0f, 600.0f / 1024.0f);
    s.renderer.BindTexture(s.artTiles);
    s.device->DrawMesh(back, Scene::Triangles(back));
    s.device->DrawMesh(front, Scene::Triangles(front));
    for (int k = 0; k < kSprites; ++k) {
      int x, y;
      SpriteAt(k, x, y);
      s.Quad(s.artSprite, cx + x, cy + y, 64, 96, kWhite, 0.0f, 1.0f, 0.75f);
    }
    for (int k = 0; k < kParticles; ++k) {
      const Particle p = ParticleAt(k, frame);
      s.Quad(spark, cx + p.x, cy + p.y, p.size, p.size, p.colour, p.angle);
    }
    s.End();
  }
};

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

template <class Draw>
inline double Seconds(Draw&& draw) {
  const auto start = std::chrono::steady_clock::now();
  draw();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
