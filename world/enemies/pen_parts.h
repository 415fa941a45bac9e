#pragma once
// What the red and the black pen share: the sheet layout, the geometry, the bonk-and-stun sequence, the
// gloating dance by a dead player 1 and the cap that flies off with a dead pen.
#include <cstdint>

class cBehaviors;
class cEnemy;
class cSprite;

// The 19 animations of a pen sheet, one per row, in the sheet's order.
struct cPenAnimations {
  std::uint32_t pause = 0, run = 0, turn = 0, jump = 0, skid = 0, look = 0, searchTurn = 0, giveUp = 0, stand = 0,
                walk = 0, idleTurn = 0, bonk = 0, reel = 0, fallDown = 0, stunned = 0, recover = 0, death = 0, dead = 0,
                cap = 0;
};

void LoadPenSheet(const char* fileName, cPenAnimations& out);

// The box and contact circle both pens start with.
void AttachPen(cBehaviors& pen, cEnemy* owner);

// Bonk, reel (its six plays) and fall down; true once the pen lies stunned.
bool PenBonkStep(cBehaviors& pen, const cPenAnimations& a);

// Player 1 lies dead within 20 pixels (sprite positions): the pen starts gloating at firstState.
void PenCheckPlayerDead(cBehaviors& pen, std::int32_t firstState);

// The four gloating states from firstState: face the dead player, pause, then hop for joy. A pen that
// lifts off leaves the ground by a pixel at its first hop.
void PenGloat(cBehaviors& pen, const cPenAnimations& a, std::int32_t firstState, bool liftsOff);

// The dying states from firstState: the fly-off, the death animation, then the dead pen with its cap.
void PenDie(cBehaviors& pen, cSprite& cap, const cPenAnimations& a, std::int32_t firstState);

// Player 1's sprite position, when there is a player 1.
bool Player1Position(std::int32_t& x, std::int32_t& y);
