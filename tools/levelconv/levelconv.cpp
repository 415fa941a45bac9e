// plumquill-levelconv: turns a readable level source (.lvl) into the game's level XML.
//
//   plumquill-levelconv SOURCE.lvl OUT.xml
//
// A source is a list of lines; '#' starts a comment only at the start of a line.
//   file NAME              the stored (lower-case) file name, checked against OUT's name
//   tileset / background / music NAME
//   legend C solid         autotiled ground: each cell gets the piece whose edges face its open neighbours
//   legend C block         autotiled like solid, with the block material's interior cells
//   legend C ledge         a jump-through floor (top edge only)
//   legend C tile N        an explicit tile number in the Background layer
//   legend C open / nodraw an empty cell (256, drawing allowed / 257, drawing refused)
//   legend C NAME [COLOR] [text...]   an object standing in an open cell (see Anchor for its position);
//                          '<' and '>' runs are conveyors
//   map ... end            the Background grid, one character per cell; its size is the level's size
//   fore ... end           optional Foreground grid of the same size: '.' nothing, a legend 'tile' char drawn
//   object NAME X Y [COLOR] [text...]   an object at explicit pixel coordinates; "exit" before NAME
//                          marks the power-up that must come first among the power-ups
// Objects are written Player, Zuzud, the exit power-up, then the map's objects row by row, then the
// explicit ones in source order, so Zave numbering never changes between builds.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Cell { kOpen, kNoDraw, kSolid, kBlock, kLedge, kTile, kObject, kConveyor };

struct Legend {
  Cell cell = Cell::kOpen;
  int tile = 256;
  std::string name;    // object element name
  std::string colour;  // Zave / Powerup
  std::string text;    // hint hover text
};

struct Object {
  std::string name, colour, text;
  long x = 0, y = 0;
  int length = 0;
  bool left = false;
  bool exit = false;
};

struct Source {
  std::string file, tileset, background, music;
  std::map<char, Legend> legend;
  std::vector<std::string> map, fore;
  std::vector<Object> explicitObjects;
};

bool Fail(const std::string& where, const std::string& why) {
  std::fprintf(stderr, "plumquill-levelconv: %s: %s\n", where.c_str(), why.c_str());
  return false;
}

std::string Rest(std::istringstream& words) {
  std::string rest;
  std::getline(words, rest);
  const std::size_t start = rest.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : rest.substr(start);
}

bool IsEnemy(const std::string& n) {
  return n == "BlackPen" || n == "RedPen" || n == "Chalk" || n == "PaperPlane" || n == "TapeSpider";
}
bool IsHint(const std::string& n) { return n.size() > 4 && n.compare(n.size() - 4, 4, "Hint") == 0; }
bool IsKnown(const std::string& n) {
  return n == "Player" || n == "Zuzud" || n == "Zave" || n == "Powerup" || IsEnemy(n) || IsHint(n);
}

bool ReadSource(const std::string& path, Source& s) {
  std::ifstream in(path);
  if (!in) return Fail(path, "cannot read");
  std::string line;
  std::vector<std::string>* grid = nullptr;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string where = path + ":" + std::to_string(number);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (grid) {
      if (line == "end") {
        grid = nullptr;
      } else {
        grid->push_back(line);
      }
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "file") {
      words >> s.file;
    } else if (key == "tileset") {
      words >> s.tileset;
    } else if (key == "background") {
      words >> s.background;
    } else if (key == "music") {
      words >> s.music;
    } else if (key == "map") {
      grid = &s.map;
    } else if (key == "fore") {
      grid = &s.fore;
    } else if (key == "legend") {
      // The legend character is the one after "legend ", so '#' and ' ' work too.
      if (line.size() < 9 || line[7] == '\0') return Fail(where, "legend needs a character");
      const char c = line[7];
      std::istringstream more(line.substr(8));
      std::string what;
      more >> what;
      Legend l;
      if (what == "solid") {
        l.cell = Cell::kSolid;
      } else if (what == "block") {
        l.cell = Cell::kBlock;
      } else if (what == "ledge") {
        l.cell = Cell::kLedge;
      } else if (what == "open") {
        l.cell = Cell::kOpen;
      } else if (what == "nodraw") {
        l.cell = Cell::kNoDraw;
      } else if (what == "tile") {
        l.cell = Cell::kTile;
        more >> l.tile;
        if (l.tile < 0 || l.tile > 257) return Fail(where, "tile number out of 0..257");
      } else if (IsKnown(what)) {
        l.cell = Cell::kObject;
        l.name = what;
        if (what == "Zave" || what == "Powerup") more >> l.colour;
        if (IsHint(what)) l.text = Rest(more);
      } else {
        return Fail(where, "unknown legend kind " + what);
      }
      s.legend[c] = l;
    } else if (key == "object") {
      Object o;
      words >> o.name;
      if (o.name == "exit") {
        o.exit = true;
        words >> o.name;
      }
      if (!IsKnown(o.name)) return Fail(where, "unknown object " + o.name);
      if (!(words >> o.x >> o.y)) return Fail(where, "object needs x and y");
      if (o.name == "Zave" || o.name == "Powerup") words >> o.colour;
      if (IsHint(o.name)) o.text = Rest(words);
      s.explicitObjects.push_back(o);
    } else {
      return Fail(where, "unknown line " + key);
    }
  }
  if (grid) return Fail(path, "grid without end");
  if (s.file.empty() || s.tileset.empty() || s.background.empty() || s.music.empty())
    return Fail(path, "file, tileset, background and music are all needed");
  if (s.map.empty()) return Fail(path, "no map");
  for (const std::string& row : s.map) {
    if (row.size() != s.map[0].size()) return Fail(path, "map rows differ in length");
    for (char c : row) {
      if (c != '<' && c != '>' && !s.legend.count(c)) return Fail(path, std::string("no legend for '") + c + "'");
    }
  }
  if (!s.fore.empty()) {
    if (s.fore.size() != s.map.size()) return Fail(path, "fore grid differs in size");
    for (const std::string& row : s.fore) {
      if (row.size() != s.map[0].size()) return Fail(path, "fore grid differs in size");
    }
  }
  if (s.map[0].size() > 500 || s.map.size() > 500) return Fail(path, "map bigger than 500 x 500");
  return true;
}

