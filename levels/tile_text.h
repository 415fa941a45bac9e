#pragma once
// The text of a tile layer: entries of optional blanks, a signed decimal number, optional blanks and one
// marker character that is not blank (its value does not matter; the level files use a comma).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class cTileTextReader {
 public:
  explicit cTileTextReader(std::string_view text) : m_Text(text) {}

  // Reads the next entry. False when the text holds no whole entry any more: at its end, before a
  // character that starts no number, or for a number outside 32 bits. A failed read does not move on,
  // so every read after it fails too.
  bool Next(std::int32_t& value);

 private:
  std::string_view m_Text;
  std::size_t m_Pos = 0;
};

// Fills cells[0 .. count-1] from the layer text, in the order of its entries. When the text runs out (or a
// read fails) every remaining cell takes the last number read (0 when none was). Entries beyond count are
// not read. Returns the number of entries read.
std::size_t ReadTileLayer(std::string_view text, std::size_t count, std::vector<std::int32_t>& cells);
