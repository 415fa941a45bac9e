#pragma once
#include "platform/message_box.h"

namespace plat {

class SdlWindow;

// An SDL message box over the game window; without a display it prints the caption and text to stderr.
class SdlMessageBox : public IMessageBox {
 public:
  explicit SdlMessageBox(SdlWindow* owner) : owner_(owner) {}
  int Show(const char* text, const char* caption) override;

 private:
  SdlWindow* owner_;
};

}  // namespace plat
