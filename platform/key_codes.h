#pragma once
// The game's key codes: one byte per key, as the 256-key keyboard state is indexed. The platform's key
// table maps its own codes onto these, and the game reads nothing but these names.
#include <cstdint>

namespace keys {

enum : std::uint8_t {
  kKeyEscape = 1,
  kKey1 = 2, kKey2 = 3, kKey3 = 4, kKey4 = 5, kKey5 = 6, kKey6 = 7, kKey7 = 8, kKey8 = 9, kKey9 = 10,
  kKey0 = 11,
  kKeyMinus = 12, kKeyEquals = 13, kKeyBackspace = 14, kKeyTab = 15,
  kKeyQ = 16, kKeyW = 17, kKeyE = 18, kKeyR = 19, kKeyT = 20, kKeyY = 21, kKeyU = 22, kKeyI = 23,
  kKeyO = 24, kKeyP = 25,
  kKeyLeftBracket = 26, kKeyRightBracket = 27, kKeyReturn = 28, kKeyLeftControl = 29,
  kKeyA = 30, kKeyS = 31, kKeyD = 32, kKeyF = 33, kKeyG = 34, kKeyH = 35, kKeyJ = 36, kKeyK = 37,
  kKeyL = 38,
  kKeySemicolon = 39, kKeyApostrophe = 40, kKeyGrave = 41, kKeyLeftShift = 42, kKeyBackslash = 43,
  kKeyZ = 44, kKeyX = 45, kKeyC = 46, kKeyV = 47, kKeyB = 48, kKeyN = 49, kKeyM = 50,
  kKeyComma = 51, kKeyPeriod = 52, kKeySlash = 53, kKeyRightShift = 54, kKeyPadMultiply = 55,
  kKeyLeftAlt = 56, kKeySpace = 57,
  kKeyPad8 = 72, kKeyPad4 = 75, kKeyPad5 = 76, kKeyPad6 = 77,
  kKeyPadEnter = 156,
  kKeyUp = 200, kKeyPageUp = 201, kKeyLeft = 203, kKeyRight = 205, kKeyDown = 208, kKeyPageDown = 209,
};

// The main block that "any key" covers: Escape to Space.
constexpr std::uint8_t kFirstMainKey = kKeyEscape;
constexpr std::uint8_t kLastMainKey = kKeySpace;

}  // namespace keys
