#pragma once
// The error box every start-up failure and a missing callback is shown in.

extern const char* const kErrorCaption;  // "This is an error!"

int ErrorBox(const char* text, const char* caption);
