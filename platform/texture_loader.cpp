#include "platform/texture_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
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
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);  // zeroed, the rows below untouched
  for (int y = 0; y < image.height; ++y)
    std::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width, image.width,
                out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
  return out;
}

namespace {

constexpr std::size_t kPngHeadBytes = 24;

// The size in a PNG file's first bytes: the signature, then the header chunk (length, "IHDR", width,
// height). False when they are not those of a PNG.
bool PngHeadSize(const unsigned char (&head)[kPngHeadBytes], int& width, int& height) {
  static const unsigned char kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                           0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  if (std::memcmp(head, kStart, sizeof kStart) != 0) return false;
  const auto be32 = [&head](int at) {
    return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) | (std::uint32_t{head[at + 2]} << 8) |
           std::uint32_t{head[at + 3]};
  };
  const std::uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Decodes a picture only when it is a regular file and a PNG whose header gives a size that fits; null
// otherwise. The header is read from the same open file the decoder then reads, so what was measured
// is what is decoded.
SDL_Surface* DecodeFitting(const std::string& hostPath) {
  if (!IsRegularFile(hostPath)) return nullptr;
  SDL_RWops* file = SDL_RWFromFile(hostPath.c_str(), "rb");
  if (!file) return nullptr;
  unsigned char head[kPngHeadBytes];
  int width = 0, height = 0;
  if (SDL_RWread(file, head, 1, sizeof head) != sizeof head || !PngHeadSize(head, width, height) ||
      !PictureFits(width, height) || SDL_RWseek(file, 0, RW_SEEK_SET) != 0) {
    SDL_RWclose(file);
    return nullptr;
  }
  return IMG_LoadTyped_RW(file, 1, "PNG");
}

}  // namespace

bool PictureFits(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) return false;
  return static_cast<std::size_t>(NextPowerOfTwo(width)) * static_cast<std::size_t>(NextPowerOfTwo(height)) *
             sizeof(std::uint32_t) <=
         kMaxPictureBytes;
}

bool LoadPicture(const std::string& hostPath, Image& out) {
  SDL_Surface* loaded = DecodeFitting(hostPath);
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
      std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * argb->w,
                  base + static_cast<std::ptrdiff_t>(y) * argb->pitch,
                  static_cast<std::size_t>(argb->w) * sizeof(std::uint32_t));
    SDL_UnlockSurface(argb);
  }
  SDL_FreeSurface(argb);
  return ok;
}

namespace {

bool StatPicture(const std::string& hostPath, FileStamp& out) {
  FileInfo info;
  if (!IsRegularFile(hostPath, &info)) return false;
  out.size = info.size;
  out.seconds = info.seconds;
  out.nanoseconds = info.nanoseconds;
  return true;
}

// Decodes a picture straight into the padded texel layout, in one conversion pass (pictures with a
// palette or a colour key are converted as a whole surface first, so their key turns transparent).
bool DecodePadded(const std::string& hostPath, Image& out) {
  SDL_Surface* loaded = DecodeFitting(hostPath);
  if (!loaded) return false;
  if (SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) || SDL_HasColorKey(loaded)) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return false;
    loaded = argb;
  }
  const int width = loaded->w;
  const int height = loaded->h;
  bool ok = PictureFits(width, height) && SDL_LockSurface(loaded) == 0;
  Image image;
  if (ok) {
    image.width = NextPowerOfTwo(width);
    image.height = NextPowerOfTwo(height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);  // zeroed, the rows below untouched
    ok = SDL_ConvertPixels(width, height, loaded->format->format, loaded->pixels, loaded->pitch,
                           SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                           image.width * static_cast<int>(sizeof(std::uint32_t))) == 0;
    SDL_UnlockSurface(loaded);
  }
  SDL_FreeSurface(loaded);
  if (!ok) return false;
  // The key is looked for in the picture only: the margin is transparent black already.
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
    for (int x = 0; x < width; ++x)
      if (row[x] == kColourKey) row[x] = 0;
  }
  out = std::move(image);
  return true;
}

}  // namespace

bool PngSize(const std::string& hostPath, int& width, int& height) {
  if (!IsRegularFile(hostPath)) return false;
  unsigned char head[kPngHeadBytes];
  std::FILE* file = std::fopen(hostPath.c_str(), "rb");
  if (!file) return false;
  const bool read = std::fread(head, 1, sizeof head, file) == sizeof head;
  std::fclose(file);
  return read && PngHeadSize(head, width, height);
}

bool FileStamp::operator==(const FileStamp& other) const {
  return size == other.size && seconds == other.seconds && nanoseconds == other.nanoseconds;
}

bool StampPicture(FileSystem* files, const std::string& gamePath, FileStamp& out) {
  return StatPicture(files ? files->Resolve(gamePath) : gamePath, out);
}

std::string ResolvePicture(FileSystem* files, const std::string& gamePath) {
  return files ? files->Resolve(gamePath) : gamePath;
}

bool LoadTextureImage(FileSystem* files, const std::string& gamePath, Image& out, FileStamp* stamp) {
  const std::string hostPath = ResolvePicture(files, gamePath);
  FileStamp read;
  if (!StatPicture(hostPath, read)) return false;
  if (!DecodePadded(hostPath, out)) return false;
  if (stamp) *stamp = read;
  return true;
}

void PrepareParallelDecoding() {
  IMG_Init(IMG_INIT_PNG);
#ifdef __GLIBC__
  // Blocks of 128 kB and more (the pictures) are mapped on their own and go back to the system when
  // freed. Otherwise the C library raises that limit as pictures are freed and keeps the decoding
  // threads' freed buffers in their own pools, which only those threads reuse: the game's peak would
  // grow by the pictures' size. Mapped blocks also come zeroed, so a texture's padding rows stay unused.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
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
