/*
 * Maps lower-cased face names to font files and turns face requests into fonts, falling back to a
 * system sans-serif file when no registered one opens. Files must be registered before CreateFont,
 * which looks the face up at that moment. Layout and Draw both take their lines from the font's
 * kept breaks, so the same text, width and wrap flag break alike in both.
 */
#include "platform/fonts/ttf_font_system.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/crt.h"
#include "platform/file_system.h"
#include "platform/fonts/text_layout.h"
#include "platform/fonts/ttf_font.h"
#include "platform/graphics_device.h"

namespace plat {

IFontSystem* CreateFontSystem(FileSystem* files) { return new fonts::TtfFontSystem(files); }

namespace fonts {

namespace {

constexpr std::size_t kMaxFaceLength = 31;

// Faces that differ only in case or past the 31st character share one entry.
std::string FaceKey(const std::string& face) { return LowerAscii(face.substr(0, kMaxFaceLength)); }

}  // namespace

TtfFontSystem::TtfFontSystem(FileSystem* files) : files_(files) { ready_ = TTF_Init() == 0; }

// Quits SDL_ttf only if its start succeeded, so the two calls stay paired. SDL_ttf wants its fonts
// closed before it quits, so fonts should go before this object.
TtfFontSystem::~TtfFontSystem() {
  if (ready_) TTF_Quit();
}

std::string TtfFontSystem::FaceOfFile(const std::string& gamePath) {
  // Either slash ends a folder: "ui\fonts/Arial.ttf" leaves the nine characters "Arial.ttf", whose
  // first five are the face. A name of exactly four characters gives an empty face, which
  // registration ignores.
  const std::size_t slash = gamePath.find_last_of("\\/");
  const std::string name = slash == std::string::npos ? gamePath : gamePath.substr(slash + 1);
  if (name.size() < 4) return std::string();
  return name.substr(0, std::min(name.size() - 4, kMaxFaceLength));
}

const std::string& TtfFontSystem::SystemSansFile() {
  // Searched once per process; the result is kept even when empty.
  static const std::string path = [] {
    const char* const candidates[] = {
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    for (const char* candidate : candidates) {
      if (IsRegularFile(candidate)) return std::string(candidate);
    }
    return std::string();
  }();
  return path;
}

void TtfFontSystem::RegisterFile(const std::string& gamePath) {
  const std::string face = FaceOfFile(gamePath);
  if (face.empty() || !files_) return;
  const std::string path = files_->Resolve(gamePath);
  if (!IsRegularFile(path)) return;  // nothing to register, as a failed registration would leave it
  // A file registered twice is listed twice and needs two removals.
  faces_[FaceKey(face)].push_back(path);
}

void TtfFontSystem::UnregisterFile(const std::string& gamePath) {
  const std::string face = FaceOfFile(gamePath);
  if (face.empty() || !files_) return;
  auto entry = faces_.find(FaceKey(face));
  if (entry == faces_.end()) return;
  const std::string path = files_->Resolve(gamePath);
  auto& paths = entry->second;
  auto found = std::find(paths.begin(), paths.end(), path);
  if (found != paths.end()) paths.erase(found);
  // No entry stays with an empty list, since CreateFont takes front() without checking.
  if (paths.empty()) faces_.erase(entry);
}

int TtfFontSystem::RegistrationCount(const std::string& face) const {
  auto entry = faces_.find(FaceKey(face));
  return entry == faces_.end() ? 0 : static_cast<int>(entry->second.size());
}

IFont* TtfFontSystem::CreateFont(const std::string& face, int height, int weight, bool italic) {
  if (!ready_) return nullptr;
  auto entry = faces_.find(FaceKey(face));
  if (entry != faces_.end()) {
    // Only the earliest path still listed is tried; if it does not open, later ones are passed
    // over for the system file.
    if (TtfFont* font = TtfFont::Open(entry->second.front(), height, weight, italic)) return font;
  }
  // Like the system's font mapper: an unknown face still gives a font, of another face.
  return TtfFont::Open(SystemSansFile(), height, weight, italic);
}

void TtfFontSystem::Layout(IFont* font, const char* text, const Rect& rect, std::uint32_t format,
                           std::vector<TextLine>& lines) {
  lines.clear();
  auto* ttf = dynamic_cast<TtfFont*>(font);
  if (!ttf || !text) return;
  lines = ttf->Break(text, (format & kTextWordBreak) != 0, rect.right - rect.left);
  PlaceLines(rect, format, ttf->CellHeight(), lines);
}

void TtfFontSystem::Draw(IGraphicsDevice* device, IFont* font, const char* text, const Rect& rect, std::uint32_t format,
                         Argb colour) {
  auto* ttf = dynamic_cast<TtfFont*>(font);
  if (!device || !ttf || !text || !*text || (colour >> 24) == 0) return;
  Rect clip = rect;
  // Only the clipping widens; breaking and alignment still use rect.
  if (format & kTextNoClip) clip = Rect{0, 0, kFrameWidth, kFrameHeight};
  if (clip.right <= clip.left || clip.bottom <= clip.top) return;

  // Placement is done here line by line so that the kept layout is not copied on every call.
  const std::vector<TextLine>& lines = ttf->Break(text, (format & kTextWordBreak) != 0, rect.right - rect.left);
  const int cell = ttf->CellHeight();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    const std::int64_t y = static_cast<std::int64_t>(rect.top) + static_cast<std::int64_t>(i) * cell;
    // Lines run downwards, so the first one at or below the clip ends the loop. At the top, with
    // cell 20 and clip.top 100, a line at y 60 is skipped and one at 61 is kept.
    if (y >= clip.bottom) break;
    // A rendered line can be a row taller than the cell, so only lines well above the clip are skipped.
    if (line.text.empty() || y + 2 * cell <= clip.top) continue;
    const int x = LineX(rect, format, line.width);
    if (x >= clip.right || x + line.width <= clip.left) continue;
    const TtfFont::Rendered* rendered = ttf->Render(line.text);
    if (!rendered) continue;
    // The kept pixels are white, so one rendering serves every colour.
    device->DrawScreenPixels(rendered->pixels.data(), rendered->width, rendered->height, rendered->width,
                             x + rendered->left, static_cast<int>(y) + rendered->top, clip, colour);
  }
}

}  // namespace fonts
}  // namespace plat
