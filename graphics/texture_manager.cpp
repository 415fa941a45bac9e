/*
 * Hands out integer ids for textures loaded by path and for rectangles cut from them, and draws
 * those images through the renderer. A load looks among the loaded textures, then the kept ones,
 * then the prefetched ones, and decodes the file on the calling thread as a last resort. Unloading
 * moves textures from the loaded map to the kept map, where a later load can find them again. The
 * loaded, kept and reserved byte counts must change together with what they measure, because
 * trimming compares their sum with the budget.
 */
#include "graphics/texture_manager.h"

#include <algorithm>
#include <thread>

#include "graphics/picture_prefetch.h"
#include "graphics/renderer.h"
#include "platform/crt.h"
#include "platform/platform.h"
#include "platform/texture_loader.h"

namespace {

// A pixel size truncated toward zero, saturated to 32 bits (not a number gives 0).
std::int32_t TruncatedSize(float value) {
  // NaN is the one value unequal to itself. It is caught first because it would pass both range
  // tests below and reach a cast that is undefined for it.
  if (!(value == value)) return 0;
  // As a float 2147483647 rounds to 2147483648, so the values left below it (at most 2147483520)
  // fit the cast.
  if (value >= 2147483647.0f) return 2147483647;
  if (value <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<std::int32_t>(value);
}

// One thread fewer than the machine has, so the load itself keeps a core; at most kMaxPrefetchThreads.
unsigned DefaultPrefetchThreads() {
  // hardware_concurrency may answer 0 when the count is unknown; raising it to 1 keeps the
  // unsigned subtraction from wrapping. One core gives 0 threads, 4 give 3, and 8 give 6 through
  // the cap.
  const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
  return std::min(cores - 1, cTextureManager::kMaxPrefetchThreads);
}

// Adds in 64 bits, where two 32-bit values cannot overflow, then clamps: 2147483600 + 100 gives
// 2147483647.
std::int32_t SaturatedSum(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > 2147483647) return 2147483647;
  if (sum < -2147483647 - 1) return -2147483647 - 1;
  return static_cast<std::int32_t>(sum);
}

}  // namespace

bool cImage::operator==(const cImage& other) const {
  return textureId == other.textureId && rect.left == other.rect.left && rect.right == other.rect.right &&
         rect.top == other.rect.top && rect.bottom == other.rect.bottom && width == other.width &&
         height == other.height;
}

// Compares the texture id first, then the first field that differs. With a NaN neither side would
// be less, so unequal images could look equivalent and upset a map keyed by this order.
bool cImage::operator<(const cImage& other) const {
  const float mine[6] = {rect.left, rect.right, rect.top, rect.bottom, width, height};
  const float theirs[6] = {other.rect.left,   other.rect.right, other.rect.top,
                           other.rect.bottom, other.width,      other.height};
  if (textureId != other.textureId) return textureId < other.textureId;
  for (int i = 0; i < 6; ++i) {
    if (mine[i] != theirs[i]) return mine[i] < theirs[i];
  }
  return false;
}

bool cImage::HasNaN() const {
  const float fields[6] = {rect.left, rect.right, rect.top, rect.bottom, width, height};
  for (float field : fields) {
    if (field != field) return true;
  }
  return false;
}

cTextureManager::cTextureManager(cRenderer* renderer)
    : m_Renderer(renderer), m_Folder("assets\\textures\\"), m_PrefetchThreads(DefaultPrefetchThreads()) {
  m_Fullscreen = DisplayMode();
  // A load path starts with the folder name, so the bare path "empty" cannot match one and a load
  // cannot return this entry as a hit.
  m_Textures[0] = cTexture{nullptr, "empty", 32, 32, plat::FileStamp(), 0};
  cImage placeholder;
  placeholder.textureId = 0;
  placeholder.rect = cUVRect(0.0f, 1.0f, 0.0f, 1.0f);
  placeholder.width = 32.0f;
  placeholder.height = 32.0f;
  m_Images[0] = placeholder;
  // The placeholder is indexed too, so asking for the whole of texture 0 (32 x 32) finds image 0
  // instead of making a new one.
  m_ImageIds[placeholder] = 0;
}

