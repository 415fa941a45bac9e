#pragma once
// The font system over SDL2_ttf: registered files by face, cell-height fitting, synthetic bold, no
// kerning, and lines rendered once per font and drawn through the graphics device.
#include <map>
#include <string>
#include <vector>

#include "platform/font_system.h"

namespace plat::fonts {

class TtfFontSystem : public IFontSystem {
 public:
  explicit TtfFontSystem(FileSystem* files);
  ~TtfFontSystem() override;
  TtfFontSystem(const TtfFontSystem&) = delete;
  TtfFontSystem& operator=(const TtfFontSystem&) = delete;

  void RegisterFile(const std::string& gamePath) override;
  void UnregisterFile(const std::string& gamePath) override;
  IFont* CreateFont(const std::string& face, int height, int weight, bool italic) override;
  void Layout(IFont* font, const char* text, const Rect& rect, std::uint32_t format,
              std::vector<TextLine>& lines) override;
  void Draw(IGraphicsDevice* device, IFont* font, const char* text, const Rect& rect, std::uint32_t format,
            Argb colour) override;

  // The face a font file registers: the file name (without folders) less its last four characters,
  // at most 31 characters; empty for names shorter than four characters.
  static std::string FaceOfFile(const std::string& gamePath);
  // The system sans-serif file the fallback uses (empty when none is installed).
  static const std::string& SystemSansFile();
  // How many registrations the face has (tests).
  int RegistrationCount(const std::string& face) const;

 private:
  FileSystem* files_;
  bool ready_ = false;
  std::map<std::string, std::vector<std::string>> faces_;  // lower-cased face -> host paths, in order
};

}  // namespace plat::fonts
