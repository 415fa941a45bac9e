/*
 * Turns SDL's polled keyboard and mouse state into 0x80-or-0 byte arrays, plus mouse motion per
 * read. Open is called once per step, and the acquire step decides between relative motion and
 * differences of absolute positions. A read first checks the window's focus; without it the read
 * fails and leaves the caller's buffer as it was. The first read after focus returns discards
 * stale motion, and both read methods share the flag that triggers this.
 */
#include "platform/sdl/sdl_input.h"

#include <cstring>

#include "platform/key_codes.h"
#include "platform/sdl/sdl_window.h"

namespace plat {

namespace {

using namespace keys;

// Pairs an SDL scancode with the index of its byte in the 256-byte key array.
struct KeyCode {
  SDL_Scancode scancode;
  std::uint8_t code;
};

// Every key the game reads, and the whole main block from Escape to Space.
constexpr KeyCode kKeyTable[] = {
    {SDL_SCANCODE_ESCAPE, kKeyEscape},
    {SDL_SCANCODE_1, kKey1},
    {SDL_SCANCODE_2, kKey2},
    {SDL_SCANCODE_3, kKey3},
    {SDL_SCANCODE_4, kKey4},
    {SDL_SCANCODE_5, kKey5},
    {SDL_SCANCODE_6, kKey6},
    {SDL_SCANCODE_7, kKey7},
    {SDL_SCANCODE_8, kKey8},
    {SDL_SCANCODE_9, kKey9},
    {SDL_SCANCODE_0, kKey0},
    {SDL_SCANCODE_MINUS, kKeyMinus},
    {SDL_SCANCODE_EQUALS, kKeyEquals},
    {SDL_SCANCODE_BACKSPACE, kKeyBackspace},
    {SDL_SCANCODE_TAB, kKeyTab},
    {SDL_SCANCODE_Q, kKeyQ},
    {SDL_SCANCODE_W, kKeyW},
    {SDL_SCANCODE_E, kKeyE},
    {SDL_SCANCODE_R, kKeyR},
    {SDL_SCANCODE_T, kKeyT},
    {SDL_SCANCODE_Y, kKeyY},
    {SDL_SCANCODE_U, kKeyU},
    {SDL_SCANCODE_I, kKeyI},
    {SDL_SCANCODE_O, kKeyO},
    {SDL_SCANCODE_P, kKeyP},
    {SDL_SCANCODE_LEFTBRACKET, kKeyLeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, kKeyRightBracket},
    {SDL_SCANCODE_RETURN, kKeyReturn},
    {SDL_SCANCODE_LCTRL, kKeyLeftControl},
    {SDL_SCANCODE_A, kKeyA},
    {SDL_SCANCODE_S, kKeyS},
    {SDL_SCANCODE_D, kKeyD},
    {SDL_SCANCODE_F, kKeyF},
    {SDL_SCANCODE_G, kKeyG},
    {SDL_SCANCODE_H, kKeyH},
    {SDL_SCANCODE_J, kKeyJ},
    {SDL_SCANCODE_K, kKeyK},
    {SDL_SCANCODE_L, kKeyL},
    {SDL_SCANCODE_SEMICOLON, kKeySemicolon},
    {SDL_SCANCODE_APOSTROPHE, kKeyApostrophe},
    {SDL_SCANCODE_GRAVE, kKeyGrave},
    {SDL_SCANCODE_LSHIFT, kKeyLeftShift},
    {SDL_SCANCODE_BACKSLASH, kKeyBackslash},
    {SDL_SCANCODE_Z, kKeyZ},
    {SDL_SCANCODE_X, kKeyX},
    {SDL_SCANCODE_C, kKeyC},
    {SDL_SCANCODE_V, kKeyV},
    {SDL_SCANCODE_B, kKeyB},
    {SDL_SCANCODE_N, kKeyN},
    {SDL_SCANCODE_M, kKeyM},
    {SDL_SCANCODE_COMMA, kKeyComma},
    {SDL_SCANCODE_PERIOD, kKeyPeriod},
    {SDL_SCANCODE_SLASH, kKeySlash},
    {SDL_SCANCODE_RSHIFT, kKeyRightShift},
    {SDL_SCANCODE_KP_MULTIPLY, kKeyPadMultiply},
    {SDL_SCANCODE_LALT, kKeyLeftAlt},
    {SDL_SCANCODE_SPACE, kKeySpace},
    // Scancodes are physical, so the number pad reports these whatever the state of Num Lock.
    {SDL_SCANCODE_KP_8, kKeyPad8},
    {SDL_SCANCODE_KP_4, kKeyPad4},
    {SDL_SCANCODE_KP_5, kKeyPad5},
    {SDL_SCANCODE_KP_6, kKeyPad6},
    {SDL_SCANCODE_KP_ENTER, kKeyPadEnter},
    {SDL_SCANCODE_UP, kKeyUp},
    {SDL_SCANCODE_PAGEUP, kKeyPageUp},
    {SDL_SCANCODE_LEFT, kKeyLeft},
    {SDL_SCANCODE_RIGHT, kKeyRight},
    {SDL_SCANCODE_DOWN, kKeyDown},
    {SDL_SCANCODE_PAGEDOWN, kKeyPageDown},
};

}  // namespace

// Searches the table from the start and returns the first match; 0 therefore means that no entry
// has this scancode.
int DikFromScancode(SDL_Scancode scancode) {
  for (const KeyCode& key : kKeyTable) {
    if (key.scancode == scancode) return key.code;
  }
  return 0;
}

void BuildKeyBytes(const Uint8* sdlState, int count, std::uint8_t keys[256]) {
  // Clearing comes before the null check, so a missing state reads as no key held rather than
  // leaving old bytes behind.
  std::memset(keys, 0, 256);
  if (!sdlState) return;
  for (const KeyCode& key : kKeyTable) {
    // The bound keeps the lookup inside SDL's array when that has fewer entries than the table's
    // highest scancode.
    if (key.scancode < count && sdlState[key.scancode]) keys[key.code] = 0x80;
  }
}

void BuildButtonBytes(Uint32 sdlButtons, std::uint8_t buttons[8]) {
  std::memset(buttons, 0, 8);
  // SDL's mask bits run left, middle, right, but the output puts right before middle, so the order
  // of this list does the mapping. A mask of 5 (left and right held) sets bytes 0 and 1. Bytes 5
  // to 7 stay 0.
  const Uint32 masks[5] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK, SDL_BUTTON_X1MASK, SDL_BUTTON_X2MASK};
  for (int i = 0; i < 5; ++i) {
    if (sdlButtons & masks[i]) buttons[i] = 0x80;
  }
}