cTextureManager::~cTextureManager() {
  EndPrefetch();
  ReleaseLoaded();
  DropKept();
}

bool cTextureManager::DisplayMode() const { return m_Renderer && m_Renderer->IsFullscreen(); }

// Four bytes a texel: 256 x 128 is 131072. The cast comes first so that the product is worked out
// in size_t.
std::size_t cTextureManager::Bytes(const cTexture& texture) {
  return static_cast<std::size_t>(texture.width) * texture.height * sizeof(std::uint32_t);
}

bool cTextureManager::IsLoaded(const std::string& path) const {
  for (const auto& entry : m_Textures)
    if (entry.second.path == path) return true;
  return false;
}

// Works in passes over the names: mark what is held as recently used, reserve room for the rest,
// trim, then queue what is still missing. Trimming must follow the marking, or it could release
// the very textures the coming loads want.
void cTextureManager::Prefetch(const std::vector<std::string>& fileNames) {
  if (m_PrefetchThreads == 0 || !m_Renderer || !m_Renderer->GetDevice()) return;
  // The paths are resolved here: the file system's lookups are not shared between threads.
  plat::FileSystem* files = plat::Get().files;
  std::vector<cPicturePrefetch::Picture> named;
  for (const std::string& name : fileNames) {
    if (name.empty()) continue;
    const std::string path = plat::LowerAscii(m_Folder + name);
    named.push_back({path, plat::ResolvePicture(files, path)});
  }
  // What the coming loads use stays longest; room is made for the rest before it is decoded (a kept
  // texture let go of to make it is decoded ahead as well).
  for (const cPicturePrefetch::Picture& picture : named) {
    for (auto& entry : m_Textures)
      if (entry.second.path == picture.path) entry.second.lastUse = ++m_Uses;
    const auto kept = m_Kept.find(picture.path);
    if (kept != m_Kept.end()) kept->second.lastUse = ++m_Uses;
  }
  const auto notHeld = [this](const std::string& path) { return !IsLoaded(path) && m_Kept.count(path) == 0; };
  for (const cPicturePrefetch::Picture& picture : named)
    if (notHeld(picture.path)) Reserve(picture.path, picture.hostPath);
  TrimKept();
  std::vector<cPicturePrefetch::Picture> pictures;
  for (const cPicturePrefetch::Picture& picture : named) {
    // Asked again because the trim above may have released a named texture, which now needs a
    // reservation and a decode of its own.
    if (!notHeld(picture.path)) continue;
    Reserve(picture.path, picture.hostPath);  // one let go of just now
    pictures.push_back(picture);
  }
  if (pictures.empty()) return;
  // The first is what the next load asks for; after it the largest begin first, so that the longest
  // decodes are not left to the end of the load.
  const auto bytes = [this](const cPicturePrefetch::Picture& picture) {
    // A picture whose size could not be read has no reservation, counts as 0 bytes and sorts
    // behind the others.
    const auto held = m_Reserved.find(picture.path);
    return held != m_Reserved.end() ? held->second : 0;
  };
  // The early return above guarantees a first element, so begin() + 1 is valid. Sizes of 1, 4 and
  // 16 MB in that order are queued as 1, 16, 4; equal sizes keep the order they were given in.
  std::stable_sort(
      pictures.begin() + 1, pictures.end(),
      [&bytes](const cPicturePrefetch::Picture& a, const cPicturePrefetch::Picture& b) { return bytes(a) > bytes(b); });
  plat::IGraphicsDevice* device = m_Renderer->GetDevice();
  // A prefetcher serves the device it was made with. Its count is saved before it is destroyed, so
  // that PrefetchTaken does not fall back when the device changes.
  if (m_Prefetch && m_Prefetch->Device() != device) {
    m_PrefetchTakenBefore += m_Prefetch->Taken();
    m_Prefetch.reset();
  }
  // The thread count is handed over when the prefetcher is made; a later SetPrefetchThreads does
  // not alter one that exists.
  if (!m_Prefetch) m_Prefetch = std::make_unique<cPicturePrefetch>(device, m_PrefetchThreads, kPrefetchWindow);
  m_Prefetch->Add(pictures);
}

