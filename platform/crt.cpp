/*
 * Small runtime helpers that give the same results whatever C library is underneath. The random
 * generator keeps one state for the whole process, so its sequence depends on the order of all
 * calls to it; the parsers and formatter keep nothing between calls.
 */
#include "platform/crt.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace plat {

namespace {
std::uint32_t g_RandState = 1;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

int Rand() {
  // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. From seed 1 the state
  // becomes 2745024 and the result is 41.
  g_RandState = g_RandState * 214013u + 2531011u;
  return static_cast<int>((g_RandState >> 16) & 0x7FFFu);
}

void Srand(std::uint32_t seed) { g_RandState = seed; }

int FormatInto(char* buffer, std::size_t size, const char* format, ...) {
  if (!buffer || size == 0) return 0;
  va_list args;
  va_start(args, format);
  const int needed = std::vsnprintf(buffer, size, format, args);
  va_end(args);
  if (needed < 0) {
    buffer[0] = '\0';
    return 0;
  }
  // vsnprintf returns the length the full text would have had, so a 12-character text in an 8-byte
  // buffer reports 7.
  return static_cast<std::size_t>(needed) >= size ? static_cast<int>(size - 1) : needed;
}

std::int32_t ParseDecimal(const char* text) {
  if (!text) return 0;
  errno = 0;
  const long long value = std::strtoll(text, nullptr, 10);
  // strtoll itself stops at the 64-bit limits, so even longer numbers still end up clamped here.
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

std::uint32_t ParseColourHex(const char* text) {
  const std::string prefixed = std::string("0x") + (text ? text : "");
  const unsigned long long value = std::strtoull(prefixed.c_str(), nullptr, 0);
  return value > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(value);
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
  // Setting NOTRIM to any value, even an empty one, turns the trim off.
  if (!getenv("NOTRIM")) malloc_trim(0);
#endif
}

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool TileTextScanner::Next(int& value) {
  const char* p = p_;
  while (IsBlank(*p)) ++p;
  char* end = nullptr;
  errno = 0;
  const long parsed = std::strtol(p, &end, 10);
  if (end == p) return false;
  p = end;
  while (IsBlank(*p)) ++p;
  if (*p == '\0') return false;
  ++p;  // the marker character
  p_ = p;
  // A number out of range is clamped and reading goes on, whereas cTileTextReader fails on it.
  value = parsed > INT_MAX ? INT_MAX : (parsed < INT_MIN ? INT_MIN : static_cast<int>(parsed));
  return true;
}

}  // namespace plat
