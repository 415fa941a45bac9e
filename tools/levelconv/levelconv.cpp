// plumquill-levelconv: turns a readable level source (.lvl) into the game's level XML.
//
//   plumquill-levelconv SOURCE.lvl OUT.xml
//
// The source format is described in tools/levelsrc/level_source.h.
// Objects are written Player, Zuzud, the exit power-up, then the map's objects row by row, then the
// explicit ones in source order, so Zave numbering never changes between builds.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "levelsrc/level_source.h"
#include "levelsrc/tiles.h"

namespace {

using levelsrc::Cell;
using levelsrc::Legend;
using levelsrc::Object;
using levelsrc::Source;

bool Fail(const std::string& where, const std::string& why) {
  std::fprintf(stderr, "plumquill-levelconv: %s: %s\n", where.c_str(), why.c_str());
  return false;
}

// A small hash of a cell, so variant cells are spread the same way on every build.
std::uint32_t CellHash(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

// The piece of ground for each set of open sides (top 1, bottom 2, left 4, right 8), in the ground and
// in the block material. Interiors and plain tops have variants (see AutoTile).
struct Piece {
  int ground, block;
};
constexpr Piece kPieces[16] = {
    {tiles::kGroundInterior, tiles::kBlockInterior},  // none open
    {tiles::kTop, tiles::kTop},
    {tiles::kBottom, tiles::kBottom},
    {tiles::kRunMiddle, tiles::kRunMiddle},  // top and bottom
    {tiles::kLeft, tiles::kBlockLeft},
    {tiles::kTopLeft, tiles::kBlockTopLeft},
    {tiles::kBottomLeft, tiles::kBlockBottomLeft},
    {tiles::kRunLeft, tiles::kRunLeft},
    {tiles::kRight, tiles::kBlockRight},
    {tiles::kTopRight, tiles::kBlockTopRight},
    {tiles::kBottomRight, tiles::kBlockBottomRight},
    {tiles::kRunRight, tiles::kRunRight},
    {tiles::kColumnMiddle, tiles::kColumnMiddle},  // left and right
    {tiles::kColumnTop, tiles::kColumnTop},
    {tiles::kColumnBottom, tiles::kColumnBottom},
    {tiles::kSingle, tiles::kSingle},  // a single cell
};

class Converter {
 public:
  explicit Converter(const Source& s) : m_S(s), m_W(s.Width()), m_H(s.Height()) {}

  // Solid for autotiling: ground and block masses; outside the map counts as solid, so the level's
  // border needs no edges facing outwards.
  // Slopes and the ground's inside placed as tiles count too, so a mass beside a hill draws no seam.
  bool Solid(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_W || y >= m_H) return true;
    const Cell k = m_S.KindAt(x, y);
    if (k == Cell::kTile) {
      const int tile = m_S.LegendAt(x, y).tile;
      return tile == tiles::kGroundInterior || tile == tiles::kSlopeUp || tile == tiles::kSlopeDown;
    }
    return k == Cell::kSolid || k == Cell::kBlock;
  }

  int AutoTile(int x, int y, bool block) const {
    const bool t = !Solid(x, y - 1), b = !Solid(x, y + 1), l = !Solid(x - 1, y), r = !Solid(x + 1, y);
    const std::uint32_t h = CellHash(x, y);
    const int mask = (t ? 1 : 0) | (b ? 2 : 0) | (l ? 4 : 0) | (r ? 8 : 0);
    if (mask == 0) {  // interior: decoration cells, with the tileset's variants now and then
      if (block) return h % 5 == 0 ? (h % 2 ? tiles::kBlockWeathered : tiles::kBlockChipped) : tiles::kBlockInterior;
      return h % 7 == 0 ? tiles::kGroundPebbles + static_cast<int>((h >> 8) % 4) : tiles::kGroundInterior;
    }
    if (mask == 1) return h % 6 == 0 ? tiles::kTopFlowers : h % 6 == 1 ? tiles::kTopRoots : tiles::kTop;
    return block ? kPieces[mask].block : kPieces[mask].ground;
  }

  int BackgroundTile(int x, int y) const {
    switch (m_S.KindAt(x, y)) {
      case Cell::kSolid:
        return AutoTile(x, y, false);
      case Cell::kBlock:
        return AutoTile(x, y, true);
      case Cell::kLedge:
        return tiles::kTop;
      case Cell::kTile:
        return m_S.LegendAt(x, y).tile;
      case Cell::kNoDraw:
      case Cell::kConveyor:
        return tiles::kNoDraw;
      case Cell::kObject:
      case Cell::kOpen:
        return tiles::kOpen;
    }
    return tiles::kOpen;
  }

  int ForegroundTile(int x, int y) const {
    if (m_S.fore.empty()) return tiles::kOpen;
    const char c = m_S.fore[y][x];
    auto found = m_S.legend.find(c);
    if (found == m_S.legend.end() || found->second.cell != Cell::kTile) return tiles::kOpen;
    return found->second.tile;
  }

  // Pixel anchors of an object standing in cell (c, r) with its floor in row r + 1.
  static void Anchor(const std::string& n, int c, int r, long& x, long& y) {
    const levelsrc::ObjectKind* kind = levelsrc::FindObjectKind(n);
    x = 32L * c + (kind ? kind->dx : 0);
    y = 32L * r + (kind ? kind->dy : 0);
  }

  std::vector<Object> Objects() const {
    std::vector<Object> fromMap;
    for (int r = 0; r < m_H; ++r) {
      for (int c = 0; c < m_W; ++c) {
        const char ch = m_S.map[r][c];
        if (ch == '<' || ch == '>') {
          if (c > 0 && m_S.map[r][c - 1] == ch) continue;
          int end = c;
          while (end < m_W && m_S.map[r][end] == ch) ++end;
          Object o;
          o.name = "Conveyor";
          o.x = 32L * c;
          o.y = 32L * r;
          o.length = end - c;
          o.left = ch == '<';
          fromMap.push_back(o);
          continue;
        }
        const Legend& l = m_S.LegendAt(c, r);
        if (l.cell != Cell::kObject) continue;
        Object o;
        o.name = l.name;
        o.colour = l.colour;
        o.text = l.text;
        Anchor(l.name, c, r, o.x, o.y);
        fromMap.push_back(o);
      }
    }
    std::vector<Object> all = fromMap;
    all.insert(all.end(), m_S.explicitObjects.begin(), m_S.explicitObjects.end());
    std::vector<Object> ordered;
    for (const Object& o : all)
      if (o.name == "Player") ordered.push_back(o);
    for (const Object& o : all)
      if (o.name == "Zuzud") ordered.push_back(o);
    for (const Object& o : all)
      if (o.exit) ordered.push_back(o);
    for (const Object& o : all)
      if (o.name != "Player" && o.name != "Zuzud" && !o.exit) ordered.push_back(o);
    return ordered;
  }

  static std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
      if (c == '&')
        out += "&amp;";
      else if (c == '<')
        out += "&lt;";
      else if (c == '>')
        out += "&gt;";
      else if (c == '"')
        out += "&quot;";
      else
        out += c;
    }
    return out;
  }

  std::string Xml() const {
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n";
    o << "<Level tileset=\"" << m_S.tileset << "\" background=\"" << m_S.background << "\" music=\"" << m_S.music
      << "\" width=\"" << m_W << "\" height=\"" << m_H << "\">\n";
    o << "  <Foreground>\n";
    for (int y = 0; y < m_H; ++y) {
      for (int x = 0; x < m_W; ++x) o << ForegroundTile(x, y) << ',';
      o << '\n';
    }
    o << "  </Foreground>\n  <Background>\n";
    for (int y = 0; y < m_H; ++y) {
      for (int x = 0; x < m_W; ++x) o << BackgroundTile(x, y) << ',';
      o << '\n';
    }
    o << "  </Background>\n  <MapThings>\n";
    for (const Object& obj : Objects()) {
      o << "    <" << obj.name << " x=\"" << obj.x << "\" y=\"" << obj.y << "\"";
      const levelsrc::ObjectKind* kind = levelsrc::FindObjectKind(obj.name);
      if (kind && kind->coloured) {
        o << "><Color>" << obj.colour << "</Color></" << obj.name << ">\n";
      } else if (obj.name == "Conveyor") {
        o << "><Length>" << obj.length << "</Length><Direction>" << (obj.left ? "Left" : "Right")
          << "</Direction></Conveyor>\n";
      } else if (levelsrc::IsHint(obj.name)) {
        o << "><HoverText>" << Escape(obj.text) << "</HoverText></" << obj.name << ">\n";
      } else {
        o << "/>\n";
      }
    }
    o << "  </MapThings>\n</Level>\n";
    return o.str();
  }

 private:
  const Source& m_S;
  int m_W, m_H;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: plumquill-levelconv SOURCE.lvl OUT.xml\n");
    return 2;
  }
  Source source;
  std::string error;
  if (!levelsrc::ReadSource(argv[1], source, error)) {
    std::fprintf(stderr, "plumquill-levelconv: %s\n", error.c_str());
    return 1;
  }
  const std::string out = argv[2];
  const std::size_t slash = out.find_last_of('/');
  const std::string stored = slash == std::string::npos ? out : out.substr(slash + 1);
  if (stored != source.file) {
    Fail(argv[1], "its file line names " + source.file + ", not " + stored);
    return 1;
  }
  const std::string xml = Converter(source).Xml();
  std::ofstream file(out, std::ios::binary);
  file << xml;
  if (!file) {
    Fail(out, "cannot write");
    return 1;
  }
  return 0;
}
