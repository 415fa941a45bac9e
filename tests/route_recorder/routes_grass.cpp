// The grass world's routes: Grass1, Grass3, Grass2, and bonus level 1 from Grass3.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/game.h"
#include "core/states.h"
#include "platform/key_codes.h"
#include "route_recorder/steer.h"
#include "world/auto_list.h"
#include "world/enemies/enemy.h"
#include "world/player.h"

namespace {

constexpr int kCell = 32;
int CellCentre(int column) { return column * kCell + 16; }
int FloorY(int row) { return row * kCell; }

cWalkStyle NoAutoJump() {
  cWalkStyle style;
  style.autoJump = false;
  return style;
}

// Says where a recipe stopped, so a changed level shows which step no longer holds. With
// PLUMQUILL_ROUTE_PARTIAL set the route so far is written anyway, to be looked at in the replay tool.
bool Stopped(const cSteer& s, int line) {
  std::fprintf(stderr, "route stopped at line %d: x %d feet %d grounded %d state %d frame %d\n", line, s.CentreX(),
               s.Feet(), s.Grounded() ? 1 : 0, static_cast<int>(s.State()), s.Frames());
  return std::getenv("PLUMQUILL_ROUTE_PARTIAL") != nullptr;
}
#define ROUTE_STEP(ok) \
  if (!(ok)) return Stopped(s, __LINE__)

// A jump that steers towards x: the jump key held for `hold` frames, the direction key pressed only
// while the player is more than 3 px from x (and not before frame `steerAfter`, to rise out of a hole
// first), until the player lands.
bool JumpTo(cSteer& s, int x, int hold = 24, int steerAfter = 0, int maxFrames = 240) {
  for (int i = 0; i < maxFrames; ++i) {
    if (i > 2 && s.Grounded()) return true;
    std::vector<int> keys;
    if (i < hold) keys.push_back(keys::kKeyW);
    const int dx = i < steerAfter ? 0 : x - s.CentreX();
    if (dx > 3) keys.push_back(keys::kKeyD);
    if (dx < -3) keys.push_back(keys::kKeyA);
    s.Keys(keys);
  }
  return false;
}

// Jumps straight up through the jump-through ledges stacked above, one at a time, until the feet are
// on the floor whose top is at `feet`.
bool ClimbLedges(cSteer& s, int feet, int direction = 0, int hold = 12) {
  for (int i = 0; i < 12 && s.Feet() != feet; ++i) {
    if (!s.Jump(direction, hold)) return false;
    s.Idle(3);
  }
  return s.Feet() == feet;
}

// The live enemy nearest the point (enemies are looked up near where the level places them).
cEnemy* EnemyNear(int x, int y) {
  cEnemy* best = nullptr;
  long bestDistance = 0;
  for (cEnemy* e = cAutoList<cEnemy>::First(); e; e = cAutoList<cEnemy>::Next()) {
    const long d = std::labs(e->GetX() - x) + std::labs(e->GetY() - y);
    if (!best || d < bestDistance) best = e, bestDistance = d;
  }
  return best;
}

// Waits until a chalk has just risen back to its perch (it was seen rising and then stopped), which
// leaves its three seconds of waiting to pass under it.
bool WaitChalkBackUp(cSteer& s, int x, int y) {
  cEnemy* chalk = EnemyNear(x, y);
  if (!chalk) return false;
  bool rising = false;
  int last = chalk->GetY();
  for (int i = 0; i < 900; ++i) {
    s.Idle(1);
    const int now = chalk->GetY();
    if (now < last) rising = true;
    if (rising && now == last) return true;
    last = now;
  }
  return false;
}

// Digs the break block under the player until it gives way, then waits to land below it.
bool DigThrough(cSteer& s) {
  const int feet = s.Feet();
  for (int i = 0; i < 200 && s.Feet() == feet; ++i) s.Dig(1);
  return s.IdleUntil([&] { return s.Grounded() && s.Feet() > feet; }, 120);
}

}  // namespace

