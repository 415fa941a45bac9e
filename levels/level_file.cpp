/*
 * Turns a level's XML, from a path or from a string, into a cLevelFile. Both ways end in
 * ReadLevelDocument, which clears the result, checks that the required items are there, then the
 * size, and then reads tiles and objects. A missing item or a bad size fails the whole read, while
 * an unreadable object is dropped and the rest go on. The result counts only on kOk, since a
 * failed read can leave some settings filled in.
 */
#include "levels/level_file.h"

#include "levels/tile_text.h"
#include "platform/crt.h"
#include "platform/xml.h"

namespace {

struct NamedKind {
  const char* name;
  std::int32_t kind;
};

// Names match exactly, case included. PowerupHint and HighJumpHint share kind 4.
const NamedKind kHints[] = {
    {"BlankHint", 0},    {"MovementHint", 1}, {"JumpHint", 2}, {"DrawHint", 3}, {"PowerupHint", 4},
    {"HighJumpHint", 4}, {"DHint", 6},        {"DLHint", 11},  {"DRHint", 12},  {"LHint", 7},
    {"RHint", 8},        {"UHint", 5},        {"ULHint", 9},   {"URHint", 10},
};

const NamedKind kEnemies[] = {
    {"BlackPen", 0}, {"RedPen", 1}, {"Chalk", 8}, {"PaperPlane", 9}, {"TapeSpider", 7},
};

const NamedKind* Find(const NamedKind* table, std::size_t count, const std::string& name) {
  for (std::size_t i = 0; i < count; ++i) {
    if (name == table[i].name) return &table[i];
  }
  return nullptr;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Leading blanks, an optional sign and decimal digits, read up to the first other character; text without
// digits reads as 0. False when the magnitude exceeds the limit.
bool ParseBoundedDecimal(const std::string& text, std::int64_t limit, std::int64_t& out) {
  std::size_t p = 0;
  while (p < text.size() && IsBlank(text[p])) ++p;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  std::int64_t value = 0;
  for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p) {
    value = value * 10 + (text[p] - '0');
    // Checking after each digit prevents overflow however long the text is: value is at most the
    // limit before a step, so at most ten times that plus 9 after it. On false, out is left as it
    // was.
    if (value > limit) return false;
  }
  out = negative ? -value : value;
  return true;
}

}  // namespace

// out is left unchanged when nothing is selected; a node that exists gives true even if its text
// is empty.
bool GetNodeText(const plat::XmlNode& from, const char* xpath, std::string& out) {
  const plat::XmlNode node = from.SelectSingleNode(xpath);
  if (!node) return false;
  out = node.Text();
  return true;
}

bool GetNodeText(const plat::XmlDocument& doc, const char* xpath, std::string& out) {
  const plat::XmlNode node = doc.SelectSingleNode(xpath);
  if (!node) return false;
  out = node.Text();
  return true;
}

// Unlike GetNodeText, this empties out first. A selected node without children still gives true,
// so a level may list no objects.
bool GetChildNodes(const plat::XmlDocument& doc, const char* xpath, std::vector<plat::XmlNode>& out) {
  out.clear();
  const plat::XmlNode node = doc.SelectSingleNode(xpath);
  if (!node) return false;
  out = node.ChildElements();
  return true;
}

// "500px" gives 500 and "20.5" gives 20, while "0", "-5" and "501" are refused.
bool ParseLevelSize(const std::string& text, std::int32_t& out) {
  std::size_t p = 0;
  while (p < text.size() && IsBlank(text[p])) ++p;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
  if (p >= text.size() || text[p] < '0' || text[p] > '9') return false;  // no digits
  std::int64_t value = 0;
  if (!ParseBoundedDecimal(text, 2147483648LL, value) || value < 1 || value > kMaxLevelCells) return false;
  out = static_cast<std::int32_t>(value);
  return true;
}

// " -32px" gives -32, "abc" gives 0 and "1000001" is refused.
bool ParsePosition(const std::string& text, std::int32_t& out) {
  std::int64_t value = 0;
  if (!ParseBoundedDecimal(text, kMaxPosition, value)) return false;
  out = static_cast<std::int32_t>(value);
  return true;
}

bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Without separators or a colon the name cannot point to another folder or drive; dots inside a
  // longer name, as in a..b.png, are allowed.
  return name.find_first_of("\\/:") == std::string::npos;
}

