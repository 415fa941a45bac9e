#include "graphics/renderer.h"

#include <ctime>

#include "core/base/error_box.h"
#include "core/base/globals.h"
#include "graphics/animation.h"
#include "graphics/drawable.h"
#include "graphics/font_manager.h"
#include "graphics/particle.h"
#include "graphics/sprite.h"
#include "graphics/texture_manager.h"
#include "graphics/tile_map.h"
#include "platform/clock.h"
#include "platform/crt.h"
#include "platform/platform.h"
#include "platform/window.h"

plat::HResult g_LastFrameResult = plat::kOk;

namespace {

// The shared vertex arrays every quad and line is built in.
plat::Vertex g_QuadVertices[4];
plat::Vertex g_LineVertices[2];

// The camera: the plane z = 0 seen from 300 units with a 90 degree vertical field, so that it shows
// exactly 800 x 600 units, with the world's y mirrored so that it grows downwards.
constexpr float kFieldOfView = 1.5707964f;
// At distance 300, half the height seen is 300 * tan(45 degrees) = 300, so 600 in all, and 600 *
// 4/3 gives the 800 across.
constexpr float kAspect = 1.3333334f;

plat::Mat4 InitialWorld() {
  plat::Mat4 world = plat::MatrixIdentity();
  world.m[1][1] = -1.0f;
  return world;
}

}  // namespace

cRenderer::cRenderer() = default;

cRenderer::~cRenderer() { Shutdown(); }

plat::HResult cRenderer::Init(plat::IWindow* window) {
  m_Window = window;
  plat::IClock* clock = plat::Get().clock;
  plat::Srand(static_cast<std::uint32_t>(clock ? clock->UnixTime() : std::time(nullptr)));

  if (!plat::Get().graphics) return plat::kFail;
  // The device starts in the mode the window was opened in (a plain window when windowed mode was asked for).
  if (m_Window) m_Fullscreen = m_Window->IsFullscreen() ? 1 : 0;
  // On a first Init the mode flag already matches the argument, but m_Device is still null, so
  // CreateDevice does the full set-up instead of returning early.
  if (CreateDevice(m_Fullscreen != 0) < 0) return plat::kFail;

  m_FrameTimer = new cTimer();
  m_Camera = new cPoint(0, 0);
  m_TextureManager = new cTextureManager(this);
  m_AnimationManager = new cAnimationManager(this);
  m_TileMap = new cTileMap(this);
  m_SpriteManager = new cSpriteManager(this);
  m_ParticleManager = new cParticleManager(this);
  m_FontManager = new cFontManager(this);
  // The shared pointers are handed out only once all the managers exist.
  cDrawable::Init(this);
  cTileMap::SetInstance(m_TileMap);
  cAnimation::SetTextureManager(m_TextureManager);
  return plat::kOk;
}

// If the reset fails, m_Device stays null, so a later call for the same mode tries again rather
// than stopping at the first test.
plat::HResult cRenderer::CreateDevice(bool fullscreen) {
  const std::uint8_t flag = fullscreen ? 1 : 0;
  if (m_Device && m_Fullscreen == flag) return plat::kOk;
  m_Fullscreen = flag;
  if (m_Device) {
    // A change of mode: the textures go with the old device.
    if (m_TextureManager) m_TextureManager->UnloadAll();
    m_Device->SetTexture(nullptr);
    m_Device = nullptr;
    if (m_Window) m_Window->SetFullscreen(fullscreen);
  }
  // Gives up the cached reference, so the first bind afterwards really reaches the device.
  RememberTexture(nullptr);

  plat::IGraphicsDevice* device = plat::Get().graphics;
  if (!device || device->Reset() < 0) {
    ErrorBox("Direct3D device could not be created.", kErrorCaption);
    return plat::kFail;
  }
  m_Device = device;
  m_Device->SetTransform(plat::TransformKind::World, InitialWorld());
  // The eye sits over (400, -300), which is world point (400, 300) after the y mirroring, so world
  // (0, 0) falls in the top left corner of the view.
  m_Device->SetTransform(plat::TransformKind::View,
                         plat::MatrixLookAtLH(plat::Vec3{400.0f, -300.0f, -300.0f}, plat::Vec3{400.0f, -300.0f, 0.0f},
                                              plat::Vec3{0.0f, 1.0f, 0.0f}));
  m_Device->SetTransform(plat::TransformKind::Projection,
                         plat::MatrixPerspectiveFovLH(kFieldOfView, kAspect, 0.0f, 1.0f));
  return plat::kOk;
}

// Also run by the destructor. Each pointer is nulled after its delete, so a second run deletes
// nothing.
void cRenderer::Shutdown() {
  if (m_Device) m_Device->SetTexture(nullptr);
  m_Device = nullptr;
  RememberTexture(nullptr);
  delete m_FrameTimer;
  m_FrameTimer = nullptr;
  delete m_Camera;
  m_Camera = nullptr;
  // The shared pointers are withdrawn before the objects go, and while m_TextureManager still
  // holds the address to be forgotten.
  cDrawable::Forget(this);
  cAnimation::ForgetTextureManager(m_TextureManager);
  delete m_TextureManager;
  m_TextureManager = nullptr;
  delete m_AnimationManager;
  m_AnimationManager = nullptr;
  delete m_TileMap;
  m_TileMap = nullptr;
  delete m_SpriteManager;
  m_SpriteManager = nullptr;
  delete m_ParticleManager;
  m_ParticleManager = nullptr;
  delete m_FontManager;
  m_FontManager = nullptr;
}