// The prefetcher object stays after Stop, so its count of taken pictures is still there to read
// and a later Prefetch adds to the same object.
void cTextureManager::EndPrefetch() {
  if (m_Prefetch) m_Prefetch->Stop();
  m_Reserved.clear();
  m_ReservedBytes = 0;
}

// Counts the texture's size and not the file's: a 300 x 200 picture becomes 512 x 256 texels, or
// 524288 bytes. A path already reserved is not counted twice, and a file with an unreadable or
// unsuitable size reserves nothing.
void cTextureManager::Reserve(const std::string& path, const std::string& hostPath) {
  if (m_Reserved.count(path) != 0) return;
  int width = 0, height = 0;
  if (!plat::PngSize(hostPath, width, height) || !plat::PictureFits(width, height)) return;
  const std::size_t bytes =
      static_cast<std::size_t>(plat::NextPowerOfTwo(width)) * plat::NextPowerOfTwo(height) * sizeof(std::uint32_t);
  m_Reserved.emplace(path, bytes);
  m_ReservedBytes += bytes;
}

// Subtracts the amount Reserve recorded, not a fresh measurement, so the total stays exact even if
// the file has changed since. A path without a reservation is ignored, which lets LoadTexture call
// this for any path.
void cTextureManager::Unreserve(const std::string& path) {
  const auto held = m_Reserved.find(path);
  if (held == m_Reserved.end()) return;
  m_ReservedBytes -= held->second;
  m_Reserved.erase(held);
}

std::size_t cTextureManager::PrefetchTaken() const {
  return m_PrefetchTakenBefore + (m_Prefetch ? m_Prefetch->Taken() : 0);
}

std::uint32_t cTextureManager::LoadTexture(std::string fileName) {
  // Logged before the lookup, so repeated and failing requests are in the list too.
  if (m_RequestLog) m_RequestLog->push_back(fileName);
  const std::string path = plat::LowerAscii(m_Folder + fileName);
  for (auto& entry : m_Textures) {
    if (entry.second.path != path) continue;
    entry.second.lastUse = ++m_Uses;
    return entry.first;
  }

  // The reservation ends before the texture is counted as loaded, otherwise its bytes would count
  // twice in the trim below. It also ends when the load fails.
  Unreserve(path);
  plat::IGraphicsDevice* device = m_Renderer ? m_Renderer->GetDevice() : nullptr;
  if (!device) return 0;
  plat::FileStamp stamp;
  plat::ITexture* texture = TakeKept(path, stamp);
  // When Take returns true the prefetcher has settled this load: if the texture is still null the
  // function returns 0 below and does not decode the file again.
  if (!texture && !(m_Prefetch && m_Prefetch->Device() == device && m_Prefetch->Take(path, texture, stamp))) {
    plat::Image pixels;
    // A failure stores nothing, so the next request for this name tries the file again.
    if (!plat::LoadTextureImage(plat::Get().files, path, pixels, &stamp)) return 0;
    texture = device->CreateTexture(std::move(pixels));
  }
  if (!texture) return 0;
  // Entry 0 is always present, so the first load gets id 1. The size is a free id because loaded
  // entries are removed all together, never singly; erasing one alone would make a later load
  // overwrite a live entry.
  const auto id = static_cast<std::uint32_t>(m_Textures.size());
  const cTexture& made = m_Textures[id] = cTexture{
      texture, path,    static_cast<std::uint32_t>(texture->Width()), static_cast<std::uint32_t>(texture->Height()),
      stamp,   ++m_Uses};
  m_LoadedBytes += Bytes(made);
  TrimKept();
  return id;
}

