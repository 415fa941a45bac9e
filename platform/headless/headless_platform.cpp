/*
 * Points the bundle's slots at this object's own members and installs it for the object's
 * lifetime; graphics and fonts are built first because their raw pointers go in.
 */
#include "platform/headless/headless_platform.h"

namespace plat {

HeadlessPlatform::HeadlessPlatform(const std::string& assetBase)
    : files(assetBase), graphics(CreateSoftwareDevice(nullptr)), fonts(CreateFontSystem(&files)) {
  bundle_.clock = &clock;
  bundle_.window = &window;
  bundle_.messageBox = &messageBox;
  bundle_.files = &files;
  bundle_.input = &input;
  bundle_.audio = &audio;
  bundle_.graphics = graphics.get();
  // The logging wrapper goes in here, so text calls pass through it before reaching the real font
  // system.
  bundle_.fonts = &fontLog;
  Install(bundle_);
}

HeadlessPlatform::~HeadlessPlatform() { Uninstall(); }

}  // namespace plat
