/*
 * Turns the text of a level source into a Source and then checks it as a whole. ReadSource opens
 * the file for a Reader, which picks a handler by the first word of a line or, inside a grid
 * block, stores the line raw as a row. The first error ends the reading and leaves the Source
 * partly filled. The map is checked against the legend only after the last line, so legends may
 * stand below it, and KindAt relies on that check because its lookup throws for a character
 * without a legend.
 */
#include "levelsrc/level_source.h"

#include <fstream>
#include <sstream>

namespace levelsrc {

namespace {

// Offsets are in pixels from the cell's top left corner: a Player in cell (2, 5) stands at x = 64
// - 16 = 48, y = 160 - 64 = 96. Conveyor has no entry, so an object line cannot name one.
constexpr ObjectKind kObjectKinds[] = {
    {"Player", -16, -64, false}, {"Zuzud", -16, -64, false},    {"BlackPen", -16, -64, false},
    {"RedPen", -16, -64, false}, {"Zave", 4, -36, true},        {"Powerup", 16, 16, true},
    {"Chalk", 16, 16, false},    {"PaperPlane", 16, 16, false}, {"TapeSpider", 16, 0, false},
};

struct CellWord {
  const char* word;
  Cell cell;
};
constexpr CellWord kCellWords[] = {{"solid", Cell::kSolid}, {"block", Cell::kBlock},   {"ledge", Cell::kLedge},
                                   {"open", Cell::kOpen},   {"nodraw", Cell::kNoDraw}, {"tile", Cell::kTile}};

// The lines that name one of the level's files.
struct FileLine {
  const char* key;
  std::string Source::*field;
};
const FileLine kFileLines[] = {{"file", &Source::file},
                               {"tileset", &Source::tileset},
                               {"background", &Source::background},
                               {"music", &Source::music}};

// Takes what is left of the line without its leading spaces; trailing ones stay, and nothing left
// gives an empty string.
std::string Rest(std::istringstream& words) {
  std::string rest;
  std::getline(words, rest);
  const std::size_t start = rest.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : rest.substr(start);
}

bool Fail(std::string& error, const std::string& where, const std::string& why) {
  error = where + ": " + why;
  return false;
}

// Reads the colour or text an object of kind `name` carries after its position.
void ReadObjectTail(const std::string& name, std::istringstream& words, std::string& colour, std::string& text) {
  const ObjectKind* kind = FindObjectKind(name);
  if (kind && kind->coloured) words >> colour;
  if (IsHint(name)) text = Rest(words);
}

class Reader {
 public:
  Reader(const std::string& path, Source& s, std::string& error) : m_Path(path), m_S(s), m_Error(error) {}

  bool Read(std::istream& in) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      m_Where = m_Path + ":" + std::to_string(++number);
      // Where the stream keeps the carriage return of a CRLF line end, "end" would not match
      // without this.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!ReadLine(line)) return false;
    }
    if (m_Grid) return Fail(m_Error, m_Path, "grid without end");
    return Check();
  }

 private:
  bool ReadLine(const std::string& line) {
    // Tested before comments and blank lines, so a row may start with '#'; an empty line here is a
    // row too.
    if (m_Grid) {
      if (line == "end") {
        m_Grid = nullptr;
      } else {
        m_Grid->push_back(line);
      }
      return true;
    }
    if (line.empty() || line[0] == '#') return true;
    std::istringstream words(line);
    std::string key;
    words >> key;
    for (const FileLine& f : kFileLines) {
      if (key == f.key) {
        words >> m_S.*f.field;
        return true;
      }
    }
    if (key == "map" || key == "fore") {
      m_Grid = key == "map" ? &m_S.map : &m_S.fore;
      return true;
    }
    // Gets the whole line because the stream would skip a space used as the legend character.
    if (key == "legend") return ReadLegend(line);
    if (key == "object") return ReadObject(words);
    return Fail(m_Error, m_Where, "unknown line " + key);
  }