plat::ITexture* cTextureManager::TakeKept(const std::string& path, plat::FileStamp& stamp) {
  const auto kept = m_Kept.find(path);
  if (kept == m_Kept.end()) return nullptr;
  // Copied before the erase, which destroys the map's entry. From here this function owns the
  // texture and must either return it or release it.
  const cTexture texture = kept->second;
  m_KeptBytes -= Bytes(texture);
  m_Kept.erase(kept);
  // The file changed or went since the texture was made: it is read again (or found missing).
  if (DisplayMode() != m_Fullscreen || !plat::StampPicture(plat::Get().files, path, stamp) || stamp != texture.stamp) {
    texture.texture->Release();
    return nullptr;
  }
  return texture.texture;
}

// The size follows from the rectangle: a 256-texel texture cut from 0.25 to 0.375 is 32 pixels
// wide. A rectangle with right less than left gives a negative width, which is stored as it is.
std::uint32_t cTextureManager::CreateImage(std::uint32_t textureId, const cUVRect& rect) {
  const auto texture = m_Textures.find(textureId);
  if (texture == m_Textures.end()) return 0;
  cImage image;
  image.textureId = textureId;
  image.rect = rect;
  image.width = static_cast<float>(texture->second.width) * (rect.right - rect.left);
  image.height = static_cast<float>(texture->second.height) * (rect.bottom - rect.top);
  // An image with a NaN equals no other, so it is always new.
  const bool indexed = !image.HasNaN();
  // Images with a NaN stay out of the index, whose ordering they would break; they are reached by
  // id alone.
  if (indexed) {
    const auto known = m_ImageIds.find(image);
    if (known != m_ImageIds.end()) return known->second;
  }
  const auto id = static_cast<std::uint32_t>(m_Images.size());
  m_Images[id] = image;
  if (indexed) m_ImageIds.emplace(image, id);
  return id;
}

std::uint32_t cTextureManager::LoadImage(const std::string& fileName, const cUVRect& rect) {
  return CreateImage(LoadTexture(fileName), rect);
}

cImage cTextureManager::GetImage(std::uint32_t imageId) const {
  const auto image = m_Images.find(imageId);
  return image != m_Images.end() ? image->second : m_Images.at(0);
}

plat::ITexture* cTextureManager::GetTexture(std::uint32_t textureId) const {
  const auto texture = m_Textures.find(textureId);
  return texture != m_Textures.end() ? texture->second.texture : nullptr;
}

plat::ITexture* cTextureManager::GetImageTexture(std::uint32_t imageId) const {
  const auto image = m_Images.find(imageId);
  if (image == m_Images.end() || imageId == 0) return nullptr;
  return GetTexture(image->second.textureId);
}

float cTextureManager::GetImageWidth(std::uint32_t imageId) const {
  const auto image = m_Images.find(imageId);
  return image != m_Images.end() ? image->second.width : 1.0f;
}

float cTextureManager::GetImageHeight(std::uint32_t imageId) const {
  const auto image = m_Images.find(imageId);
  return image != m_Images.end() ? image->second.height : 1.0f;
}

std::uint32_t cTextureManager::GetTextureWidth(std::uint32_t textureId) const {
  const auto texture = m_Textures.find(textureId);
  return texture != m_Textures.end() ? texture->second.width : 1u;
}

std::uint32_t cTextureManager::GetTextureHeight(std::uint32_t textureId) const {
  const auto texture = m_Textures.find(textureId);
  return texture != m_Textures.end() ? texture->second.height : 1u;
}

