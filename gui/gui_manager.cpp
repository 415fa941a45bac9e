/*
 * Builds buttons from texture files, keeps them in a map and passes each frame's mouse input on to
 * them. Update reads the state held by cInputManager, so that state has to be refreshed earlier in
 * the frame for a press to be current. Keys come from the map's size and stay free of gaps,
 * because the one partial erasure keeps key 0 and drops the rest; the release walk counts on this.
 * A manager built while none is published publishes itself, and takes the globals down again when
 * destroyed.
 */
#include "gui/gui_manager.h"

#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "input/input_manager.h"

cFontManager* g_GUIFontManager = nullptr;
cGUIManager* g_DefaultGUIManager = nullptr;

// Strict comparisons leave out all four edges: with left 100 and width 50, x is inside from 101 to
// 149. A width or height of 1 or less can therefore never be hit.
bool PointInRect(std::uint32_t packedPoint, std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height) {
  const std::int32_t x = cInputManager::PackedX(packedPoint);
  const std::int32_t y = cInputManager::PackedY(packedPoint);
  // 64-bit sums: a far-off rectangle must not wrap into the screen.
  return left < x && static_cast<std::int64_t>(x) < static_cast<std::int64_t>(left) + width && top < y &&
         static_cast<std::int64_t>(y) < static_cast<std::int64_t>(top) + height;
}

cGUIManager::cGUIManager(cRenderer* renderer) : m_Renderer(renderer) {
  if (!g_GUIFontManager && renderer) g_GUIFontManager = renderer->GetFontManager();
  if (!g_DefaultGUIManager) g_DefaultGUIManager = this;
  const Command none = CallbackNotSet;
  // The map is still empty here, so this entry receives key 0, which the walks skip and GetButton
  // falls back on.
  AddButton("default button", none, 0, 0, "", 150, 150);
}

cGUIManager::~cGUIManager() {
  m_Buttons.clear();
  if (g_DefaultGUIManager == this) {
    g_DefaultGUIManager = nullptr;
    g_GUIFontManager = nullptr;
  }
}

cGUIButton* cGUIManager::AddButton(const std::string& label, const Command& command, std::int32_t x, std::int32_t y,
                                   const std::string& textureFile, std::uint32_t width, std::uint32_t height) {
  cTextureManager* textures = m_Renderer ? m_Renderer->GetTextureManager() : nullptr;
  std::uint32_t normal = 0, hover = 0, pressed = 0;
  // Without a texture manager the three images stay 0, but the button is still added with its
  // label, command and position.
  if (textures) {
    const std::uint32_t texture = textures->LoadTexture(textureFile);
    const float u = static_cast<float>(width) / static_cast<float>(textures->GetTextureWidth(texture));
    const float v = static_cast<float>(height) / static_cast<float>(textures->GetTextureHeight(texture));
    // Only the used part of the texture is split: height 150 in a texture 300 high gives v = 0.5,
    // so each picture takes one sixth of the texture, 50 rows.
    const float third = v / 3.0f;
    const float twoThirds = third + third;
    normal = textures->CreateImage(texture, cUVRect(0.0f, u, 0.0f, third));
    hover = textures->CreateImage(texture, cUVRect(0.0f, u, third, twoThirds));
    pressed = textures->CreateImage(texture, cUVRect(0.0f, u, twoThirds, v));
  }
  const std::uint32_t key = static_cast<std::uint32_t>(m_Buttons.size());
  auto placed = m_Buttons.insert_or_assign(key, cGUIButton(key, normal, hover, pressed));
  cGUIButton* button = &placed.first->second;
  button->SetLabel(label);
  button->SetCallback(command);
  button->SetPosition(x, y);
  return button;
}

void cGUIManager::RemoveAllButDefault() {
  if (m_Buttons.empty()) return;
  // The map sorts by key, so its first entry is key 0. Numbering resumes at 1 afterwards, so a key
  // kept from before can name a different button.
  m_Buttons.erase(std::next(m_Buttons.begin()), m_Buttons.end());
}

void cGUIManager::Update() {
  // MouseButtonUp is true in every frame the button is not held, not just at the release; the
  // pressed check in OnMouseUp filters out the repeats.
  if (cInputManager::MouseButtonPressed(0)) {
    OnMouseDown();
  } else if (cInputManager::MouseButtonUp(0)) {
    OnMouseUp();
  }
  const std::uint32_t move = cInputManager::GetMouseMove();
  if ((move & 0xFFFFu) != 0 || (move >> 16) != 0) UpdateHover();
  UpdateAll();
}

// Each walk skips the key-0 placeholder.
void cGUIManager::UpdateAll() {
  for (auto it = m_Buttons.begin(); it != m_Buttons.end(); ++it)
    if (it->first != 0) it->second.Update();
}

void cGUIManager::UpdateHover() {
  for (auto it = m_Buttons.begin(); it != m_Buttons.end(); ++it)
    if (it->first != 0) it->second.UpdateHover();
}

void cGUIManager::OnMouseDown() {
  for (auto it = m_Buttons.begin(); it != m_Buttons.end(); ++it)
    if (it->first != 0) it->second.OnMouseDown();
}

void cGUIManager::OnMouseUp() {
  // Commands run from here; looking each key up again keeps the walk safe should a command erase buttons.
  for (std::uint32_t key = 1; key < static_cast<std::uint32_t>(m_Buttons.size()); ++key) {
    // The size is read again on each pass, so a command that erases down to the placeholder ends
    // the loop.
    auto it = m_Buttons.find(key);
    if (it == m_Buttons.end()) continue;
    if (it->second.IsPressed()) it->second.OnMouseUp();
  }
}

void cGUIManager::DrawAll() {
  for (auto it = m_Buttons.begin(); it != m_Buttons.end(); ++it)
    if (it->first != 0) it->second.Draw();
}

cGUIButton* cGUIManager::GetButton(std::uint32_t key) {
  auto it = m_Buttons.find(key);
  if (it == m_Buttons.end()) it = m_Buttons.find(0);
  return it == m_Buttons.end() ? nullptr : &it->second;
}

// An unknown key does nothing here or in DrawButton, while key 0 is accepted, unlike in the walks.
void cGUIManager::UpdateButton(std::uint32_t key) {
  auto it = m_Buttons.find(key);
  if (it != m_Buttons.end()) it->second.Update();
}

void cGUIManager::DrawButton(std::uint32_t key) {
  auto it = m_Buttons.find(key);
  if (it != m_Buttons.end()) it->second.Draw();
}
