#pragma once
// The score tally's texts, formatted from the game's score, level score and draws left.

class cGame;

struct cTallyTexts {
  char drawBonus[128];
  char oldScore[64];
  char newScore[64];  // room for any 32-bit score
};

void FormatTallyTexts(const cGame& game, cTallyTexts& texts);
