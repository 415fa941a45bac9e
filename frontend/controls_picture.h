#pragma once
// The two controls screens share one form: a full-screen picture of the keys and a button back to the
// options, which Escape presses too.
#include <cstdint>

class cGame;

// Clears textures, buttons and fonts, shows the picture with the "Options" button, writes the state.
void EnterControlsPicture(cGame& game, const char* picture, std::int32_t state);
void UpdateControlsPicture();
void RenderControlsPicture(cGame& game);