SdlInputSource::~SdlInputSource() {
  // The mouse is released while SDL's events are still running. Both calls do nothing if their
  // work was already done by an earlier close.
  Close(InputDevice::kMouse);
  CloseSystem();
}

bool SdlInputSource::Open(InputOpenStep step, IWindow* window) {
  switch (step) {
    case InputOpenStep::kCreate:
      // Keyboard and mouse state come with SDL's event handling, which the window normally started.
      if (!SDL_WasInit(SDL_INIT_EVENTS)) {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
        // Remembered so that CloseSystem only ends what was started here and leaves alone events
        // begun by the window.
        startedEvents_ = true;
      }
      return true;
    case InputOpenStep::kKeyboardCooperative:
    case InputOpenStep::kMouseCooperative: {
      // Only an SdlWindow whose SDL window already exists is accepted, so the window has to be
      // created before this step. The pointer is kept for focus checks and not owned.
      auto* sdlWindow = dynamic_cast<SdlWindow*>(window);
      if (!sdlWindow || !sdlWindow->Handle()) return false;
      window_ = window;
      return true;
    }
    case InputOpenStep::kMouseAcquire:
      // Relative mode hides the pointer, keeps it in the window and reports raw motion. Where the video
      // driver has no relative mode, the motion is taken from the absolute positions instead.
      relative_ = SDL_SetRelativeMouseMode(SDL_TRUE) == 0;
      mouseOpen_ = true;
      // Without a previous position, the first absolute read reports no motion instead of a jump
      // from an old point.
      haveLast_ = false;
      if (relative_) SDL_GetRelativeMouseState(nullptr, nullptr);  // drop motion from before
      return true;
    default:
      return true;
  }
}

