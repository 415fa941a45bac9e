/*
 * Shows an error box for an unset command, then returns normally.
 */
#include "core/base/command.h"

#include "core/base/error_box.h"

void CallbackNotSet() { ErrorBox("Callback function not set.", kErrorCaption); }
