#pragma once
// The drawing device: an 800x600 ARGB target with a fixed pipeline.
//
// Vertices go through [x y z 1] x World x View x Projection, are divided by w and mapped to pixels as
// X = (ndc.x + 1) * 400, Y = (1 - ndc.y) * 300, where pixel (i, j) has its centre at the point (i, j).
// There is no depth clipping: a triangle is dropped only when a vertex has w <= 0 or is not a number.
// The pipeline state is fixed: colour = texel x vertex colour, alpha = texel alpha x vertex alpha,
// out = src x alpha + dst x (1 - alpha), nearest-texel sampling with wrap addressing, no culling, no
// depth test, so call order is screen order. Untextured draws show the vertex colour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/matrix.h"
#include "platform/types.h"

namespace plat {

class IWindow;

constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;

// Memory for picture pixels that comes zeroed from the system (calloc), and elements a resize adds are
// not written again: the pages of a large picture's buffer that are never written, such as the padding
// below a picture in its texture, then take no memory. A buffer that shrank still holds its old values
// beyond its size, so one grows with zeros only from fresh memory (every buffer here is sized once).
template <class T>
struct ZeroedAllocator {
  static_assert(std::is_trivial<T>::value, "only plain values may be left as the memory holds them");
  using value_type = T;
  ZeroedAllocator() = default;
  template <class U>
  ZeroedAllocator(const ZeroedAllocator<U>&) {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    void* p = std::calloc(n ? n : 1, sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t) { std::free(p); }
  // An element added without a value is left as the memory holds it: zero in fresh memory.
  template <class U>
  void construct(U*) {}
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const ZeroedAllocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const ZeroedAllocator<U>&) const {
    return false;
  }
};

using PixelBuffer = std::vector<std::uint32_t, ZeroedAllocator<std::uint32_t>>;

// Pixels of a picture, 0xAARRGGBB, row by row from the top left.
struct Image {
  int width = 0;
  int height = 0;
  PixelBuffer pixels;
};

// A texture. Its sides are powers of two (pictures are padded when they are made). Reference counted:
// the device keeps a reference to the bound texture, so releasing a bound texture is safe.
class ITexture {
 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void AddRef() = 0;
  virtual void Release() = 0;

 protected:
  virtual ~ITexture() = default;
};

// A static mesh: a vertex store filled once and drawn as a triangle list from vertex 0.
class IMesh {
 public:
  virtual std::size_t Capacity() const = 0;
  // Write access to all Capacity() vertices until Unlock. Null while already locked.
  virtual Vertex* Lock() = 0;
  virtual void Unlock() = 0;
  virtual void Release() = 0;

 protected:
  virtual ~IMesh() = default;
};

enum class TransformKind { World, View, Projection };

// One presented frame in the device's log.
struct PresentedFrame {
  std::uint64_t present = 0;  // 1 for the first present
  std::vector<std::uint32_t> pixels;
};

constexpr HResult kInvalidCall = static_cast<HResult>(0x8876086Cu);

class IGraphicsDevice {
 public:
  virtual ~IGraphicsDevice() = default;

  // Puts the device into its starting state: transforms identity, no texture, no open scene, a black
  // target. The presents counted so far and the frame log stay.
  virtual HResult Reset() = 0;

  // Fills the whole target (alpha ignored); allowed inside and outside a scene.
  virtual HResult Clear(Argb colour) = 0;
  // Drawing is refused outside a scene. Beginning an open scene or ending a closed one fails and
  // changes nothing.
  virtual HResult BeginScene() = 0;
  virtual HResult EndScene() = 0;
  // Shows the target: it becomes the frame ReadBack returns, goes to the window (if any) and into the log.
  // The target's contents are undefined afterwards; every frame clears it first.
  virtual HResult Present() = 0;

  virtual void SetTransform(TransformKind kind, const Mat4& matrix) = 0;
  virtual Mat4 GetTransform(TransformKind kind) const = 0;
  // Null draws untextured.
  virtual void SetTexture(ITexture* texture) = 0;

  virtual HResult DrawTriangleFan(const Vertex* vertices, int primitiveCount) = 0;
  virtual HResult DrawTriangleList(const Vertex* vertices, int primitiveCount) = 0;
  virtual HResult DrawLineList(const Vertex* vertices, int primitiveCount) = 0;

  // Screen-space blend of a picture (text glyphs): every pixel modulated by the colour and blended like
  // a draw, clipped to the clip rectangle and the target. No transform applies.
  virtual HResult DrawScreenPixels(const std::uint32_t* pixels, int width, int height, int pitchPixels, int x, int y,
                                   const Rect& clip, Argb colour) = 0;

  // A mesh for vertexCapacity vertices (null for 0). DrawMesh draws its first primitiveCount triangles,
  // skipping the parts that lie outside the target.
  virtual IMesh* CreateMesh(std::size_t vertexCapacity) = 0;
  virtual HResult DrawMesh(IMesh* mesh, int primitiveCount) = 0;

  // A texture holding the picture, padded with transparent black to powers of two; null when the
  // picture is empty or too large. The pixels of a picture already padded become the texture's.
  virtual ITexture* CreateTexture(Image image) = 0;

  // The last presented frame (opaque black before the first present), kFrameWidth x kFrameHeight.
  virtual void ReadBack(std::vector<std::uint32_t>& out) const = 0;
  virtual bool WritePng(const std::string& path) const = 0;
  virtual std::uint64_t PresentCount() const = 0;
  // The most recent presents, oldest first, at most the given depth of them (0 keeps none).
  virtual void SetFrameLogDepth(std::size_t depth) = 0;
  virtual const std::deque<PresentedFrame>& FrameLog() const = 0;
};

// The CPU rasteriser; presents through the window when one is given (null for headless use, which
// keeps a frame log of the last 8 presents).
IGraphicsDevice* CreateSoftwareDevice(IWindow* window);

}  // namespace plat
