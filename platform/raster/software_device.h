#pragma once
// The CPU rasteriser behind IGraphicsDevice: one 800x600 ARGB target, presented to the window (if any),
// kept for read-back and, headless, logged. A frame's drawing is done when it is presented or read, in
// bands of rows on two threads (banded_raster.h).
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/raster/banded_raster.h"
#include "platform/raster/rasterizer.h"
#include "platform/raster/soft_texture.h"
#include "platform/raster/vertex_transform.h"

namespace plat::raster {

class SoftMesh;
struct Bounds;

class SoftwareDevice : public IGraphicsDevice {
 public:
  static constexpr std::size_t kHeadlessLogDepth = 8;

  explicit SoftwareDevice(IWindow* window);
  ~SoftwareDevice() override;
  SoftwareDevice(const SoftwareDevice&) = delete;
  SoftwareDevice& operator=(const SoftwareDevice&) = delete;

  HResult Reset() override;
  HResult Clear(Argb colour) override;
  HResult BeginScene() override;
  HResult EndScene() override;
  HResult Present() override;
  void SetTransform(TransformKind kind, const Mat4& matrix) override;
  Mat4 GetTransform(TransformKind kind) const override;
  void SetTexture(ITexture* texture) override;
  HResult DrawTriangleFan(const Vertex* vertices, int primitiveCount) override;
  HResult DrawTriangleList(const Vertex* vertices, int primitiveCount) override;
  HResult DrawLineList(const Vertex* vertices, int primitiveCount) override;
  HResult DrawScreenPixels(const std::uint32_t* pixels, int width, int height, int pitchPixels, int x, int y,
                           const Rect& clip, Argb colour) override;
  IMesh* CreateMesh(std::size_t vertexCapacity) override;
  HResult DrawMesh(IMesh* mesh, int primitiveCount) override;
  ITexture* CreateTexture(Image image) override;
  void ReadBack(std::vector<std::uint32_t>& out) const override;
  bool WritePng(const std::string& path) const override;
  std::uint64_t PresentCount() const override { return presents_; }
  void SetFrameLogDepth(std::size_t depth) override;
  const std::deque<PresentedFrame>& FrameLog() const override { return log_; }

  // Off: quads are always filled as two triangles (tests compare the two paths).
  void SetFastPaths(bool on) { raster_.SetFastPaths(on); }
  // Off: frames are drawn whole on one thread, never in two bands at once (tests compare both).
  void SetBands(bool on) { raster_.SetBands(on); }
  // The target being drawn (not yet presented), with any clear written out.
  const std::uint32_t* Target() {
    raster_.Settle();
    return back_.data();
  }
  // Triangles handed to the rasteriser since the device was made (for checking mesh culling).
  std::uint64_t TrianglesSubmitted() const { return trianglesSubmitted_; }

 private:
  const Transform& Combined();
  // Draws a run of a triangle list, taking pairs (a, b, c), (a, c, d) as quads.
  void DrawListRun(const Vertex* vertices, std::size_t triangles);
  bool BoundsVisible(const Bounds& b);

  IWindow* window_;
  std::vector<std::uint32_t> back_, front_;
  BandedRaster raster_;
  Mat4 transforms_[3];
  Transform combined_{};
  bool combinedDirty_ = true;
  SoftTexture* texture_ = nullptr;
  bool inScene_ = false;
  std::uint64_t presents_ = 0;
  std::uint64_t trianglesSubmitted_ = 0;
  std::size_t logDepth_;
  std::deque<PresentedFrame> log_;
  std::vector<ScreenVertex> screen_;
  std::vector<std::uint8_t> valid_;
};

}  // namespace plat::raster
