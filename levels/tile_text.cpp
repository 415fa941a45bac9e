/*
 * Reads tile numbers out of a layer's text one entry at a time and spreads them over a cell array
 * of fixed size, so a short or broken text still yields a full layer.
 */
#include "levels/tile_text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool cTileTextReader::Next(std::int32_t& value) {
  const std::size_t size = m_Text.size();
  std::size_t p = m_Pos;
  while (p < size && IsBlank(m_Text[p])) ++p;

  bool negative = false;
  if (p < size && (m_Text[p] == '+' || m_Text[p] == '-')) {
    negative = m_Text[p] == '-';
    ++p;
  }
  if (p >= size || !IsDigit(m_Text[p])) return false;

  // Accumulate in 64 bits and give up as soon as the magnitude leaves the 32-bit range.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t magnitude = 0;
  while (p < size && IsDigit(m_Text[p])) {
    magnitude = magnitude * 10 + (m_Text[p] - '0');
    // Testing after each digit keeps the next multiplication far below 64-bit overflow.
    // "-2147483648," passes, while "2147483648," fails.
    if (magnitude > limit) return false;
    ++p;
  }

  while (p < size && IsBlank(m_Text[p])) ++p;
  if (p >= size) return false;  // the end of the text is not a marker
  ++p;                          // the marker

  // Position and value are stored only here, once the whole entry has been accepted.
  m_Pos = p;
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

// With count 5, the text "4,9,7" gives 4, 9, 9, 9, 9 and returns 2, because the 7 has no marker
// after it.
std::size_t ReadTileLayer(std::string_view text, std::size_t count, std::vector<std::int32_t>& cells) {
  cells.assign(count, 0);
  cTileTextReader reader(text);
  std::int32_t last = 0;
  std::size_t read = 0;
  bool more = true;
  for (std::size_t i = 0; i < count; ++i) {
    if (more) {
      std::int32_t value = 0;
      if (reader.Next(value)) {
        last = value;
        ++read;
      } else {
        more = false;
      }
    }
    cells[i] = last;
  }
  return read;
}
