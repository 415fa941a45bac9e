#include "kit/registry.h"

namespace assetgen {

std::vector<AssetDef>& AssetRegistry() {
  static std::vector<AssetDef> registry;
  return registry;
}

void RegisterAsset(const std::string& name, int width, int height, DrawFn draw) {
  AssetRegistry().push_back(AssetDef{name, width, height, std::move(draw)});
}

}  // namespace assetgen
