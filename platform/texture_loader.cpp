#include "platform/texture_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <map>
#include <utility>

#include "platform/file_system.h"

namespace plat {

namespace {
constexpr std::uint32_t kColourKey = 0xFFFF00FFu;
}

int NextPowerOfTwo(int n) {
  int p = 1;
  while (p < n && p < (1 << 30)) p <<= 1;
  return p;
}

void ApplyColourKey(Image& image) {
  for (std::uint32_t& p : image.pixels)
    if (p == kColourKey) p = 0;
}

Image PadToPowerOfTwo(const Image& image) {
  Image out;
  out.width = NextPowerOfTwo(image.width);
  out.height = NextPowerOfTwo(image.height);
  if (out.width == image.width && out.height == image.height) {
    out.pixels = image.pixels;
    return out;
  }
  out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0u);
  for (int y = 0; y < image.height; ++y)
    std::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width, image.width,
                out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
  return out;
}

bool LoadPicture(const std::string& hostPath, Image& out) {
  SDL_Surface* loaded = IMG_Load(hostPath.c_str());
  if (!loaded) return false;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return false;
  bool ok = argb->w > 0 && argb->h > 0 && SDL_LockSurface(argb) == 0;
  if (ok) {
    out.width = argb->w;
    out.height = argb->h;
    out.pixels.resize(static_cast<std::size_t>(argb->w) * argb->h);
    const auto* base = static_cast<const std::uint8_t*>(argb->pixels);
    for (int y = 0; y < argb->h; ++y)
      std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * argb->w, base + static_cast<std::ptrdiff_t>(y) * argb->pitch,
                  static_cast<std::size_t>(argb->w) * sizeof(std::uint32_t));
    SDL_UnlockSurface(argb);
  }
  SDL_FreeSurface(argb);
  return ok;
}

namespace {

// Decoded, keyed and padded pictures of recent loads. Every screen and level entry unloads its textures
// and loads the same HUD, sheets and pictures again; decoding a large PNG takes tens of milliseconds, so
// the ready pixels are kept (up to a memory budget, least recently used first out). An entry is used only
// while the file's size and modification time are unchanged.
class PictureCache {
 public:
  bool Find(const std::string& path, const struct stat& st, Image& out) {
    auto hit = m_Entries.find(path);
    if (hit == m_Entries.end()) return false;
    Entry& entry = hit->second;
    if (entry.size != st.st_size || entry.mtime != st.st_mtim.tv_sec || entry.mtimeNs != st.st_mtim.tv_nsec) {
      Drop(hit);
      return false;
    }
    m_Order.splice(m_Order.begin(), m_Order, entry.order);
    out = entry.image;
    return true;
  }

  void Store(const std::string& path, const struct stat& st, const Image& image) {
    const std::size_t bytes = image.pixels.size() * sizeof(std::uint32_t);
    if (bytes > kBudgetBytes) return;
    auto old = m_Entries.find(path);
    if (old != m_Entries.end()) Drop(old);
    while (m_Bytes + bytes > kBudgetBytes && !m_Order.empty()) Drop(m_Entries.find(m_Order.back()));
    m_Order.push_front(path);
    m_Entries[path] = Entry{image, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, m_Order.begin()};
    m_Bytes += bytes;
  }

 private:
  static constexpr std::size_t kBudgetBytes = 128u << 20;
  struct Entry {
    Image image;
    off_t size;
    time_t mtime;
    long mtimeNs;
    std::list<std::string>::iterator order;
  };
  void Drop(std::map<std::string, Entry>::iterator it) {
    m_Bytes -= it->second.image.pixels.size() * sizeof(std::uint32_t);
    m_Order.erase(it->second.order);
    m_Entries.erase(it);
  }

  std::map<std::string, Entry> m_Entries;
  std::list<std::string> m_Order;  // most recently used first
  std::size_t m_Bytes = 0;
};

PictureCache g_PictureCache;

}  // namespace

bool LoadTextureImage(FileSystem* files, const std::string& gamePath, Image& out) {
  const std::string hostPath = files ? files->Resolve(gamePath) : gamePath;
  struct stat st;
  if (::stat(hostPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (g_PictureCache.Find(hostPath, st, out)) return true;
  Image picture;
  if (!LoadPicture(hostPath, picture)) return false;
  if (picture.width > kMaxTextureSide || picture.height > kMaxTextureSide) return false;
  ApplyColourKey(picture);
  // A picture already a power of two in each direction is taken as it is, without a second copy.
  if (picture.width == NextPowerOfTwo(picture.width) && picture.height == NextPowerOfTwo(picture.height))
    out = std::move(picture);
  else
    out = PadToPowerOfTwo(picture);
  g_PictureCache.Store(hostPath, st, out);
  return true;
}

bool SavePng(const std::string& hostPath, const std::uint32_t* pixels, int width, int height, bool keepAlpha) {
  if (!pixels || width <= 0 || height <= 0) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  const std::uint32_t opaque = keepAlpha ? 0u : 0xFF000000u;
  auto* base = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < width; ++x) row[x] = pixels[static_cast<std::size_t>(y) * width + x] | opaque;
  }
  const bool ok = IMG_SavePNG(surface, hostPath.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace plat