  bool ReadLegend(const std::string& line) {
    // The legend character is the one after "legend ", so '#' and ' ' work too.
    if (line.size() < 9 || line[7] == '\0') return Fail(m_Error, m_Where, "legend needs a character");
    // In "legend # solid" the character is at index 7 and the kind is read from index 8 on.
    std::istringstream more(line.substr(8));
    std::string what;
    more >> what;
    Legend l;
    if (!CellOfWord(what, l.cell)) {
      if (!IsKnownObject(what)) return Fail(m_Error, m_Where, "unknown legend kind " + what);
      l.cell = Cell::kObject;
      l.name = what;
      ReadObjectTail(what, more, l.colour, l.text);
    } else if (l.cell == Cell::kTile) {
      more >> l.tile;
      if (l.tile < 0 || l.tile > 257) return Fail(m_Error, m_Where, "tile number out of 0..257");
    }
    // A later legend for the same character replaces the earlier one for the whole map, rows above
    // it included.
    m_S.legend[line[7]] = l;
    return true;
  }

  static bool CellOfWord(const std::string& word, Cell& cell) {
    for (const CellWord& w : kCellWords) {
      if (word == w.word) {
        cell = w.cell;
        return true;
      }
    }
    return false;
  }

  bool ReadObject(std::istringstream& words) {
    Object o;
    words >> o.name;
    if (o.name == "exit") {
      o.exit = true;
      words >> o.name;
    }
    if (!IsKnownObject(o.name)) return Fail(m_Error, m_Where, "unknown object " + o.name);
    // These pixels are kept as given, with no offset from kObjectKinds added.
    if (!(words >> o.x >> o.y)) return Fail(m_Error, m_Where, "object needs x and y");
    ReadObjectTail(o.name, words, o.colour, o.text);
    m_S.explicitObjects.push_back(o);
    return true;
  }

  // The whole source: its four names, a rectangular map whose every character has a legend, a fore grid
  // of the same size.
  bool Check() const {
    if (m_S.file.empty() || m_S.tileset.empty() || m_S.background.empty() || m_S.music.empty())
      return Fail(m_Error, m_Path, "file, tileset, background and music are all needed");
    if (m_S.map.empty()) return Fail(m_Error, m_Path, "no map");
    for (const std::string& row : m_S.map) {
      if (row.size() != m_S.map[0].size()) return Fail(m_Error, m_Path, "map rows differ in length");
      for (char c : row) {
        // Conveyor characters need no legend, since KindAt answers for them before its lookup.
        if (c != '<' && c != '>' && !m_S.legend.count(c))
          return Fail(m_Error, m_Path, std::string("no legend for '") + c + "'");
      }
    }
    if (!m_S.fore.empty()) {
      if (m_S.fore.size() != m_S.map.size()) return Fail(m_Error, m_Path, "fore grid differs in size");
      for (const std::string& row : m_S.fore) {
        if (row.size() != m_S.map[0].size()) return Fail(m_Error, m_Path, "fore grid differs in size");
      }
    }
    if (m_S.map[0].size() > 500 || m_S.map.size() > 500) return Fail(m_Error, m_Path, "map bigger than 500 x 500");
    return true;
  }

  const std::string& m_Path;
  Source& m_S;
  std::string& m_Error;
  std::string m_Where;
  // Points at the map or fore rows of m_S while a block is open, null otherwise.
  std::vector<std::string>* m_Grid = nullptr;
};

}  // namespace

const ObjectKind* FindObjectKind(const std::string& name) {
  for (const ObjectKind& k : kObjectKinds) {
    if (name == k.name) return &k;
  }
  return nullptr;
}

// The name must have something before the ending: "JumpHint" is a hint, "Hint" alone is not.
bool IsHint(const std::string& n) { return n.size() > 4 && n.compare(n.size() - 4, 4, "Hint") == 0; }

bool IsKnownObject(const std::string& name) { return FindObjectKind(name) || IsHint(name); }

Cell Source::KindAt(int column, int row) const {
  if (row < 0 || row >= Height() || column < 0 || column >= Width()) return Cell::kOpen;
  const char c = map[row][column];
  if (c == '<' || c == '>') return Cell::kConveyor;
  return legend.at(c).cell;
}

// Rows and objects are appended to what `source` already holds, so pass a fresh one.
bool ReadSource(const std::string& path, Source& source, std::string& error) {
  std::ifstream in(path);
  if (!in) return Fail(error, path, "cannot read");
  return Reader(path, source, error).Read(in);
}

}  // namespace levelsrc
