/*
 * Draws primitives in memory: vertices pass through the combined matrix to screen corners, and the
 * rasteriser fills them into the back buffer, which Present swaps with the front one. Drawing
 * calls fail unless made between BeginScene and EndScene. The product of the three matrices is
 * cached until one of them changes. Two triangles that form a quad are handed over together, and a
 * mesh sends only the blocks whose boxes may reach the screen. Reading back and saving use the
 * front buffer, so they give the last presented frame.
 */
#include "platform/raster/software_device.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/raster/soft_mesh.h"
#include "platform/texture_loader.h"
#include "platform/window.h"

namespace plat {

IGraphicsDevice* CreateSoftwareDevice(IWindow* window) { return new raster::SoftwareDevice(window); }

namespace raster {

namespace {
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;
constexpr std::size_t kFramePixels = static_cast<std::size_t>(kFrameWidth) * kFrameHeight;

// Compares bits, not values, so 0.0 and -0.0 count as different; a mismatch only means that the
// two triangles are drawn separately.
bool SameVertex(const Vertex& a, const Vertex& b) { return std::memcmp(&a, &b, sizeof(Vertex)) == 0; }

// A corner already projected: tiles in a row share their side corners, whose positions are the same
// bits, so the projection is done once.
struct Projected {
  // Stays false until the first Keep, so that the zeros below are not taken for a known vertex at
  // the origin.
  bool kept = false;
  float x = 0.0f, y = 0.0f, z = 0.0f;
  bool ok = false;
  std::int64_t sx = 0, sy = 0;

