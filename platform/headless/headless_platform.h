#pragma once
// The headless set of back ends for tests: a stepped clock, an in-memory window, recording message
// boxes, audio and text, scripted input, the CPU rasteriser with no window, and real files, XML and fonts.
// It installs itself on construction and uninstalls on destruction.
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/font_system.h"
#include "platform/graphics_device.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_fonts.h"
#include "platform/headless/scripted_input.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace plat {

class HeadlessPlatform : public PlatformSet {
 public:
  explicit HeadlessPlatform(const std::string& assetBase);
  ~HeadlessPlatform() override;

  FakeClock clock;
  HeadlessWindow window;
  RecordingMessageBox messageBox;
  FileSystem files;
  ScriptedInput input;
  RecordingAudio audio;
  std::unique_ptr<IGraphicsDevice> graphics;
  std::unique_ptr<IFontSystem> fonts;   // the real TrueType text
  RecordingFonts fontLog{fonts.get()};  // what the game is given: the real text, logged on request
};

}  // namespace plat