// x and y are attributes, the other fields child elements. On false, out may already hold the name
// and position, so the caller has to drop it.
bool ReadMapObject(const plat::XmlNode& element, cMapObjectDesc& out) {
  out = cMapObjectDesc();
  out.name = element.Name();
  std::string x, y;
  if (!GetNodeText(element, "@x", x) || !GetNodeText(element, "@y", y)) return false;
  if (!ParsePosition(x, out.x) || !ParsePosition(y, out.y)) return false;

  const std::string& name = out.name;
  std::string field;
  if (name == "Player" || name == "Zuzud") {
    out.kind = name == "Player" ? eMapObjectKind::kPlayer : eMapObjectKind::kZuzud;
    return true;
  }
  if (name == "Zave" || name == "Powerup") {
    if (!GetNodeText(element, "Color", field)) return false;
    out.kind = name == "Zave" ? eMapObjectKind::kZave : eMapObjectKind::kPowerUp;
    out.colour = plat::ParseColourHex(field.c_str());
    return true;
  }
  if (name == "Conveyor") {
    std::string direction;
    if (!GetNodeText(element, "Length", field) || !GetNodeText(element, "Direction", direction)) return false;
    out.kind = eMapObjectKind::kConveyor;
    out.length = plat::ParseDecimal(field.c_str());
    // Only the exact text Left gives 0; "left" or an empty text gives 1.
    out.direction = direction == "Left" ? 0 : 1;
    return true;
  }
  if (const NamedKind* hint = Find(kHints, sizeof kHints / sizeof kHints[0], name)) {
    if (!GetNodeText(element, "HoverText", field)) return false;
    out.kind = eMapObjectKind::kHint;
    out.hintKind = hint->kind;
    out.hoverText = field;
    return true;
  }
  if (const NamedKind* enemy = Find(kEnemies, sizeof kEnemies / sizeof kEnemies[0], name)) {
    out.kind = eMapObjectKind::kEnemy;
    out.enemyKind = enemy->kind;
    return true;
  }
  return false;
}

eLevelFileResult ReadLevelDocument(const plat::XmlDocument& doc, cLevelFile& out) {
  out = cLevelFile();
  if (!doc.Root()) return eLevelFileResult::kNotLoaded;

  std::string width, height, foreground, background;
  // These searches cover the whole document and take the first match. The background attribute
  // names the picture, while the Background element holds tile numbers; only the case and the @
  // tell them apart.
  if (!GetNodeText(doc, "//@tileset", out.tileset) || !GetNodeText(doc, "//@background", out.background) ||
      !GetNodeText(doc, "//@music", out.music) || !GetNodeText(doc, "//@width", width) ||
      !GetNodeText(doc, "//@height", height) || !GetNodeText(doc, "//Foreground", foreground) ||
      !GetNodeText(doc, "//Background", background)) {
    return eLevelFileResult::kMissingItem;
  }
  std::vector<plat::XmlNode> things;
  if (!GetChildNodes(doc, "//MapThings", things)) return eLevelFileResult::kMissingItem;
  if (!ParseLevelSize(width, out.width) || !ParseLevelSize(height, out.height)) {
    // The width may already be set when the height fails, so both go back to 0.
    out.width = out.height = 0;
    return eLevelFileResult::kBadSize;
  }

  // At most 250000 cells. Both layers are read with the same count, as the level builder indexes
  // each with y * width + x.
  const std::size_t cells = static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height);
  ReadTileLayer(foreground, cells, out.foreground);
  ReadTileLayer(background, cells, out.backgroundLayer);

  std::size_t made = 0;
  for (const plat::XmlNode& element : things) {
    cMapObjectDesc object;
    if (!ReadMapObject(element, object)) continue;
    const bool placesPlayer = object.kind == eMapObjectKind::kPlayer || object.kind == eMapObjectKind::kZuzud;
    // The order of this test matters: for a player the left side is false, so made does not move.
    // Other objects pass while made is 0 to 9999 before the increment, and a player listed later
    // is still kept.
    if (!placesPlayer && made++ >= kMaxMapObjects) continue;
    out.objects.push_back(std::move(object));
  }
  return eLevelFileResult::kOk;
}

eLevelFileResult ReadLevelFile(const std::string& hostPath, cLevelFile& out) {
  plat::XmlDocument doc;
  if (!doc.Load(hostPath)) {
    // ReadLevelDocument is not reached here, so the old contents of out have to be cleared
    // separately.
    out = cLevelFile();
    return eLevelFileResult::kNotLoaded;
  }
  return ReadLevelDocument(doc, out);
}

eLevelFileResult ReadLevelText(const std::string& xml, cLevelFile& out) {
  plat::XmlDocument doc;
  if (!doc.LoadString(xml)) {
    out = cLevelFile();
    return eLevelFileResult::kNotLoaded;
  }
  return ReadLevelDocument(doc, out);
}
