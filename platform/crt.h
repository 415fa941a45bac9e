#pragma once
// C-runtime behaviour the game relies on, made the same on every platform: a 15-bit random
// generator, bounded formatting, range-checked number parsing and ASCII lower-casing; and handing freed
// memory back to the system.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

constexpr int kRandMax = 32767;

// Linear congruential generator yielding 0..32767; the initial seed is 1.
int Rand();
void Srand(std::uint32_t seed);

// Formats into buffer[size]; the result is cut to fit and always terminated (size >= 1).
// Returns the number of characters written, without the terminator.
int FormatInto(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Leading blanks, an optional sign, decimal digits; stops at the first other character; no digits gives 0.
// Values beyond 32 bits are clamped.
std::int32_t ParseDecimal(const char* text);

// The text read as an unsigned number after "0x" is put in front of it (so "FF00FF00" is hex and
// "0x10" reads 0), clamped to 32 bits.
std::uint32_t ParseColourHex(const char* text);

std::string LowerAscii(std::string text);

// Gives the memory freed so far back to the system, which the C library otherwise holds for later
// allocations.
void ReturnFreedMemory();

// Reads tile-layer entries: optional blanks, a signed decimal integer, optional blanks, then one non-blank
// marker character.
class TileTextScanner {
 public:
  explicit TileTextScanner(const char* text) : p_(text ? text : "") {}
  // Reads the next entry; false when the text runs out or does not hold a whole entry.
  bool Next(int& value);

 private:
  const char* p_;
};

}  // namespace plat