void cTextureManager::DrawImage(std::uint32_t imageId, std::int32_t x, std::int32_t y, std::uint32_t colour,
                                float angle, float scaleX, float scaleY, std::uint8_t mirror) {
  if (!m_Renderer) return;
  auto found = m_Images.find(imageId);
  // An unknown id falls back to image 0, which is always present, so found can be dereferenced.
  if (found == m_Images.end()) found = m_Images.find(0);
  const cImage& image = found->second;
  plat::Rect dest;
  dest.left = x;
  dest.top = y;
  // The scaled size is truncated before it is added: a width of 32 at scale 1.5 from x = 10 ends
  // at 58. Saturating stops a huge scale from wrapping the edge round.
  dest.right = SaturatedSum(x, TruncatedSize(image.width * scaleX));
  dest.bottom = SaturatedSum(y, TruncatedSize(image.height * scaleY));
  plat::ITexture* texture = found->first == 0 ? nullptr : GetTexture(image.textureId);
  m_Renderer->DrawQuad(texture, image.rect, dest, colour, angle, mirror);
}

// Afterwards ids start again from 1, so a texture or image id held from before the unload may name
// something else. Prefetched pictures and their reservations are not touched here.
void cTextureManager::UnloadAll() {
  // Textures made in another display mode went with that mode's device: none of them is kept.
  const bool keep = DisplayMode() == m_Fullscreen;
  // Once both maps are emptied here, the loop below finds nothing but texture 0 and keeps nothing.
  if (!keep) {
    DropKept();
    ReleaseLoaded();
    m_Fullscreen = DisplayMode();
  }
  for (auto entry = m_Textures.begin(); entry != m_Textures.end();) {
    if (entry->first == 0) {
      ++entry;
      continue;
    }
    if (entry->second.texture) {
      // emplace does not replace an existing entry, so an older texture under the same path is
      // released first; otherwise the newer one would be counted but owned by no map.
      const auto old = m_Kept.find(entry->second.path);
      if (old != m_Kept.end()) {
        m_KeptBytes -= Bytes(old->second);
        old->second.texture->Release();
        m_Kept.erase(old);
      }
      m_KeptBytes += Bytes(entry->second);
      m_Kept.emplace(entry->second.path, entry->second);
    }
    entry = m_Textures.erase(entry);
  }
  // The bytes have moved to the kept count, so this is cleared before trimming; otherwise they
  // would count twice and push out textures that fit.
  m_LoadedBytes = 0;
  TrimKept();
  for (auto entry = m_Images.begin(); entry != m_Images.end();) {
    if (entry->first == 0) {
      ++entry;
      continue;
    }
    entry = m_Images.erase(entry);
  }
  m_ImageIds.clear();
  m_ImageIds[m_Images.at(0)] = 0;
}

void cTextureManager::ReleaseLoaded() {
  for (auto entry = m_Textures.begin(); entry != m_Textures.end();) {
    if (entry->first == 0) {
      ++entry;
      continue;
    }
    if (entry->second.texture) entry->second.texture->Release();
    entry = m_Textures.erase(entry);
  }
  m_LoadedBytes = 0;
}

// Loaded and reserved bytes count but cannot be freed here, so the loop also ends when nothing
// kept is left. With a budget of 96 MB and 60 loaded, 30 kept and 16 reserved, the oldest kept
// textures go until at least 10 MB are freed.
void cTextureManager::TrimKept() {
  while (m_LoadedBytes + m_KeptBytes + m_ReservedBytes > m_KeptBudget && !m_Kept.empty()) {
    auto oldest = m_Kept.begin();
    for (auto it = m_Kept.begin(); it != m_Kept.end(); ++it)
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    m_KeptBytes -= Bytes(oldest->second);
    oldest->second.texture->Release();
    m_Kept.erase(oldest);
  }
}

void cTextureManager::SetKeptBudget(std::size_t bytes) {
  m_KeptBudget = bytes;
  TrimKept();
}

void cTextureManager::DropKept() {
  // The map holds raw pointers, so clearing it without these calls would leak the textures.
  for (auto& entry : m_Kept) entry.second.texture->Release();
  m_Kept.clear();
  m_KeptBytes = 0;
}
