#include "levels/level_file.h"


#include "levels/tile_text.h"
#include "platform/crt.h"
#include "platform/xml.h"

namespace {

struct NamedKind {
  const char* name;
  std::int32_t kind;
};

const NamedKind kHints[] = {
    {"BlankHint", 0}, {"MovementHint", 1}, {"JumpHint", 2}, {"DrawHint", 3}, {"PowerupHint", 4},
    {"HighJumpHint", 4}, {"DHint", 6}, {"DLHint", 11}, {"DRHint", 12}, {"LHint", 7},
    {"RHint", 8}, {"UHint", 5}, {"ULHint", 9}, {"URHint", 10},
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

// The text of the first node the expression selects; false when it selects none.
bool SelectText(const plat::XmlNode& from, const char* xpath, std::string& out) {
  const plat::XmlNode node = from.SelectSingleNode(xpath);
  if (!node) return false;
  out = node.Text();
  return true;
}

bool SelectText(const plat::XmlDocument& doc, const char* xpath, std::string& out) {
  const plat::XmlNode node = doc.SelectSingleNode(xpath);
  if (!node) return false;
  out = node.Text();
  return true;
}

}  // namespace

bool ParseLevelSize(const std::string& text, std::int32_t& out) {
  std::size_t p = 0;
  while (p < text.size() && IsBlank(text[p])) ++p;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  if (p >= text.size() || text[p] < '0' || text[p] > '9') return false;
  std::int64_t value = 0;
  for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p) {
    value = value * 10 + (text[p] - '0');
    if (value > 2147483648LL) return false;
  }
  if (negative) value = -value;
  if (value < 1 || value > kMaxLevelCells) return false;
  out = static_cast<std::int32_t>(value);
  return true;
}

bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("\\/:") == std::string::npos;
}

bool ReadMapObject(const plat::XmlNode& element, cMapObjectDesc& out) {
  out = cMapObjectDesc();
  out.name = element.Name();
  std::string x, y;
  if (!SelectText(element, "@x", x) || !SelectText(element, "@y", y)) return false;
  out.x = plat::ParseDecimal(x.c_str());
  out.y = plat::ParseDecimal(y.c_str());

  const std::string& name = out.name;
  std::string field;
  if (name == "Player" || name == "Zuzud") {
    out.kind = name == "Player" ? eMapObjectKind::kPlayer : eMapObjectKind::kZuzud;
    return true;
  }
  if (name == "Zave" || name == "Powerup") {
    if (!SelectText(element, "Color", field)) return false;
    out.kind = name == "Zave" ? eMapObjectKind::kZave : eMapObjectKind::kPowerUp;
    out.colour = plat::ParseColourHex(field.c_str());
    return true;
  }
  if (name == "Conveyor") {
    std::string direction;
    if (!SelectText(element, "Length", field) || !SelectText(element, "Direction", direction)) return false;
    out.kind = eMapObjectKind::kConveyor;
    out.length = plat::ParseDecimal(field.c_str());
    out.direction = direction == "Left" ? 0 : 1;
    return true;
  }
  if (const NamedKind* hint = Find(kHints, sizeof kHints / sizeof kHints[0], name)) {
    if (!SelectText(element, "HoverText", field)) return false;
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
  if (!SelectText(doc, "//@tileset", out.tileset) || !SelectText(doc, "//@background", out.background) ||
      !SelectText(doc, "//@music", out.music) || !SelectText(doc, "//@width", width) ||
      !SelectText(doc, "//@height", height) || !SelectText(doc, "//Foreground", foreground) ||
      !SelectText(doc, "//Background", background)) {
    return eLevelFileResult::kMissingItem;
  }
  const plat::XmlNode things = doc.SelectSingleNode("//MapThings");
  if (!things) return eLevelFileResult::kMissingItem;
  if (!ParseLevelSize(width, out.width) || !ParseLevelSize(height, out.height)) {
    out.width = out.height = 0;
    return eLevelFileResult::kBadSize;
  }

  const std::size_t cells = static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height);
  ReadTileLayer(foreground, cells, out.foreground);
  ReadTileLayer(background, cells, out.backgroundLayer);

  // Only element children count: comments, processing instructions and text between them are skipped.
  for (const plat::XmlNode& element : things.ChildElements()) {
    cMapObjectDesc object;
    if (ReadMapObject(element, object)) out.objects.push_back(std::move(object));
  }
  return eLevelFileResult::kOk;
}

eLevelFileResult ReadLevelFile(const std::string& hostPath, cLevelFile& out) {
  plat::XmlDocument doc;
  if (!doc.Load(hostPath)) {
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
