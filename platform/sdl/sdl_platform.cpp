/*
 * Owns the SDL back ends and hands them to the rest of the program as one bundle. The constructor
 * installs the clock, window, message box and files, then Complete creates the devices that depend
 * on them and installs the bundle again. The destructor uninstalls the bundle before anything it
 * points to goes away.
 */
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include "platform/audio.h"
#include "platform/file_system.h"
#include "platform/font_system.h"
#include "platform/graphics_device.h"
#include "platform/input_source.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_message_box.h"
#include "platform/sdl/sdl_window.h"

namespace plat {

namespace {

class SdlPlatformSet : public PlatformSet {
 public:
  SdlPlatformSet() : files_(FileSystem::DefaultBase()), box_(&window_) {
    // SDL reads this hint while initialising, so it must come first; SIGINT and SIGTERM then keep
    // their usual handling.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Init(SDL_INIT_TIMER);
    bundle_.clock = &clock_;
    bundle_.window = &window_;
    bundle_.messageBox = &box_;
    bundle_.files = &files_;
    // The window is made first; input, sound and graphics are made when the game starts them.
    Install(bundle_);
  }
  ~SdlPlatformSet() override {
    Uninstall();
    // Reset here because member destructors would run only after SDL_Quit.
    fonts_.reset();
    graphics_.reset();
    audio_.reset();
    input_.reset();
    window_.Destroy();
    SDL_Quit();
  }

  void Complete() {
    input_.reset(CreateSdlInputSource(&window_));
    audio_.reset(CreateSdlAudio());
    graphics_.reset(CreateSoftwareDevice(&window_));
    fonts_.reset(CreateFontSystem(&files_));
    bundle_.input = input_.get();
    bundle_.audio = audio_.get();
    bundle_.graphics = graphics_.get();
    bundle_.fonts = fonts_.get();
    Install(bundle_);
  }

 private:
  SdlClock clock_;
  SdlWindow window_;
  FileSystem files_;
  SdlMessageBox box_;
  std::unique_ptr<IInputSource> input_;
  std::unique_ptr<IAudio> audio_;
  std::unique_ptr<IGraphicsDevice> graphics_;
  std::unique_ptr<IFontSystem> fonts_;
};

}  // namespace

std::unique_ptr<PlatformSet> CreateSdlPlatform() {
  auto set = std::make_unique<SdlPlatformSet>();
  set->Complete();
  return set;
}

}  // namespace plat