// Grass1: the bottom run with its pen's pit, a dig under the wall, the right shaft, the middle tier's
// pocket, the ledge ladder with the pen's platform and the green high ledge, the top pocket, a drawn
// bridge over the gap and the top pen.
PLUMQUILL_ROUTE(grass1, "grass1.xml.keys") {
  s.Enter(states::kGrass1);
  auto on = [&](int row) { return [&s, row] { return s.Grounded() && s.Feet() == FloorY(row); }; };
  // The step, then the ledge above the path.
  ROUTE_STEP(s.WalkTo(CellCentre(8)) && JumpTo(s, CellCentre(11)) && s.Feet() == FloorY(67));
  ROUTE_STEP(s.WalkTo(CellCentre(12)) && JumpTo(s, CellCentre(16)) && s.Feet() == FloorY(65));
  ROUTE_STEP(s.Walk(
      +1, [&] { return s.CentreX() > CellCentre(18) + 20; }, 200, NoAutoJump()));
  ROUTE_STEP(s.IdleUntil(on(69), 120));
  // Over the pen's pit.
  ROUTE_STEP(s.WalkTo(CellCentre(21)) && s.Jump(+1) && s.Feet() == FloorY(69));
  // The brown crayon, then down through the break row into the tunnel.
  ROUTE_STEP(s.WalkTo(CellCentre(47), 3600, NoAutoJump()) && DigThrough(s) && s.Feet() == FloorY(73));
  // Through the tunnel and past the chalk to the right shaft.
  ROUTE_STEP(s.WalkTo(CellCentre(72)));
  ROUTE_STEP(WaitChalkBackUp(s, CellCentre(76), 66 * kCell));
  ROUTE_STEP(s.WalkTo(CellCentre(92)));
  ROUTE_STEP(ClimbLedges(s, FloorY(57)));
  // The middle tier: the second brown crayon and the pocket under the break row.
  ROUTE_STEP(s.WalkTo(CellCentre(43)) && DigThrough(s) && s.Feet() == FloorY(61));
  s.Idle(3);
  ROUTE_STEP(JumpTo(s, CellCentre(41), 24, 16) && s.Feet() == FloorY(57));
  // The ledge ladder up the left side.
  ROUTE_STEP(s.WalkTo(CellCentre(5)) && ClimbLedges(s, FloorY(53)));
  ROUTE_STEP(JumpTo(s, CellCentre(9)) && s.Feet() == FloorY(49));
  ROUTE_STEP(s.WalkTo(CellCentre(12)) && JumpTo(s, CellCentre(15)) && s.Feet() == FloorY(45));
  // Past the pen on its platform to the green crayon, then the high ledge above it.
  cEnemy* pen = EnemyNear(CellCentre(24) - 32, FloorY(45) - 96);
  ROUTE_STEP(pen && s.IdleUntil([&] { return pen->GetX() + 32 < s.CentreX() + 120 && pen->m_VelocityX < 0; }, 1200));
  ROUTE_STEP(s.Walk(+1, [&] { return s.CentreX() >= CellCentre(30) - 3; }) && s.Feet() == FloorY(45));
  ROUTE_STEP(JumpTo(s, CellCentre(30), 30) && s.Feet() == FloorY(38));
  // On up the ladder to the top floor.
  const int ladder[][3] = {{26, 23, 34}, {20, 16, 30}, {12, 8, 26}, {5, 4, 23}, {4, 4, 20}, {7, 10, 16}};
  for (const auto& [edge, column, row] : ladder) {
    ROUTE_STEP(s.WalkTo(CellCentre(edge), 600, NoAutoJump()) && JumpTo(s, CellCentre(column)) &&
               s.Feet() == FloorY(row));
  }
  // The third brown crayon and the pocket under the top break row.
  ROUTE_STEP(s.WalkTo(CellCentre(27)) && DigThrough(s) && s.Feet() == FloorY(20));
  s.Idle(3);
  ROUTE_STEP(JumpTo(s, CellCentre(30), 24, 16) && s.Feet() == FloorY(16));
  // A drawn bridge over the gap, walked at once.
  ROUTE_STEP(s.WalkTo(CellCentre(43), 3600, NoAutoJump()));
  s.Idle(70);
  std::vector<std::pair<int, int>> bridge;
  for (int x = CellCentre(44); x <= CellCentre(55); x += 16) bridge.emplace_back(x, FloorY(16) + 16);
  s.DrawStroke(bridge);
  ROUTE_STEP(s.Walk(
                 +1, [&] { return s.CentreX() >= CellCentre(57); }, 200, NoAutoJump()) &&
             s.Feet() == FloorY(16));
  // Over the bumps and the top pen to the last Zave.
  ROUTE_STEP(s.Walk(
      +1, [&] { return s.State() != states::kGrass1; }, 3600));
  return s.State() == states::Enter(states::kOverworld) || s.State() == states::kOverworld;
}
// Grass3: over the stepping stones, the hill, the red crayon's gap, under the chalk and along the
// conveyor, over the pen, up the steps to the yellow crayon and gliding over the chasm.
PLUMQUILL_ROUTE(grass3, "grass3.xml.keys") {
  s.Enter(states::kGrass3);
  const int stones[][3] = {{13, 18, 24}, {19, 24, 22}, {25, 30, 25}, {31, 35, 30}, {37, 42, 28}};
  for (const auto& [edge, column, row] : stones) {
    ROUTE_STEP(s.WalkTo(CellCentre(edge), 600, NoAutoJump()) && JumpTo(s, CellCentre(column)) &&
               s.Feet() == FloorY(row));
  }
  // The red crayon's run clears the gap.
  ROUTE_STEP(s.WalkTo(CellCentre(72)) && s.Feet() == FloorY(28));
  ROUTE_STEP(WaitChalkBackUp(s, CellCentre(78), FloorY(20)));
  // Onto the pen's platform once the pen walks away, then over it when it comes back.
  ROUTE_STEP(s.WalkTo(CellCentre(86)) && s.Feet() == FloorY(28));
  cEnemy* pen = EnemyNear(CellCentre(93) - 32, FloorY(25) - 96);
  ROUTE_STEP(pen && s.IdleUntil([&] { return pen->m_VelocityX > 0 && pen->GetX() + 32 > CellCentre(92); }, 1200));
  ROUTE_STEP(s.WalkTo(CellCentre(97)) && s.IdleUntil([&] { return s.Grounded(); }, 120) && s.Feet() == FloorY(25));
  const int steps[][3] = {{98, 102, 21}, {103, 106, 17}, {107, 110, 13}};
  for (const auto& [edge, column, row] : steps) {
    ROUTE_STEP(s.WalkTo(CellCentre(edge), 600, NoAutoJump()) && JumpTo(s, CellCentre(column)) &&
               s.Feet() == FloorY(row));
  }
  // The yellow crayon, then off the cliff and over the chasm.
  ROUTE_STEP(s.Walk(
      +1, [&] { return s.Grounded() && s.Feet() == FloorY(24); }, 600, NoAutoJump()));
  ROUTE_STEP(s.Walk(
      +1, [&] { return s.State() != states::kGrass3; }, 3600));
  return s.State() == states::Enter(states::kOverworld) || s.State() == states::kOverworld;
}
// Grass2: over the low hill and the pit, up the slopes to the plateau, by the ledge over the pit onto the
// mesa, past the pen's block, over the mesa's hill to its high ledge, down the long slope to the shelf and
// into the valley, along the conveyor once the chalk has risen, the green crayon's jump onto the wall, up
// the big hill and its two ledges, down over the last pit and up the steps to the end.
PLUMQUILL_ROUTE(grass2, "grass2.xml.keys") {
  s.Enter(states::kGrass2);
  ROUTE_STEP(s.WalkTo(CellCentre(20)) && s.WalkTo(CellCentre(24), 600, NoAutoJump()) && s.Feet() == FloorY(23));
  ROUTE_STEP(s.WalkTo(CellCentre(34)) && s.IdleUntil([&] { return s.Grounded(); }, 120) && s.Feet() == FloorY(19));
  ROUTE_STEP(s.WalkTo(CellCentre(35), 600, NoAutoJump()) && JumpTo(s, CellCentre(38)) && s.Feet() == FloorY(15));
  ROUTE_STEP(s.WalkTo(CellCentre(40), 600, NoAutoJump()) && JumpTo(s, CellCentre(44)) && s.Feet() == FloorY(12));
  // The walk over the mesa's hill may already hop onto the high ledge above it.
  ROUTE_STEP(s.WalkTo(CellCentre(59)) && s.IdleUntil([&] { return s.Grounded(); }, 120));
  if (s.Feet() != FloorY(5)) ROUTE_STEP(s.Feet() == FloorY(9) && ClimbLedges(s, FloorY(5)));
  ROUTE_STEP(s.WalkTo(CellCentre(75), 3600, NoAutoJump()) && s.Feet() == FloorY(19));
  ROUTE_STEP(s.WalkTo(CellCentre(80), 600, NoAutoJump()) && s.IdleUntil([&] { return s.Grounded(); }, 120) &&
             s.Feet() == FloorY(27));
  ROUTE_STEP(WaitChalkBackUp(s, CellCentre(86), FloorY(20)));
  ROUTE_STEP(s.WalkTo(CellCentre(94), 600, NoAutoJump()) && s.Feet() == FloorY(27));
  ROUTE_STEP(JumpTo(s, CellCentre(97), 30) && s.Feet() == FloorY(20));
  // The walk up the big hill may hop onto the ledge above its top as well.
  ROUTE_STEP(s.WalkTo(CellCentre(111)) && s.IdleUntil([&] { return s.Grounded(); }, 120));
  if (s.Feet() != FloorY(10)) ROUTE_STEP(s.Feet() == FloorY(14) && ClimbLedges(s, FloorY(10)));
  ROUTE_STEP(s.WalkTo(CellCentre(109), 600, NoAutoJump()) && JumpTo(s, CellCentre(105)) && s.Feet() == FloorY(6));
  ROUTE_STEP(s.WalkTo(CellCentre(118), 600, NoAutoJump()));
  ROUTE_STEP(s.WalkTo(CellCentre(131)) && s.IdleUntil([&] { return s.Grounded(); }, 120) && s.Feet() == FloorY(24));
  ROUTE_STEP(s.Walk(
      +1, [&] { return s.State() != states::kGrass2; }, 3600));
  return s.State() == states::Enter(states::kOverworld) || s.State() == states::kOverworld;
}