void cRenderer::BeginFrame(bool clear, const std::uint32_t* colour) {
  if (!m_Device) return;
  // A null colour means no clear, even when clear is set; the scene is opened either way.
  if (clear && colour) m_Device->Clear(*colour);
  m_Device->BeginScene();
}

plat::HResult cRenderer::EndFrame(bool present) {
  if (!m_Device) return plat::kFail;
  // Kept in the global as well as returned. The outcome of Present does not affect it.
  g_LastFrameResult = m_Device->EndScene();
  if (present) m_Device->Present();
  return g_LastFrameResult;
}

void cRenderer::ClearTarget(std::uint32_t colour) { BeginFrame(true, &colour); }

void cRenderer::Update() {
  if (m_TileMap) m_TileMap->UpdateAll();
  if (m_ParticleManager) m_ParticleManager->UpdateAll();
}

void cRenderer::SetWorldTransform(const plat::Mat4& world) {
  if (m_Device) m_Device->SetTransform(plat::TransformKind::World, world);
}

void cRenderer::BindTexture(plat::ITexture* texture) {
  if (texture == m_CurrentTexture) return;
  if (m_Device) m_Device->SetTexture(texture);
  RememberTexture(texture);
}

void cRenderer::RememberTexture(plat::ITexture* texture) {
  // The cache holds a reference, so the texture it names cannot be freed and its address reused by a
  // new texture while it is cached (which would make the new texture look bound already).
  if (texture) texture->AddRef();
  // The new reference was taken first, so passing in the texture already held cannot bring its
  // count to zero in between.
  if (m_CurrentTexture) m_CurrentTexture->Release();
  m_CurrentTexture = texture;
}

void cRenderer::BuildQuad(plat::Vertex* quad, const cUVRect& uv, const plat::Rect& dest, std::uint32_t colour,
                          std::uint8_t mirror) {
  // A destination from 10 to 42 becomes 9.5 to 41.5: the quad shifts but stays 32 wide.
  const float left = static_cast<float>(dest.left) - 0.5f;
  const float top = static_cast<float>(dest.top) - 0.5f;
  const float right = static_cast<float>(dest.right) - 0.5f;
  const float bottom = static_cast<float>(dest.bottom) - 0.5f;
  const float lu = mirror ? uv.right : uv.left;
  const float ru = mirror ? uv.left : uv.right;
  quad[0] = plat::Vertex{left, top, 0.0f, colour, lu, uv.top};
  quad[1] = plat::Vertex{right, top, 0.0f, colour, ru, uv.top};
  quad[2] = plat::Vertex{right, bottom, 0.0f, colour, ru, uv.bottom};
  quad[3] = plat::Vertex{left, bottom, 0.0f, colour, lu, uv.bottom};
}

void cRenderer::RotateQuad(plat::Vertex* quad, const plat::Rect& dest, float angle) {
  const float cx = static_cast<float>(static_cast<std::int64_t>(dest.left) + dest.right) * 0.5f;
  const float cy = static_cast<float>(static_cast<std::int64_t>(dest.top) + dest.bottom) * 0.5f;
  const plat::Mat4 turn =
      plat::MatrixMultiply(plat::MatrixMultiply(plat::MatrixTranslation(-cx, -cy, 0.0f), plat::MatrixRotationZ(-angle)),
                           plat::MatrixTranslation(cx, cy, 0.0f));
  for (int i = 0; i < 4; ++i) {
    const plat::Vec3 p = plat::Vec3TransformCoord(plat::Vec3{quad[i].x, quad[i].y, quad[i].z}, turn);
    quad[i].x = p.x;
    quad[i].y = p.y;
    quad[i].z = p.z;
  }
}

void cRenderer::DrawQuad(plat::ITexture* texture, const cUVRect& uv, const plat::Rect& dest, std::uint32_t colour,
                         float angle, std::uint8_t mirror) {
  if (!m_Device) return;
  BindTexture(texture);
  // The shared array is refilled on each call, so two threads must not draw at the same time.
  BuildQuad(g_QuadVertices, uv, dest, colour, mirror);
  if (angle != 0.0f) RotateQuad(g_QuadVertices, dest, angle);  // a NaN angle also turns
  m_Device->DrawTriangleFan(g_QuadVertices, 2);
}

void cRenderer::DrawLine(std::uint32_t colour, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (!m_Device) return;
  g_LineVertices[0] = plat::Vertex{static_cast<float>(x1), static_cast<float>(y1), 0.0f, colour, 1.0f, 1.0f};
  g_LineVertices[1] = plat::Vertex{static_cast<float>(x2), static_cast<float>(y2), 0.0f, colour, 1.0f, 1.0f};
  // This goes past BindTexture, so the cache is cleared next; otherwise a following quad with the
  // earlier texture would skip its bind and be drawn untextured.
  m_Device->SetTexture(nullptr);
  RememberTexture(nullptr);
  m_Device->DrawLineList(g_LineVertices, 1);
}
