#pragma once
// The drawing device. (Filled in by the renderer back end.)
namespace plat {

class IWindow;

class IGraphicsDevice {
 public:
  virtual ~IGraphicsDevice() = default;
};

// The CPU rasteriser; presents through the window when one is given (null for headless use).
IGraphicsDevice* CreateSoftwareDevice(IWindow* window);

}  // namespace plat
