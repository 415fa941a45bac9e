#pragma once
// The renderer: owns the drawing device's fixed set-up, the frame timer, the camera and the graphics
// managers, and draws quads and lines through the camera and the zoom.
#include <cstdint>

#include "core/base/timer.h"
#include "core/base/value_types.h"
#include "platform/graphics_device.h"
#include "platform/matrix.h"
#include "platform/types.h"

namespace plat {
class IWindow;
}
class cTextureManager;
class cAnimationManager;
class cTileMap;
class cSpriteManager;
class cParticleManager;
class cFontManager;

// The result of the last EndFrame's end of scene.
extern plat::HResult g_LastFrameResult;

class cRenderer {
 public:
  cRenderer();
  ~cRenderer();
  cRenderer(const cRenderer&) = delete;
  cRenderer& operator=(const cRenderer&) = delete;

  // Seeds the random generator, takes the platform's device, fixes its state and makes the managers.
  // 0 on success, kFail when there is no device or it cannot be set up.
  plat::HResult Init(plat::IWindow* window);
  // Sets the device up for full screen or a window; with a device already in that mode, does nothing.
  plat::HResult CreateDevice(bool fullscreen);
  void Shutdown();

  // Clears the target (when clear is set) and opens the scene. Inside an open scene this clears again and
  // leaves the scene open.
  void BeginFrame(bool clear, const std::uint32_t* colour);
  // Closes the scene and shows the frame (when present is set); returns the end of scene's result.
  plat::HResult EndFrame(bool present);
  // A second clear inside the open scene.
  void ClearTarget(std::uint32_t colour);
  void SetWorldTransform(const plat::Mat4& world);

  // One textured (or, without a texture, plain) quad over the integer destination rectangle.
  void DrawQuad(plat::ITexture* texture, const cUVRect& uv, const plat::Rect& dest, std::uint32_t colour, float angle,
                std::uint8_t mirror);
  // The four corners of a quad in fan order (top left, top right, bottom right, bottom left), shifted by
  // half a pixel so that texel centres land on pixel centres; mirror swaps left and right u.
  static void BuildQuad(plat::Vertex* quad, const cUVRect& uv, const plat::Rect& dest, std::uint32_t colour,
                        std::uint8_t mirror);
  // Turns the built corners by angle radians (counterclockwise on screen) about the rectangle's centre.
  static void RotateQuad(plat::Vertex* quad, const plat::Rect& dest, float angle);
  // A debug line segment, untextured.
  void DrawLine(std::uint32_t colour, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // Advances the tile animations, then the particle effects.
  void Update();
  // Binds a texture to the device unless it is the one bound last by this renderer. Everything that
  // draws textured through the renderer's device binds through here.
  void BindTexture(plat::ITexture* texture);

  cTimer* GetFrameTimer() { return m_FrameTimer; }
  cPoint* GetCamera() { return m_Camera; }
  cTextureManager* GetTextureManager() { return m_TextureManager; }
  cAnimationManager* GetAnimationManager() { return m_AnimationManager; }
  cTileMap* GetTileMap() { return m_TileMap; }
  cSpriteManager* GetSpriteManager() { return m_SpriteManager; }
  cParticleManager* GetParticleManager() { return m_ParticleManager; }
  cFontManager* GetFontManager() { return m_FontManager; }
  plat::IGraphicsDevice* GetDevice() { return m_Device; }
  plat::ITexture* GetCurrentTexture() const { return m_CurrentTexture; }
  bool IsFullscreen() const { return m_Fullscreen != 0; }

 private:
  void RememberTexture(plat::ITexture* texture);

  plat::IWindow* m_Window = nullptr;
  plat::IGraphicsDevice* m_Device = nullptr;  // the platform's; not owned
  std::uint8_t m_Fullscreen = 1;
  cTimer* m_FrameTimer = nullptr;
  cPoint* m_Camera = nullptr;
  cTextureManager* m_TextureManager = nullptr;
  cAnimationManager* m_AnimationManager = nullptr;
  cTileMap* m_TileMap = nullptr;
  cSpriteManager* m_SpriteManager = nullptr;
  cParticleManager* m_ParticleManager = nullptr;
  cFontManager* m_FontManager = nullptr;
  plat::ITexture* m_CurrentTexture = nullptr;
};
