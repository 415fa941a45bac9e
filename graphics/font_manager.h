#pragma once
// Fonts by id and the text operations of the screens and the HUD. The game's TrueType files in
// "assets\fonts\" are registered for as long as their fonts live; font 0 (15-pixel "Arial") exists from
// the start and draws for every id that is not loaded. Text is drawn in screen pixels, over what the frame
// already holds, in call order.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/font_system.h"
#include "platform/types.h"

class cRenderer;

class cFontManager {
 public:
  // The format flags the screens pass to the rectangle operations.
  static constexpr std::uint32_t kLeft = plat::kTextLeft;
  static constexpr std::uint32_t kCenter = plat::kTextCenter;
  static constexpr std::uint32_t kRight = plat::kTextRight;
  static constexpr std::uint32_t kVCenter = plat::kTextVCenter;
  static constexpr std::uint32_t kBottom = plat::kTextBottom;
  // How far the shadow of the shadowed form is moved, right and down.
  static constexpr std::int32_t kShadowOffset = 4;

  explicit cFontManager(cRenderer* renderer);
  ~cFontManager();
  cFontManager(const cFontManager&) = delete;
  cFontManager& operator=(const cFontManager&) = delete;

  // A game file ("Gadzoox.ttf", registered first; the face is the name less its last four characters)
  // or, with systemFont, a face of the system. Every call makes a new font under a new id (the number
  // of fonts so far); 0 when the font cannot be made.
  std::uint32_t LoadFont(const std::string& name, bool systemFont, std::int32_t height, std::uint8_t bold,
                         std::uint8_t italic);

  // The text with its top-left corner at (x, y), unclipped.
  void DrawText(std::uint32_t id, const char* text, std::int32_t x, std::int32_t y, std::uint32_t colour);
  // The text in the rectangle, wrapped at blanks and clipped to it.
  void DrawTextInRect(std::uint32_t id, const char* text, const plat::Rect* rect, std::uint32_t colour,
                      std::uint32_t format);
  // The text in the shadow colour in the rectangle moved 4 pixels right and down, then in the colour.
  void DrawTextInRectShadow(std::uint32_t id, const char* text, const plat::Rect* rect, std::uint32_t colour,
                            std::uint32_t shadow, std::uint32_t format);
  // The lines as DrawTextInRect places them (positions in screen pixels).
  void Layout(std::uint32_t id, const char* text, const plat::Rect& rect, std::uint32_t format,
              std::vector<plat::TextLine>& lines);

  // Every font but font 0 goes, and every registered file is unregistered, in the order registered.
  void UnloadAll();

  std::size_t GetFontCount() const { return m_Fonts.size(); }
  bool HasFont(std::uint32_t id) const { return m_Fonts.count(id) != 0; }
  // The font an id draws with (font 0's for an id not loaded); null when not even font 0 could be made.
  plat::IFont* GetFont(std::uint32_t id) const;
  const std::vector<std::string>& GetFontFiles() const { return m_FontFiles; }
  const std::string& GetFolder() const { return m_Folder; }

 private:
  void Draw(std::uint32_t id, const char* text, const plat::Rect& rect, std::uint32_t colour, std::uint32_t format);

  cRenderer* m_Renderer;
  std::string m_Folder;
  std::map<std::uint32_t, plat::IFont*> m_Fonts;
  std::vector<std::string> m_FontFiles;
};
