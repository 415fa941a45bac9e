#pragma once
// Buttons: three-state pictured buttons with a centred label, and the manager that holds the current
// screen's buttons by value, keyed in order of addition (key 0 is a placeholder that is never used).
#include <cstdint>
#include <map>
#include <string>

#include "core/base/command.h"
#include "gui/gui_button.h"

class cRenderer;
class cFontManager;
class cGUIManager;

// Cursor hit test on a packed point (x low 16 bits, y high 16 bits, both signed); the border is outside.
bool PointInRect(std::uint32_t packedPoint, std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height);

// The font manager that draws labels and the manager whose label font every label uses (set by the first
// manager constructed).
extern cFontManager* g_GUIFontManager;
extern cGUIManager* g_DefaultGUIManager;

class cGUIManager {
 public:
  explicit cGUIManager(cRenderer* renderer);
  ~cGUIManager();
  cGUIManager(const cGUIManager&) = delete;
  cGUIManager& operator=(const cGUIManager&) = delete;

  // Adds a button whose texture holds normal, hover and pressed stacked in its top-left width x height
  // pixels; the pointer stays valid until the entry is erased.
  cGUIButton* AddButton(const std::string& label, const Command& command, std::int32_t x, std::int32_t y,
                        const std::string& textureFile, std::uint32_t width, std::uint32_t height);
  // Erases every button except the key-0 placeholder.
  void RemoveAllButDefault();
  // The per-frame mouse step: press, release, hover, then the drawables' own update.
  void Update();
  void UpdateAll();
  void UpdateHover();
  void OnMouseDown();
  void OnMouseUp();
  // Draws every button except key 0, in key order.
  void DrawAll();

  // The button with that key, or the key-0 placeholder when absent.
  cGUIButton* GetButton(std::uint32_t key);
  void UpdateButton(std::uint32_t key);
  void DrawButton(std::uint32_t key);
  std::size_t GetButtonCount() const { return m_Buttons.size(); }

  std::uint32_t GetLabelFontId() const { return m_LabelFontId; }
  void SetLabelFontId(std::uint32_t fontId) { m_LabelFontId = fontId; }
  cRenderer* GetRenderer() const { return m_Renderer; }

 private:
  cRenderer* m_Renderer;
  std::uint32_t m_LabelFontId = 0;
  std::map<std::uint32_t, cGUIButton> m_Buttons;
};
