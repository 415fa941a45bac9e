/*
 * Keeps fonts by id, loads them through the platform's font system and draws or lays out text with
 * them. The drawing calls all end in the private Draw, which resolves the id through GetFont and
 * needs a font system, a device and a text. Font 0 is made in the constructor and outlives
 * UnloadAll, so it can stand in for ids that are not loaded.
 */
#include "graphics/font_manager.h"

#include <algorithm>

#include "graphics/renderer.h"
#include "platform/platform.h"

namespace {

// Faces have room for 31 characters.
constexpr std::size_t kMaxFaceLength = 31;
constexpr std::uint32_t kDrawTextFormat = plat::kTextNoClip;

plat::IFontSystem* Fonts() { return plat::Get().fonts; }

// The face of a game font file: its name less the last four characters (the ".ttf"), at most 31 of
// them. A name too short to have an extension gives no face, so the system substitutes one.
std::string FaceOfFile(const std::string& name) {
  // Also keeps the unsigned subtraction below from wrapping. "Gadzoox.ttf" has 11 characters, so
  // the first 7 remain.
  if (name.size() < 4) return std::string();
  return name.substr(0, std::min(name.size() - 4, kMaxFaceLength));
}

}  // namespace

cFontManager::cFontManager(cRenderer* renderer) : m_Renderer(renderer), m_Folder("assets\\fonts\\") {
  plat::IFontSystem* fonts = Fonts();
  // Entry 0 is stored even when the font is null, so the map is never empty while in use and
  // loaded fonts get ids from 1.
  m_Fonts[0] = fonts ? fonts->CreateFont("Arial", 15, plat::kFontWeightNormal, false) : nullptr;
}

cFontManager::~cFontManager() {
  UnloadAll();
  // UnloadAll spares font 0, so it is deleted here; deleting a null entry does nothing.
  for (auto& entry : m_Fonts) delete entry.second;
  m_Fonts.clear();
}

std::uint32_t cFontManager::LoadFont(const std::string& name, bool systemFont, std::int32_t height, std::uint8_t bold,
                                     std::uint8_t italic) {
  plat::IFontSystem* fonts = Fonts();
  std::string face;
  std::string path;
  if (!systemFont) {
    path = m_Folder + name;
    m_FontFiles.push_back(path);
    // The file has to be registered before CreateFont can find its face by name.
    if (fonts) fonts->RegisterFile(path);
    face = FaceOfFile(name);
  } else {
    face = name.substr(0, kMaxFaceLength);
  }

  // Fonts are erased only all together, so the size is always the next free id. After UnloadAll
  // the ids start at 1 again, and an old id may then name a different font.
  const std::uint32_t id = static_cast<std::uint32_t>(m_Fonts.size());
  plat::IFont* font =
      fonts ? fonts->CreateFont(face, height, bold ? plat::kFontWeightBold : plat::kFontWeightNormal, italic != 0)
            : nullptr;
  if (font) {
    m_Fonts[id] = font;
    return id;
  }
  // A failed load is undone: the path is still the last in the list, so pop_back removes the right
  // one.
  if (!systemFont) {
    m_FontFiles.pop_back();
    if (fonts) fonts->UnregisterFile(path);
  }
  return 0;
}

plat::IFont* cFontManager::GetFont(std::uint32_t id) const {
  auto found = m_Fonts.find(id);
  if (found == m_Fonts.end()) found = m_Fonts.find(0);
  return found == m_Fonts.end() ? nullptr : found->second;
}

void cFontManager::Draw(std::uint32_t id, const char* text, const plat::Rect& rect, std::uint32_t colour,
                        std::uint32_t format) {
  plat::IFontSystem* fonts = Fonts();
  plat::IGraphicsDevice* device = m_Renderer ? m_Renderer->GetDevice() : plat::Get().graphics;
  if (!fonts || !device || !text) return;
  fonts->Draw(device, GetFont(id), text, rect, format, colour);
}

void cFontManager::DrawText(std::uint32_t id, const char* text, std::int32_t x, std::int32_t y, std::uint32_t colour) {
  // The rectangle has no size and only gives the corner; the no-clip flag lets the text run beyond
  // it.
  Draw(id, text, plat::Rect{x, y, 0, 0}, colour, kDrawTextFormat);
}

void cFontManager::DrawTextInRect(std::uint32_t id, const char* text, const plat::Rect* rect, std::uint32_t colour,
                                  std::uint32_t format) {
  if (!rect) return;
  Draw(id, text, *rect, colour, format | plat::kTextWordBreak);
}

void cFontManager::DrawTextInRectShadow(std::uint32_t id, const char* text, const plat::Rect* rect,
                                        std::uint32_t colour, std::uint32_t shadow, std::uint32_t format) {
  if (!rect) return;
  // Both edges move by the same amount, so the size and the line breaks stay the same: a left edge
  // of 10 becomes 14.
  const plat::Rect moved{rect->left + kShadowOffset, rect->top + kShadowOffset, rect->right + kShadowOffset,
                         rect->bottom + kShadowOffset};
  // The shadow goes first because later text covers earlier text.
  Draw(id, text, moved, shadow, format | plat::kTextWordBreak);
  Draw(id, text, *rect, colour, format | plat::kTextWordBreak);
}

void cFontManager::Layout(std::uint32_t id, const char* text, const plat::Rect& rect, std::uint32_t format,
                          std::vector<plat::TextLine>& lines) {
  // Cleared first, so without a font system the caller gets no lines rather than old ones.
  lines.clear();
  plat::IFontSystem* fonts = Fonts();
  if (fonts) fonts->Layout(GetFont(id), text, rect, format | plat::kTextWordBreak, lines);
}

void cFontManager::UnloadAll() {
  for (auto it = m_Fonts.begin(); it != m_Fonts.end();) {
    // The map is ordered by id, so the first entry is font 0.
    if (it == m_Fonts.begin()) {
      ++it;
      continue;
    }
    delete it->second;
    it = m_Fonts.erase(it);
  }
  plat::IFontSystem* fonts = Fonts();
  // Files are unregistered only after the fonts made from them are deleted. A file loaded twice is
  // listed twice and so unregistered twice, matching its registrations.
  for (const std::string& path : m_FontFiles) {
    if (fonts) fonts->UnregisterFile(path);
  }
  m_FontFiles.clear();
}