// Grass3 to its black power-up, bonus level 1 to its exit: from the second stepping stone down onto the
// low platform and a jump into the black crayon above its hole; in the bonus level along the bottom
// floor, over the pen, up the mound onto the exit platform and a jump into the exit.
PLUMQUILL_ROUTE(grass3_bonus1, "grass3-bonus1.keys") {
  const int exitX = 1072;
  s.Enter(states::kGrass3);
  ROUTE_STEP(s.WalkTo(CellCentre(13), 600, NoAutoJump()) && JumpTo(s, CellCentre(18)) && s.Feet() == FloorY(24));
  ROUTE_STEP(s.WalkTo(CellCentre(19), 600, NoAutoJump()) && JumpTo(s, CellCentre(24)) && s.Feet() == FloorY(22));
  ROUTE_STEP(s.Walk(
      +1, [&] { return s.CentreX() >= CellCentre(26); }, 120, NoAutoJump()));
  ROUTE_STEP(s.IdleUntil([&] { return s.Grounded(); }, 240) && s.Feet() == FloorY(43));
  ROUTE_STEP(s.WalkTo(CellCentre(31), 600, NoAutoJump()));
  auto inBonus = [&] { return s.State() == states::kBonusLevel1; };
  ROUTE_STEP(JumpTo(s, exitX, 24) && s.IdleUntil(inBonus, 60));
  // Bonus level 1.
  ROUTE_STEP(s.WalkTo(CellCentre(36)) && s.IdleUntil([&] { return s.Grounded(); }, 120) && s.Feet() == FloorY(49));
  ROUTE_STEP(JumpTo(s, CellCentre(39)) && s.Feet() == FloorY(46));
  ROUTE_STEP(s.WalkTo(CellCentre(38), 600, NoAutoJump()) && JumpTo(s, CellCentre(35)) && s.Feet() == FloorY(43));
  auto leftBonus = [&] { return s.State() != states::kBonusLevel1; };
  for (int i = 0; i < 30 && !leftBonus(); ++i) s.Keys({keys::kKeyW, keys::kKeyA});
  ROUTE_STEP(s.IdleUntil(leftBonus, 120));
  s.Idle(1);
  return s.State() == states::Enter(states::kScoreTally) || s.State() == states::kScoreTally;
}
