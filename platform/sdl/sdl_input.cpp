#include "platform/sdl/sdl_input.h"

#include <cstring>

#include "platform/sdl/sdl_window.h"

namespace plat {

namespace {

struct KeyCode {
  SDL_Scancode scancode;
  int dik;
};

// Every key the game reads, and the whole main block from Escape (1) to Space (57).
constexpr KeyCode kKeyTable[] = {
    {SDL_SCANCODE_ESCAPE, 1},
    {SDL_SCANCODE_1, 2}, {SDL_SCANCODE_2, 3}, {SDL_SCANCODE_3, 4}, {SDL_SCANCODE_4, 5}, {SDL_SCANCODE_5, 6},
    {SDL_SCANCODE_6, 7}, {SDL_SCANCODE_7, 8}, {SDL_SCANCODE_8, 9}, {SDL_SCANCODE_9, 10}, {SDL_SCANCODE_0, 11},
    {SDL_SCANCODE_MINUS, 12}, {SDL_SCANCODE_EQUALS, 13}, {SDL_SCANCODE_BACKSPACE, 14}, {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_Q, 16}, {SDL_SCANCODE_W, 17}, {SDL_SCANCODE_E, 18}, {SDL_SCANCODE_R, 19}, {SDL_SCANCODE_T, 20},
    {SDL_SCANCODE_Y, 21}, {SDL_SCANCODE_U, 22}, {SDL_SCANCODE_I, 23}, {SDL_SCANCODE_O, 24}, {SDL_SCANCODE_P, 25},
    {SDL_SCANCODE_LEFTBRACKET, 26}, {SDL_SCANCODE_RIGHTBRACKET, 27}, {SDL_SCANCODE_RETURN, 28},
    {SDL_SCANCODE_LCTRL, 29},
    {SDL_SCANCODE_A, 30}, {SDL_SCANCODE_S, 31}, {SDL_SCANCODE_D, 32}, {SDL_SCANCODE_F, 33}, {SDL_SCANCODE_G, 34},
    {SDL_SCANCODE_H, 35}, {SDL_SCANCODE_J, 36}, {SDL_SCANCODE_K, 37}, {SDL_SCANCODE_L, 38},
    {SDL_SCANCODE_SEMICOLON, 39}, {SDL_SCANCODE_APOSTROPHE, 40}, {SDL_SCANCODE_GRAVE, 41},
    {SDL_SCANCODE_LSHIFT, 42}, {SDL_SCANCODE_BACKSLASH, 43},
    {SDL_SCANCODE_Z, 44}, {SDL_SCANCODE_X, 45}, {SDL_SCANCODE_C, 46}, {SDL_SCANCODE_V, 47}, {SDL_SCANCODE_B, 48},
    {SDL_SCANCODE_N, 49}, {SDL_SCANCODE_M, 50}, {SDL_SCANCODE_COMMA, 51}, {SDL_SCANCODE_PERIOD, 52},
    {SDL_SCANCODE_SLASH, 53}, {SDL_SCANCODE_RSHIFT, 54}, {SDL_SCANCODE_KP_MULTIPLY, 55}, {SDL_SCANCODE_LALT, 56},
    {SDL_SCANCODE_SPACE, 57},
    // Scancodes are physical, so the number pad reports these whatever the state of Num Lock.
    {SDL_SCANCODE_KP_8, 72}, {SDL_SCANCODE_KP_4, 75}, {SDL_SCANCODE_KP_5, 76}, {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_ENTER, 156},
    {SDL_SCANCODE_UP, 200}, {SDL_SCANCODE_PAGEUP, 201}, {SDL_SCANCODE_LEFT, 203}, {SDL_SCANCODE_RIGHT, 205},
    {SDL_SCANCODE_DOWN, 208}, {SDL_SCANCODE_PAGEDOWN, 209},
};

}  // namespace

int DikFromScancode(SDL_Scancode scancode) {
  for (const KeyCode& key : kKeyTable) {
    if (key.scancode == scancode) return key.dik;
  }
  return 0;
}

void BuildKeyBytes(const Uint8* sdlState, int count, std::uint8_t keys[256]) {
  std::memset(keys, 0, 256);
  if (!sdlState) return;
  for (const KeyCode& key : kKeyTable) {
    if (key.scancode < count && sdlState[key.scancode]) keys[key.dik] = 0x80;
  }
}

void BuildButtonBytes(Uint32 sdlButtons, std::uint8_t buttons[8]) {
  std::memset(buttons, 0, 8);
  const Uint32 masks[5] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK, SDL_BUTTON_X1MASK,
                           SDL_BUTTON_X2MASK};
  for (int i = 0; i < 5; ++i) {
    if (sdlButtons & masks[i]) buttons[i] = 0x80;
  }
}

SdlInputSource::~SdlInputSource() {
  Close(InputDevice::kMouse);
  CloseSystem();
}

bool SdlInputSource::Open(InputOpenStep step, IWindow* window) {
  switch (step) {
    case InputOpenStep::kCreate:
      // Keyboard and mouse state come with SDL's event handling, which the window normally started.
      if (!SDL_WasInit(SDL_INIT_EVENTS)) {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
        startedEvents_ = true;
      }
      return true;
    case InputOpenStep::kKeyboardCooperative:
    case InputOpenStep::kMouseCooperative: {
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
  haveLast_ = false;
}

bool SdlInputSource::Acquire(InputDevice) {
  if (!Focused()) {
    hadFocus_ = false;
    return false;
  }
  return true;
}

void SdlInputSource::Close(InputDevice device) {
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
  if (!hadFocus_) {
    CatchUpAfterFocus();
    hadFocus_ = true;
  }
  int count = 0;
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
    buttons = SDL_GetRelativeMouseState(&dx, &dy);
  } else {
    int x = 0, y = 0;
    buttons = SDL_GetMouseState(&x, &y);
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

IInputSource* CreateSdlInputSource(IWindow* window) { return new SdlInputSource(window); }

}  // namespace plat
