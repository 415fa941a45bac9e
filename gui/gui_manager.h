#pragma once
// Buttons. (Placeholder until the button manager lands.)
class cRenderer;

class cGUIManager {
 public:
  explicit cGUIManager(cRenderer* renderer) : m_Renderer(renderer) {}

 private:
  cRenderer* m_Renderer;
};