  bool Same(const Vertex& v) const {
    return kept && std::memcmp(&x, &v.x, sizeof(float)) == 0 && std::memcmp(&y, &v.y, sizeof(float)) == 0 &&
           std::memcmp(&z, &v.z, sizeof(float)) == 0;
  }
  // A failed projection is kept too, so that ProjectCorner can report the failure again without
  // repeating the work. The result holds for one transform only.
  void Keep(const Vertex& v, bool projected, const ScreenVertex& s) {
    kept = true;
    x = v.x;
    y = v.y;
    z = v.z;
    ok = projected;
    sx = s.x;
    sy = s.y;
  }
};

// ToScreen, reusing the corner when it is the same point.
bool ProjectCorner(const Transform& t, const Vertex& v, const Projected& known, ScreenVertex& out) {
  if (!known.Same(v)) return ToScreen(t, v, out);
  if (!known.ok) return false;
  out.x = known.sx;
  out.y = known.sy;
  // Texture coordinates and colour come from the new vertex, since Same compares positions alone
  // and neighbouring tiles may differ in both.
  out.u = v.u;
  out.v = v.v;
  out.argb = v.argb;
  return true;
}
}  // namespace

// The window may be null: Present then shows nothing, and the frame log starts at
// kHeadlessLogDepth instead of 0.
SoftwareDevice::SoftwareDevice(IWindow* window)
    : window_(window),
      back_(kFramePixels, kOpaqueBlack),
      front_(kFramePixels, kOpaqueBlack),
      raster_(back_.data(), kFrameWidth, kFrameHeight),
      logDepth_(window ? 0 : kHeadlessLogDepth) {
  for (Mat4& m : transforms_) m = MatrixIdentity();
}

SoftwareDevice::~SoftwareDevice() {
  if (texture_) texture_->Release();
}

HResult SoftwareDevice::Reset() {
  for (Mat4& m : transforms_) m = MatrixIdentity();
  // The matrices were written without going through SetTransform, so the cached product has to be
  // marked stale here.
  combinedDirty_ = true;
  SetTexture(nullptr);
  inScene_ = false;
  raster_.Clear(kOpaqueBlack);
  return kOk;
}

HResult SoftwareDevice::Clear(Argb colour) {
  // Alpha is forced to 255, whatever the caller passes, so a cleared target is opaque.
  raster_.Clear(colour | kOpaqueBlack);
  return kOk;
}

HResult SoftwareDevice::BeginScene() {
  if (inScene_) return kInvalidCall;
  inScene_ = true;
  return kOk;
}

HResult SoftwareDevice::EndScene() {
  if (!inScene_) return kInvalidCall;
  inScene_ = false;
  return kOk;
}

HResult SoftwareDevice::Present() {
  // The target becomes the shown frame; the next frame draws into the other buffer, whose contents are
  // whatever was shown before (the frame clears it first).
  raster_.Settle();
  std::swap(back_, front_);
  // The swap left the rasteriser pointing at the pixels that are now the front buffer; without
  // this the next frame would be drawn over the one being shown.
  raster_.SetTarget(back_.data());
  ++presents_;
  if (window_) window_->PresentFrame(front_.data(), kFrameWidth, kFrameHeight);
  if (logDepth_ > 0) {
    log_.push_back(PresentedFrame{presents_, front_});
    while (log_.size() > logDepth_) log_.pop_front();
  }
  return kOk;
}

void SoftwareDevice::SetTransform(TransformKind kind, const Mat4& matrix) {
  transforms_[static_cast<int>(kind)] = matrix;
  combinedDirty_ = true;
}

Mat4 SoftwareDevice::GetTransform(TransformKind kind) const { return transforms_[static_cast<int>(kind)]; }

const Transform& SoftwareDevice::Combined() {
  if (combinedDirty_) {
    combined_ = Combine(transforms_[0], transforms_[1], transforms_[2]);
    combinedDirty_ = false;
  }
  return combined_;
}

void SoftwareDevice::SetTexture(ITexture* texture) {
  // Null and a texture of another class both give null here, which unbinds the current texture and
  // draws untextured.
  auto* soft = dynamic_cast<SoftTexture*>(texture);
  if (soft == texture_) return;
  // The device holds its own reference, so a bound texture outlives its creator's Release. The
  // rasteriser gets only the bare pointer.
  if (soft) soft->AddRef();
  if (texture_) texture_->Release();
  texture_ = soft;
  raster_.SetTexture(soft);
}

HResult SoftwareDevice::DrawTriangleFan(const Vertex* vertices, int primitiveCount) {
  if (!inScene_ || !vertices || primitiveCount <= 0) return kInvalidCall;
  const Transform& t = Combined();
  const std::size_t count = static_cast<std::size_t>(primitiveCount) + 2;
  screen_.resize(count);
  valid_.resize(count);
  for (std::size_t i = 0; i < count; ++i) valid_[i] = ToScreen(t, vertices[i], screen_[i]) ? 1 : 0;
  // Counts what was asked for, before corners that fail to project drop triangles.
  trianglesSubmitted_ += static_cast<std::uint64_t>(primitiveCount);
  // Passed as one quad, the two halves can share one texture plane and the faster fills.
  if (primitiveCount == 2 && valid_[0] && valid_[1] && valid_[2] && valid_[3]) {
    raster_.Quad(screen_[0], screen_[1], screen_[2], screen_[3]);
    return kOk;
  }
  // Corner 0 belongs to every triangle, so nothing is drawn if it failed; another failed corner
  // drops only the one or two triangles that use it.
  for (std::size_t k = 1; k + 1 < count; ++k)
    if (valid_[0] && valid_[k] && valid_[k + 1]) raster_.Triangle(screen_[0], screen_[k], screen_[k + 1]);
  return kOk;
}

// Draws a triangle list, pairing neighbours into quads where it can. The callers have checked the
// scene state and the count. DrawMesh calls it once per visible run, so culled triangles are not
// counted as submitted.
void SoftwareDevice::DrawListRun(const Vertex* vertices, std::size_t triangles) {
  const Transform& t = Combined();
  trianglesSubmitted_ += triangles;
  ScreenVertex s[4];
  // The right-hand corners of the last quad, which the next tile of a row starts from.
  Projected topRight, bottomRight;
  for (std::size_t k = 0; k < triangles;) {
    const Vertex* v = vertices + k * 3;
    // (a, b, c), (a, c, d) is a quad baked as a list, like the tile layers.
    if (k + 1 < triangles && SameVertex(v[3], v[0]) && SameVertex(v[4], v[2])) {
      // With corners in the order top left, top right, bottom right, bottom left, one tile's v[1]
      // and v[2] are the next tile's v[0] and v[5], so each further tile in a row projects two
      // corners instead of four.
      const bool a = ProjectCorner(t, v[0], topRight, s[0]), b = ToScreen(t, v[1], s[1]);
      const bool c = ToScreen(t, v[2], s[2]), d = ProjectCorner(t, v[5], bottomRight, s[3]);
      // Replaced only after this quad has read the previous tile's corners above.
      topRight.Keep(v[1], b, s[1]);
      bottomRight.Keep(v[2], c, s[2]);
      if (a && b && c && d) {
        raster_.Quad(s[0], s[1], s[2], s[3]);
      } else {
        // One failed corner need not lose both halves: if only b fails, (a, c, d) is still drawn.
        if (a && b && c) raster_.Triangle(s[0], s[1], s[2]);
        if (a && c && d) raster_.Triangle(s[0], s[2], s[3]);
      }
      k += 2;
      continue;
    }
    if (ToScreen(t, v[0], s[0]) && ToScreen(t, v[1], s[1]) && ToScreen(t, v[2], s[2]))
      raster_.Triangle(s[0], s[1], s[2]);
    // Moves on by one triangle, so a quad is found at odd positions too: a lone triangle followed
    // by a quad pairs at k = 1.
    ++k;
  }
}

HResult SoftwareDevice::DrawTriangleList(const Vertex* vertices, int primitiveCount) {
  if (!inScene_ || !vertices || primitiveCount <= 0) return kInvalidCall;
  DrawListRun(vertices, static_cast<std::size_t>(primitiveCount));
  return kOk;
}

HResult SoftwareDevice::DrawLineList(const Vertex* vertices, int primitiveCount) {
  if (!inScene_ || !vertices || primitiveCount <= 0) return kInvalidCall;
  const Transform& t = Combined();
  for (int k = 0; k < primitiveCount; ++k) {
    ScreenVertex a, b;
    if (ToScreen(t, vertices[2 * k], a) && ToScreen(t, vertices[2 * k + 1], b)) raster_.Line(a, b);
  }
  return kOk;
}

HResult SoftwareDevice::DrawScreenPixels(const std::uint32_t* pixels, int width, int height, int pitchPixels, int x,
                                         int y, const Rect& clip, Argb colour) {
  // The pitch counts pixels, not bytes, and may exceed the width when the source is part of a
  // wider image.
  if (!inScene_ || !pixels || width <= 0 || height <= 0 || pitchPixels < width) return kInvalidCall;
  raster_.Blit(pixels, width, height, pitchPixels, x, y, clip.left, clip.top, clip.right, clip.bottom, colour);
  return kOk;
}

IMesh* SoftwareDevice::CreateMesh(std::size_t vertexCapacity) {
  if (vertexCapacity == 0) return nullptr;
  return new SoftMesh(vertexCapacity);
}

// Errs towards true: a wrong true costs some drawing, a wrong false would lose triangles. The
// order of the first two tests matters, as a box holding only non-finite vertices is both always
// and empty.
bool SoftwareDevice::BoundsVisible(const Bounds& b) {
  if (b.always) return true;
  if (b.empty) return false;
  const Transform& t = Combined();
  const auto& m = t.m;
  // With these two terms zero and a single z, w is the same for the whole box, so one division
  // serves all corners.
  if (m[0][3] == 0.0 && m[1][3] == 0.0 && b.minZ == b.maxZ) {
    // At one depth the projection is an affine map of x and y: the box's picture spans from the
    // corner that minimises each screen coordinate to the one that maximises it.
    const double z = b.minZ;
    const double w = z * m[2][3] + m[3][3];
    // Written as a negation so that a w that is not a number also counts as visible.
    if (!(w > 0.0)) return true;
    const double ax = m[0][0] / w, bx = m[1][0] / w, cx = (z * m[2][0] + m[3][0]) / w;
    const double ay = m[0][1] / w, by = m[1][1] / w, cy = (z * m[2][1] + m[3][1]) / w;
    // The sign of each factor picks the end of the box: with ax = -0.5, bx = 0, cx = 0 and x from
    // -1 to 3, loX uses maxX and gives -1.5, hiX uses minX and gives 0.5, so the box overlaps the
    // screen's -1 to 1.
    const double loX = (ax >= 0 ? ax * b.minX : ax * b.maxX) + (bx >= 0 ? bx * b.minY : bx * b.maxY) + cx;
    const double hiX = (ax >= 0 ? ax * b.maxX : ax * b.minX) + (bx >= 0 ? bx * b.maxY : bx * b.minY) + cx;
    const double loY = (ay >= 0 ? ay * b.minX : ay * b.maxX) + (by >= 0 ? by * b.minY : by * b.maxY) + cy;
    const double hiY = (ay >= 0 ? ay * b.maxX : ay * b.minX) + (by >= 0 ? by * b.maxY : by * b.minY) + cy;
    // Screen X = (ndc.x + 1) * 400 and Y = (1 - ndc.y) * 300, with a pixel of margin.
    const double margin = 1.0 / 300.0;
    return hiX >= -1.0 - margin && loX <= 1.0 + margin && hiY >= -1.0 - margin && loY <= 1.0 + margin;
  }
  const float xs[2] = {b.minX, b.maxX}, ys[2] = {b.minY, b.maxY}, zs[2] = {b.minZ, b.maxZ};
  // A flat box has only four distinct corners.
  const int zCount = b.minZ == b.maxZ ? 1 : 2;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool first = true;
  for (int iz = 0; iz < zCount; ++iz)
    for (int iy = 0; iy < 2; ++iy)
      for (int ix = 0; ix < 2; ++ix) {
        double sx, sy;
        // With w > 0 at every corner the box's picture lies inside the corners' pictures.
        if (!Project(t, xs[ix], ys[iy], zs[iz], sx, sy)) return true;
        if (first) {
          minX = maxX = sx;
          minY = maxY = sy;
          first = false;
        } else {
          minX = std::min(minX, sx);
          maxX = std::max(maxX, sx);
          minY = std::min(minY, sy);
          maxY = std::max(maxY, sy);
        }
      }
  // These limits are in pixels, unlike the -1 to 1 range of the flat case above.
  return maxX >= -1.0 && minX <= kFrameWidth + 1.0 && maxY >= -1.0 && minY <= kFrameHeight + 1.0;
}

HResult SoftwareDevice::DrawMesh(IMesh* mesh, int primitiveCount) {
  auto* soft = dynamic_cast<SoftMesh*>(mesh);
  if (!inScene_ || !soft || soft->Locked() || primitiveCount <= 0) return kInvalidCall;
  // A count beyond the mesh is cut to its whole triangles: 100 vertices allow 33.
  const std::size_t triangles = std::min(static_cast<std::size_t>(primitiveCount), soft->Capacity() / 3);
  const std::vector<Bounds>& blocks = soft->Blocks();
  const std::vector<Bounds>& groups = soft->Groups();
  const std::size_t blockCount = (triangles + SoftMesh::kBlockTriangles - 1) / SoftMesh::kBlockTriangles;
  // Visible blocks are drawn in their baked order, neighbouring ones as one run.
  std::size_t runStart = 0, runEnd = 0;
  auto flush = [&]() {
    if (runEnd > runStart) DrawListRun(soft->Vertices() + runStart * 3, runEnd - runStart);
    runStart = runEnd = 0;
  };
  for (std::size_t g = 0; g * SoftMesh::kGroupBlocks < blockCount; ++g) {
    // One failed test skips up to 64 * 32 = 2048 triangles.
    if (!BoundsVisible(groups[g])) continue;
    const std::size_t lastBlock = std::min(blockCount, (g + 1) * SoftMesh::kGroupBlocks);
    for (std::size_t b = g * SoftMesh::kGroupBlocks; b < lastBlock; ++b) {
      if (!BoundsVisible(blocks[b])) continue;
      const std::size_t first = b * SoftMesh::kBlockTriangles;
      const std::size_t last = std::min(triangles, first + SoftMesh::kBlockTriangles);
      // A gap ends the run. With 100 triangles and blocks 0, 1 and 3 visible, triangles 0 to 63 go
      // out as one run and 96 to 99 as another. Joining neighbours also lets a quad that straddles
      // two blocks be paired.
      if (runEnd != first) {
        flush();
        runStart = first;
      }
      runEnd = last;
    }
  }
  // The last run has no later gap to send it.
  flush();
  return kOk;
}

ITexture* SoftwareDevice::CreateTexture(Image image) {
  if (image.width <= 0 || image.height <= 0 || image.width > kMaxTextureSide || image.height > kMaxTextureSide)
    return nullptr;
  // Checked before padding, while width and height still describe the pixels supplied.
  if (image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) return nullptr;
  if (NextPowerOfTwo(image.width) != image.width || NextPowerOfTwo(image.height) != image.height)
    image = PadToPowerOfTwo(image);
  // Cuts surplus pixels, which the texture's opacity scan would otherwise include.
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  // The texture starts with one reference, which belongs to the caller.
  return new SoftTexture(image.width, image.height, std::move(image.pixels));
}

void SoftwareDevice::ReadBack(std::vector<std::uint32_t>& out) const { out = front_; }

bool SoftwareDevice::WritePng(const std::string& path) const {
  return SavePng(path, front_.data(), kFrameWidth, kFrameHeight);
}

void SoftwareDevice::SetFrameLogDepth(std::size_t depth) {
  // A smaller depth drops the oldest frames at once; 0 empties the log and stops Present from
  // adding to it.
  logDepth_ = depth;
  while (log_.size() > logDepth_) log_.pop_front();
}

}  // namespace raster
}  // namespace plat