bool SdlInputSource::Focused() const { return window_ && window_->HasInputFocus(); }

void SdlInputSource::CatchUpAfterFocus() {
  // Motion made while the game was in the background is not the player's.
  if (relative_) SDL_GetRelativeMouseState(nullptr, nullptr);
  // The absolute path gets the same effect by forgetting its last position, so the next read only
  // sets a new starting point.
  haveLast_ = false;
}

// Only checks focus, whichever device is asked for. It leaves hadFocus_ false on success, so that
// the next read still runs the catch-up.
bool SdlInputSource::Acquire(InputDevice) {
  if (!Focused()) {
    hadFocus_ = false;
    return false;
  }
  return true;
}

void SdlInputSource::Close(InputDevice device) {
  // The keyboard holds nothing to release, so only an opened mouse has work here.
  if (device == InputDevice::kMouse && mouseOpen_) {
    if (relative_) SDL_SetRelativeMouseMode(SDL_FALSE);
    relative_ = false;
    mouseOpen_ = false;
  }
}

void SdlInputSource::CloseSystem() {
  if (startedEvents_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
  startedEvents_ = false;
}

bool SdlInputSource::ReadKeyboard(std::uint8_t keys[256]) {
  // SDL lets go of every key when the window loses focus; the game instead keeps the last state.
  if (!Focused()) {
    hadFocus_ = false;
    return false;
  }
  // Runs once per return of focus, in whichever read comes first. If the keyboard is read first,
  // the stale mouse motion is dropped here and the mouse read that follows keeps only newer
  // motion.
  if (!hadFocus_) {
    CatchUpAfterFocus();
    hadFocus_ = true;
  }
  int count = 0;
  // The array belongs to SDL and is not freed; it changes as events are pumped, so this read does
  // not pump them itself.
  const Uint8* state = SDL_GetKeyboardState(&count);
  BuildKeyBytes(state, count, keys);
  return true;
}

bool SdlInputSource::ReadMouse(MouseState& mouse) {
  if (!Focused()) {
    hadFocus_ = false;
    return false;
  }
  if (!hadFocus_) {
    CatchUpAfterFocus();
    hadFocus_ = true;
  }
  Uint32 buttons = 0;
  int dx = 0, dy = 0;
  if (relative_) {
    // SDL returns the motion gathered since the previous call and resets it, so a second call in
    // the same frame would take motion away from the first reader.
    buttons = SDL_GetRelativeMouseState(&dx, &dy);
  } else {
    int x = 0, y = 0;
    buttons = SDL_GetMouseState(&x, &y);
    // From x = 400 to x = 412 gives dx = 12. With no earlier position, dx and dy stay 0 and the
    // position is only stored.
    if (haveLast_) {
      dx = x - lastX_;
      dy = y - lastY_;
    }
    lastX_ = x;
    lastY_ = y;
    haveLast_ = true;
  }
  mouse.dx = dx;
  mouse.dy = dy;
  mouse.dz = 0;  // the wheel is never read
  BuildButtonBytes(buttons, mouse.buttons);
  return true;
}

// The caller owns the returned object; the window must outlive its use, since focus checks go
// through it.
IInputSource* CreateSdlInputSource(IWindow* window) { return new SdlInputSource(window); }

}  // namespace plat
