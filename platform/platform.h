#pragma once
// The platform layer bundle: every facility the game reaches outside itself. The program entry installs
// the SDL-backed set; tests install the headless set (platform/headless/headless_platform.h).
namespace plat {

class IClock;
class IWindow;
class IMessageBox;
class FileSystem;
class IInputSource;
class IAudio;
class IGraphicsDevice;
class IFontSystem;

struct Platform {
  IClock* clock = nullptr;
  IWindow* window = nullptr;
  IMessageBox* messageBox = nullptr;
  FileSystem* files = nullptr;
  IInputSource* input = nullptr;
  IAudio* audio = nullptr;
  IGraphicsDevice* graphics = nullptr;
  IFontSystem* fonts = nullptr;
};

// The installed bundle (all null until one is installed).
Platform& Get();
void Install(const Platform& platform);
void Uninstall();

// Owns one complete set of backends and installs it for its lifetime.
class PlatformSet {
 public:
  virtual ~PlatformSet() = default;
  const Platform& Bundle() const { return bundle_; }

 protected:
  Platform bundle_;
};

}  // namespace plat
