#pragma once
// Textures loaded by file name from "assets\textures\" and images cut from them, both by integer id.
// Entry 0 of each map is a placeholder that every unload keeps: texture 0 has no texture and stands
// for a file that could not be loaded; image 0 shows it whole (32 x 32). Textures an unload lets go of
// are kept by path and used again by a later load of the same unchanged file, so screens and levels
// entered again do not read and decode their pictures again; loaded and kept textures, with those being
// decoded ahead of their loads, together stay within a budget, the kept ones used least recently going
// first.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/value_types.h"
#include "platform/graphics_device.h"
#include "platform/texture_loader.h"

class cPicturePrefetch;
class cRenderer;

struct cTexture {
  plat::ITexture* texture = nullptr;  // owned
  std::string path;                   // folder + file name, lower-cased
  std::uint32_t width = 0;            // the texture's size: the file's rounded up to powers of two
  std::uint32_t height = 0;
  plat::FileStamp stamp;      // the file as it was read
  std::uint64_t lastUse = 0;  // the manager's count of loads at its last load
};

struct cImage {
  std::uint32_t textureId = 0;
  cUVRect rect;
  float width = 0.0f;  // pixels: texture width x (right u - left u)
  float height = 0.0f;
  bool operator==(const cImage& other) const;
  // An order that agrees with ==, for finding an image among many; only for images without a NaN.
  bool operator<(const cImage& other) const;
  bool HasNaN() const;
};

class cTextureManager {
 public:
  explicit cTextureManager(cRenderer* renderer);
  ~cTextureManager();
  cTextureManager(const cTextureManager&) = delete;
  cTextureManager& operator=(const cTextureManager&) = delete;

  // The texture id of the file; 0 when it cannot be loaded. A name loaded before (in any letter case)
  // returns its id without reading the file again.
  std::uint32_t LoadTexture(std::string fileName);
  // The image id of the rectangle of the texture; 0 when the texture id is absent. The same rectangle of
  // the same texture always gives the same id.
  std::uint32_t CreateImage(std::uint32_t textureId, const cUVRect& rect);
  std::uint32_t LoadImage(const std::string& fileName, const cUVRect& rect);

  // Absent ids answer with entry 0, a null texture, or a size of 1.
  cImage GetImage(std::uint32_t imageId) const;
  plat::ITexture* GetTexture(std::uint32_t textureId) const;
  plat::ITexture* GetImageTexture(std::uint32_t imageId) const;
  float GetImageWidth(std::uint32_t imageId) const;
  float GetImageHeight(std::uint32_t imageId) const;
  std::uint32_t GetTextureWidth(std::uint32_t textureId) const;
  std::uint32_t GetTextureHeight(std::uint32_t textureId) const;

  // The image with its top-left corner at (x, y), scaled, tinted, turned about its centre and mirrored.
  void DrawImage(std::uint32_t imageId, std::int32_t x, std::int32_t y, std::uint32_t colour, float angle, float scaleX,
                 float scaleY, std::uint8_t mirror);

  // Lets go of every texture but texture 0 and forgets every image but image 0. The textures are kept
  // for a later load; after a change of the renderer's display mode they are released, with every kept
  // one.
  void UnloadAll();

  // Starts decoding the named pictures on a few threads (given in the order the loads will ask for them:
  // the first begins first, then the largest), except those loaded or kept already; a later call queues
  // its names ahead of those not begun. Their textures are made on those threads too; a load of one of them takes its
  // texture, waiting for it if need be, the same texture as without. At most kPrefetchWindow are made ahead of the
  // loads. The named textures loaded or kept already count as just used, and room in the budget is made for the others
  // before they are decoded.
  void Prefetch(const std::vector<std::string>& fileNames);
  // Stops the decoding and drops every prefetched picture no load took.
  void EndPrefetch();
  // How many threads Prefetch decodes on (0: none, every load decodes its own picture).
  void SetPrefetchThreads(unsigned threads) { m_PrefetchThreads = threads; }
  unsigned PrefetchThreads() const { return m_PrefetchThreads; }
  // The loads that took a prefetched picture, in this manager's life.
  std::size_t PrefetchTaken() const;
  // While set, every file name LoadTexture is asked for is added to the list, as given.
  void SetRequestLog(std::vector<std::string>* log) { m_RequestLog = log; }

  // The bytes of texels loaded and kept textures (and those being decoded ahead) may hold together:
  // beyond it kept textures are released, least recently used first (loaded ones always stay).
  void SetKeptBudget(std::size_t bytes);
  // Releases every kept texture.
  void DropKept();

  std::size_t TextureCount() const { return m_Textures.size(); }
  std::size_t ImageCount() const { return m_Images.size(); }
  std::size_t KeptCount() const { return m_Kept.size(); }
  std::size_t KeptBytes() const { return m_KeptBytes; }
  std::size_t LoadedBytes() const { return m_LoadedBytes; }
  // The bytes held back for pictures being decoded ahead that no load has asked for yet.
  std::size_t ReservedBytes() const { return m_ReservedBytes; }

  static constexpr std::size_t kDefaultKeptBudget = std::size_t{96} << 20;
  static constexpr std::size_t kPrefetchWindow = 8;
  static constexpr unsigned kMaxPrefetchThreads = 6;

 private:
  // A kept texture of the path made from the file as it is now, taken out of the kept ones; null
  // without one (a kept texture of a changed or missing file is released).
  plat::ITexture* TakeKept(const std::string& path, plat::FileStamp& stamp);
  void TrimKept();
  // Room held in the budget for a picture decoded ahead, by its file's size; let go of when it loads.
  void Reserve(const std::string& path, const std::string& hostPath);
  void Unreserve(const std::string& path);
  void ReleaseLoaded();
  bool DisplayMode() const;
  bool IsLoaded(const std::string& path) const;
  static std::size_t Bytes(const cTexture& texture);

  cRenderer* m_Renderer;
  std::string m_Folder;
  std::map<std::uint32_t, cTexture> m_Textures;
  std::map<std::uint32_t, cImage> m_Images;
  std::map<cImage, std::uint32_t> m_ImageIds;  // every image without a NaN, to its id
  std::map<std::string, cTexture> m_Kept;      // by path
  std::size_t m_KeptBytes = 0;
  std::size_t m_LoadedBytes = 0;
  std::map<std::string, std::size_t> m_Reserved;  // by path
  std::size_t m_ReservedBytes = 0;
  std::size_t m_KeptBudget = kDefaultKeptBudget;
  std::uint64_t m_Uses = 0;
  bool m_Fullscreen = false;  // the display mode the textures were made in
  unsigned m_PrefetchThreads;
  std::unique_ptr<cPicturePrefetch> m_Prefetch;
  std::size_t m_PrefetchTakenBefore = 0;  // by prefetches of an earlier device
  std::vector<std::string>* m_RequestLog = nullptr;
};
