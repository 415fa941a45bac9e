#pragma once
// Picture files: PNG (and whatever else the image library reads) into textures, frames out to PNG.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/graphics_device.h"

namespace plat {

class FileSystem;

// The largest texture side the device makes.
constexpr int kMaxTextureSide = 8192;
// The most a picture's texture may take (its sides rounded up to powers of two, four bytes a texel):
// 4096 x 4096, four times the largest of the game's pictures.
constexpr std::size_t kMaxPictureBytes = std::size_t{64} << 20;

// Whether a picture of this size is decoded: each side within the texture limit, its texture within the
// budget. Pictures are measured from their header before they are decoded.
bool PictureFits(int width, int height);

int NextPowerOfTwo(int n);

// Every pixel that is exactly opaque magenta 0xFFFF00FF becomes transparent black 0x00000000; translucent
// magenta stays as it is.
void ApplyColourKey(Image& image);

// The picture at the top left of the next power-of-two size in each direction, the rest transparent black.
Image PadToPowerOfTwo(const Image& image);

// Reads a picture file as 0xAARRGGBB pixels. False when it cannot be read, is not a regular file or is not
// a PNG whose header gives a size that fits.
bool LoadPicture(const std::string& hostPath, Image& out);

// What a picture file was when it was read (size and modification time): a texture made from it is used
// again only while the file still matches.
struct FileStamp {
  std::int64_t size = -1;
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;
  bool operator==(const FileStamp& other) const;
  bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// The stamp of the regular file at a game path (resolved through files when given); false without one.
bool StampPicture(FileSystem* files, const std::string& gamePath, FileStamp& out);

// The host path of a game path, resolved through files when given.
std::string ResolvePicture(FileSystem* files, const std::string& gamePath);

// The width and height a PNG file's header gives, read without decoding it; false for a file that is not
// a PNG or cannot be read.
bool PngSize(const std::string& hostPath, int& width, int& height);

// A texture's pixels from a game path ("assets\textures\x.png", resolved through files when given):
// read, colour-keyed and padded, with the file's stamp when asked. False when the file cannot be read or
// does not fit (refused from its header, before decoding). Every call reads the file.
bool LoadTextureImage(FileSystem* files, const std::string& gamePath, Image& out, FileStamp* stamp = nullptr);

// Makes the picture decoders ready on the calling thread, so that LoadTextureImage may then run on
// several threads at once (given host paths and no file system: the file system's lookups are not shared),
// and has large freed blocks given back to the system at once, whichever thread freed them.
void PrepareParallelDecoding();

// Writes width x height 0xAARRGGBB pixels as a PNG, opaque unless keepAlpha is set.
bool SavePng(const std::string& hostPath, const std::uint32_t* pixels, int width, int height, bool keepAlpha = false);

}  // namespace plat
