#pragma once
// A level file read into memory: the settings, both tile layers and the map objects it lists. Reading
// checks everything the level builder relies on, so a damaged or hand-edited file is refused as a whole
// (or loses single objects) instead of reaching the tile map half-made.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {
class XmlDocument;
class XmlNode;
}  // namespace plat

// What a map-object element makes.
enum class eMapObjectKind : std::uint8_t { kPlayer, kZuzud, kZave, kPowerUp, kConveyor, kHint, kEnemy };

struct cMapObjectDesc {
  eMapObjectKind kind = eMapObjectKind::kPlayer;
  std::string name;  // the element's name
  std::int32_t x = 0, y = 0;
  std::uint32_t colour = 0;    // Zave, Powerup
  std::int32_t length = 0;     // Conveyor, in cells
  std::int32_t direction = 1;  // Conveyor: 0 pushes left ("Left"), 1 pushes right
  std::int32_t hintKind = 0;   // hints
  std::int32_t enemyKind = 0;  // enemies
  std::string hoverText;       // hints
};

struct cLevelFile {
  std::string tileset, background, music;
  std::int32_t width = 0, height = 0;  // cells, 1 .. 500 once read
  // width x height tile numbers each, row after row from the top, each row from the left.
  std::vector<std::int32_t> foreground, backgroundLayer;
  // In document order; elements with an unknown name or without the fields their kind needs are left out,
  // and so are the objects past kMaxMapObjects.
  std::vector<cMapObjectDesc> objects;
};

enum class eLevelFileResult {
  kOk,
  kNotLoaded,    // missing, unreadable or not well-formed
  kMissingItem,  // one of the eight settings, layers and the object list is absent
  kBadSize,      // width or height is not a number in 1 .. 500
};

constexpr std::int32_t kMaxLevelCells = 500;
// The largest distance of a map object from the level's origin, in pixels: far beyond the largest level
// (16000 pixels), and far enough from the 32-bit limits that nothing computed from a position overflows.
constexpr std::int32_t kMaxPosition = 1000000;
// The most objects (Bebos, power-ups, conveyors, hints and enemies) a level makes: many times the largest
// level's few dozen. Objects after the last one kept are skipped as unknown elements are; placing the
// players is not counted.
constexpr std::size_t kMaxMapObjects = 10000;

eLevelFileResult ReadLevelDocument(const plat::XmlDocument& doc, cLevelFile& out);
eLevelFileResult ReadLevelFile(const std::string& hostPath, cLevelFile& out);
eLevelFileResult ReadLevelText(const std::string& xml, cLevelFile& out);

// The text of the first node the expression selects from the document or the element; false when it
// selects none (the caller decides what a missing item means).
bool GetNodeText(const plat::XmlDocument& doc, const char* xpath, std::string& out);
bool GetNodeText(const plat::XmlNode& from, const char* xpath, std::string& out);
// The element children of the first node the expression selects, in document order; comments, processing
// instructions and text between them are not listed. False when the expression selects nothing.
bool GetChildNodes(const plat::XmlDocument& doc, const char* xpath, std::vector<plat::XmlNode>& out);

// One map-object element; false when the element makes nothing (unknown name, x or y missing or beyond
// kMaxPosition either way, or a needed field missing).
bool ReadMapObject(const plat::XmlNode& element, cMapObjectDesc& out);

// A level size: blanks, an optional sign and digits, read up to the first other character, within
// 1 .. 500. False for text without digits, a number outside 32 bits or outside the range.
bool ParseLevelSize(const std::string& text, std::int32_t& out);

// A map object's x or y: read as a size is, text without digits giving 0; false when the magnitude
// exceeds kMaxPosition.
bool ParsePosition(const std::string& text, std::int32_t& out);

// A plain file name for an asset folder: not empty, not "." or "..", no "\", "/" or ":".
bool IsPlainFileName(const std::string& name);
