// Placeholder back ends until the real ones land.
#include "platform/audio.h"
#include "platform/font_system.h"
#include "platform/graphics_device.h"
#include "platform/input_source.h"

namespace plat {

namespace {
class NullInput : public IInputSource {
 public:
  bool ReadKeyboard(std::uint8_t*) override { return true; }
  bool ReadMouse(MouseState& mouse) override { mouse = MouseState(); return true; }
};
}  // namespace

IInputSource* CreateSdlInputSource(IWindow*) { return new NullInput(); }
IAudio* CreateSdlAudio() { return new IAudio(); }
IGraphicsDevice* CreateSoftwareDevice(IWindow*) { return new IGraphicsDevice(); }
IFontSystem* CreateFontSystem(FileSystem*) { return new IFontSystem(); }

}  // namespace plat
