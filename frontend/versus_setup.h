#pragma once
// What the four versus set-up screens share: the enter steps common to all of them, their buttons from a
// table, and the shadowed texts in a rectangle that they and the result screens draw.
#include <cstddef>
#include <cstdint>

#include "core/commands.h"

class cGame;

// A button of a screen's table; a label colour of 0 keeps the default black.
struct cScreenButton {
  const char* label;
  const char* texture;
  std::int32_t x, y;
  Command command;
  std::uint32_t labelColour;
};

// Where a set-up screen puts its players; a screen with one player gives only the first.
struct cSetupScreen {
  std::int32_t running;
  const cScreenButton* buttons;
  std::size_t buttonCount;
  std::int32_t player1X, player1Y;
  std::int32_t player2X, player2Y;
};

// Loading picture and every clear, the common pictures, the players without controls, the music and
// the three fonts, then the screen's buttons. The caller adds its own steps, then FinishSetupEnter.
void BeginSetupEnter(cGame& game, const cSetupScreen& screen);
// The running state, then the music plays.
void FinishSetupEnter(cGame& game, const cSetupScreen& screen);
// Adds the table's buttons in order; "button03.png" makes 50 x 50 buttons, the others 150 x 50.
void AddScreenButtons(const cScreenButton* buttons, std::size_t count);
// The text in its shadow colour 4 pixels right and down, then in its colour, in (left, top, right, bottom).
void DrawScreenText(std::uint32_t font, const char* text, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom, std::uint32_t colour, std::uint32_t shadow, std::uint32_t format);
// The background and the purple layer drawn on every set-up screen but the crayon select.
void DrawSetupPictures(const cGame& game, bool purpleLayer);
