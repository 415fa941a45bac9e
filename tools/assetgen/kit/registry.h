// Self-registration of picture generators: each picture file registers what it draws, and the
// tool (main.cpp) runs them all, or the named ones, on worker threads.
//
//   PQ_ASSET("hud.png", 1024, 1024) {
//     Canvas& c = asset.canvas;           // 1024 x 1024, transparent
//     crayon::Paper(c, asset.rng, ...);   // asset.rng is seeded from the name
//     asset.Cut(0, 0, 1024, 48, "strip"); // recorded for the contact sheet only
//   }
//
// For a family of pictures drawn by one function (one per world, one per sign) register from a
// static initialiser:
//
//   static const bool registered = [] {
//     for (const World& w : kWorlds)
//       RegisterAsset(w.file, 512, 512, [w](Asset& a) { DrawTileset(a, w); });
//     return true;
//   }();
//
// Names are file names under textures/ and are written lower-case. Each name may be registered
// once; the tool refuses duplicates. A picture that relies on the colour key (opaque 0xFFFF00FF
// turns transparent) sets asset.uses_color_key; otherwise any pixel that happens to be exactly
// the key is nudged off it when written.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/canvas.h"
#include "kit/crayon.h"

namespace assetgen {

struct CutRect {
  int x, y, w, h;
  std::string label;
};

struct Asset {
  Asset(std::string n, int w, int h) : name(std::move(n)), canvas(w, h), rng(SeedFor(name)) {}

  std::string name;
  Canvas canvas;
  Rng rng;
  bool uses_color_key = false;
  std::vector<CutRect> cuts;  // rectangles the game cuts, outlined on the contact sheet

  void Cut(int x, int y, int w, int h, const std::string& label = "") { cuts.push_back({x, y, w, h, label}); }
  // A strip of `frames` frames of fw x fh, starting at (x, y) and running right.
  void Strip(int x, int y, int fw, int fh, int frames, const std::string& label = "") {
    for (int i = 0; i < frames; ++i) cuts.push_back({x + i * fw, y, fw, fh, i == 0 ? label : ""});
  }
};

using DrawFn = std::function<void(Asset&)>;

struct AssetDef {
  std::string name;
  int width, height;
  DrawFn draw;
};

// All registered generators, in registration order.
std::vector<AssetDef>& AssetRegistry();
void RegisterAsset(const std::string& name, int width, int height, DrawFn draw);

struct AssetRegistrar {
  AssetRegistrar(const char* name, int width, int height, void (*draw)(Asset&)) {
    RegisterAsset(name, width, height, draw);
  }
};

}  // namespace assetgen

#define PQ_ASSET_CAT2(a, b) a##b
#define PQ_ASSET_CAT(a, b) PQ_ASSET_CAT2(a, b)
#define PQ_ASSET(name, width, height)                                                                               \
  static void PQ_ASSET_CAT(pq_asset_draw_, __LINE__)(::assetgen::Asset & asset);                                    \
  static ::assetgen::AssetRegistrar PQ_ASSET_CAT(pq_asset_reg_, __LINE__)(name, width, height,                      \
                                                                          &PQ_ASSET_CAT(pq_asset_draw_, __LINE__)); \
  static void PQ_ASSET_CAT(pq_asset_draw_, __LINE__)([[maybe_unused]] ::assetgen::Asset & asset)
