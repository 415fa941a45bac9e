/*
 * Passes messages to the platform's message box, and returns 0 when none is installed.
 */
#include "core/base/error_box.h"

#include "platform/message_box.h"
#include "platform/platform.h"

const char* const kErrorCaption = "This is an error!";

int ErrorBox(const char* text, const char* caption) {
  plat::IMessageBox* box = plat::Get().messageBox;
  return box ? box->Show(text, caption) : 0;
}
