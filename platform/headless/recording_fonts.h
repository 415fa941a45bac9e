#pragma once
// A font system that hands every call on to the real one, so the frames are drawn as usual, and, while
// recording is on, keeps a log of the text drawn: each draw with its text, rectangle, format, colour and
// font. A shadowed text is two draws, the shadow's first.
#include <string>
#include <vector>

#include "platform/font_system.h"

namespace plat {

class RecordingFonts : public IFontSystem {
 public:
  struct TextCall {
    std::string text;
    Rect rect;
    std::uint32_t format = 0;
    Argb colour = 0;
    const IFont* font = nullptr;
  };

  explicit RecordingFonts(IFontSystem* inner) : inner_(inner) {}

  void RegisterFile(const std::string& gamePath) override { inner_->RegisterFile(gamePath); }
  void UnregisterFile(const std::string& gamePath) override { inner_->UnregisterFile(gamePath); }
  IFont* CreateFont(const std::string& face, int height, int weight, bool italic) override {
    return inner_->CreateFont(face, height, weight, italic);
  }
  void Layout(IFont* font, const char* text, const Rect& rect, std::uint32_t format,
              std::vector<TextLine>& lines) override {
    inner_->Layout(font, text, rect, format, lines);
  }
  void Draw(IGraphicsDevice* device, IFont* font, const char* text, const Rect& rect, std::uint32_t format,
            Argb colour) override {
    if (recording && text) calls.push_back(TextCall{text, rect, format, colour, font});
    const bool chosen = recording && text && static_cast<long>(calls.size()) - 1 == drawOnly;
    if (drawOnly == kDrawAll || chosen) inner_->Draw(device, font, text, rect, format, colour);
  }

  // Off at first: long runs draw text every frame and nothing reads it.
  bool recording = false;
  std::vector<TextCall> calls;
  // Which draws reach the real font system: all of them, none, or only the one logged at this index.
  static constexpr long kDrawAll = -1;
  static constexpr long kDrawNone = -2;
  long drawOnly = kDrawAll;

 private:
  IFontSystem* inner_;
};

}  // namespace plat