// A small hash of a cell, so variant cells are spread the same way on every build.
std::uint32_t CellHash(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

class Converter {
 public:
  explicit Converter(const Source& s) : m_S(s), m_W(static_cast<int>(s.map[0].size())), m_H(static_cast<int>(s.map.size())) {}

  Cell KindAt(int x, int y) const {
    const char c = m_S.map[y][x];
    if (c == '<' || c == '>') return Cell::kConveyor;
    return m_S.legend.at(c).cell;
  }
  // Solid for autotiling: ground and block masses; outside the map counts as solid, so the level's
  // border needs no edges facing outwards.
  bool Solid(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_W || y >= m_H) return true;
    const Cell k = KindAt(x, y);
    return k == Cell::kSolid || k == Cell::kBlock;
  }

  int AutoTile(int x, int y, bool block) const {
    const bool t = !Solid(x, y - 1), b = !Solid(x, y + 1), l = !Solid(x - 1, y), r = !Solid(x + 1, y);
    const std::uint32_t h = CellHash(x, y);
    const int mask = (t ? 1 : 0) | (b ? 2 : 0) | (l ? 4 : 0) | (r ? 8 : 0);
    switch (mask) {
      case 0:  // interior: decoration cells, with the tileset's variants now and then
        if (block) return h % 5 == 0 ? (h % 2 ? 220 : 221) : 182;
        return h % 7 == 0 ? 216 + static_cast<int>((h >> 8) % 4) : 100;
      case 1:  // top surface
        return h % 6 == 0 ? 226 : h % 6 == 1 ? 227 : 3;
      case 2: return 18;
      case 4: return block ? 194 : 69;
      case 8: return block ? 195 : 86;
      case 1 | 4: return block ? 192 : 6;
      case 1 | 8: return block ? 193 : 7;
      case 2 | 4: return block ? 208 : 22;
      case 2 | 8: return block ? 209 : 23;
      case 1 | 4 | 8: return 164;
      case 2 | 4 | 8: return 196;
      case 1 | 2 | 4: return 177;
      case 1 | 2 | 8: return 179;
      case 4 | 8: return 180;
      case 1 | 2: return 178;
      default: return 176;  // a single cell
    }
  }

  int BackgroundTile(int x, int y) const {
    const char c = m_S.map[y][x];
    switch (KindAt(x, y)) {
      case Cell::kSolid: return AutoTile(x, y, false);
      case Cell::kBlock: return AutoTile(x, y, true);
      case Cell::kLedge: return 3;
      case Cell::kTile: return m_S.legend.at(c).tile;
      case Cell::kNoDraw:
      case Cell::kConveyor: return 257;
      case Cell::kObject:
      case Cell::kOpen: return 256;
    }
    return 256;
  }

  int ForegroundTile(int x, int y) const {
    if (m_S.fore.empty()) return 256;
    const char c = m_S.fore[y][x];
    auto found = m_S.legend.find(c);
    if (found == m_S.legend.end() || found->second.cell != Cell::kTile) return 256;
    return found->second.tile;
  }

  // Pixel anchors of an object standing in cell (c, r) with its floor in row r + 1.
  static void Anchor(const std::string& n, int c, int r, long& x, long& y) {
    if (n == "Player" || n == "Zuzud" || n == "BlackPen" || n == "RedPen") {
      x = 32L * c - 16;
      y = 32L * r - 64;
    } else if (n == "Zave") {
      x = 32L * c + 4;
      y = 32L * r - 36;
    } else if (n == "Powerup" || n == "Chalk" || n == "PaperPlane") {
      x = 32L * c + 16;
      y = 32L * r + 16;
    } else if (n == "TapeSpider") {
      x = 32L * c + 16;
      y = 32L * r;
    } else {
      x = 32L * c;
      y = 32L * r;
    }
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
        const Legend& l = m_S.legend.at(ch);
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
    for (const Object& o : all) if (o.name == "Player") ordered.push_back(o);
    for (const Object& o : all) if (o.name == "Zuzud") ordered.push_back(o);
    for (const Object& o : all) if (o.exit) ordered.push_back(o);
    for (const Object& o : all) if (o.name != "Player" && o.name != "Zuzud" && !o.exit) ordered.push_back(o);
    return ordered;
  }

  static std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
      if (c == '&') out += "&amp;";
      else if (c == '<') out += "&lt;";
      else if (c == '>') out += "&gt;";
      else if (c == '"') out += "&quot;";
      else out += c;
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
      if (obj.name == "Zave" || obj.name == "Powerup") {
        o << "><Color>" << obj.colour << "</Color></" << obj.name << ">\n";
      } else if (obj.name == "Conveyor") {
        o << "><Length>" << obj.length << "</Length><Direction>" << (obj.left ? "Left" : "Right")
          << "</Direction></Conveyor>\n";
      } else if (IsHint(obj.name)) {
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
  if (!ReadSource(argv[1], source)) return 1;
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
