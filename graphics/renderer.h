#pragma once
// The renderer. (Placeholder until the renderer lands.)
#include <cstdint>

#include "core/timer.h"
#include "core/value_types.h"
#include "platform/matrix.h"
#include "platform/types.h"

namespace plat { class IWindow; }
class cSpriteManager;

class cRenderer {
 public:
  ~cRenderer() { delete m_FrameTimer; delete m_Camera; }
  plat::HResult Init(plat::IWindow*) {
    m_FrameTimer = new cTimer();
    m_Camera = new cPoint();
    return plat::kOk;
  }
  cTimer* GetFrameTimer() { return m_FrameTimer; }
  cPoint* GetCamera() { return m_Camera; }
  cSpriteManager* GetSpriteManager() { return nullptr; }
  void BeginFrame(bool, const std::uint32_t*) {}
  plat::HResult EndFrame(bool) { return plat::kOk; }
  void SetWorldTransform(const plat::Mat4&) {}
  plat::HResult CreateDevice(bool) { return plat::kOk; }
  void ClearTarget(std::uint32_t) {}

 private:
  cTimer* m_FrameTimer = nullptr;
  cPoint* m_Camera = nullptr;
};
