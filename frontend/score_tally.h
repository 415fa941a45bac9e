#pragma once
// The score tally's texts, formatted from the game's score, level score and draws left, and the
// decoding of its pictures ahead of its enter step.

class cGame;

struct cTallyTexts {
  char drawBonus[128];
  char oldScore[64];
  char newScore[64];  // room for any 32-bit score
};

void FormatTallyTexts(const cGame& game, cTallyTexts& texts);

// Starts decoding the tally's pictures on other threads (its full-screen back takes longer than a
// frame), so that the enter step finds them made.
void PrefetchScoreTallyPictures();
