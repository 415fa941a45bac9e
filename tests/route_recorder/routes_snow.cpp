// The snow world's routes: Snow1 and snowlevel1.
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/states.h"
#include "route_recorder/steer.h"
#include "world/auto_list.h"
#include "world/enemies/behaviors.h"
#include "world/enemies/enemy.h"
#include "world/player.h"

namespace {

// A walk that never jumps by itself.
cWalkStyle NoAutoJump() {
  cWalkStyle style;
  style.autoJump = false;
  return style;
}

constexpr int kCell = 32;
constexpr int kHallCannonX = 3168;
int CellCentre(int column) { return column * kCell + kCell / 2; }

bool Riding(cSteer& s) { return s.Player() && s.Player()->m_Cannon != nullptr; }

// Walks one way until a cannon takes the crayon, then waits for the ride to end on a floor.
bool RideCannon(cSteer& s, int direction, const cWalkStyle& style = {}) {
  if (!s.Walk(
          direction, [&] { return Riding(s); }, 1200, style))
    return false;
  return s.IdleUntil([&] { return !Riding(s) && s.Grounded(); }, 300);
}

// Holds the dig key until the crayon has sunk through `rows` rows of break blocks and stands again.
bool DigThrough(cSteer& s, int rows) {
  const int start = s.Feet();
  for (int i = 0; i < 400; ++i) {
    if (s.Grounded() && s.Feet() >= start + rows * kCell) return true;
    s.Dig(1);
  }
  return false;
}

// The enemy nearest the crayon whose feet stand on the given floor.
cEnemy* EnemyOnFloor(cSteer& s, int floor) {
  cEnemy* best = nullptr;
  for (cEnemy* e = cAutoList<cEnemy>::First(); e; e = cAutoList<cEnemy>::Next()) {
    if (std::abs(e->GetY() + 96 - floor) > 16) continue;
    if (!best || std::abs(e->GetX() - s.CentreX()) < std::abs(best->GetX() - s.CentreX())) best = e;
  }
  return best;
}

// Waits by the left wall for the red pen's charge, jumps over it and lets it run into the wall; true once it
// lies stunned.
bool BaitPenIntoWall(cSteer& s, int floor) {
  constexpr int kCharging = 3, kBonking = 4, kStunned = 5;
  for (int i = 0; i < 1500; ++i) {
    cEnemy* pen = EnemyOnFloor(s, floor);
    if (!pen || !pen->m_Behavior) return false;
    const int state = pen->m_Behavior->m_State;
    if (state == kBonking || state == kStunned) return true;
    const int ahead = pen->GetX() + 32 - s.CentreX();
    if (state == kCharging && ahead > 0 && ahead < 120 && s.Grounded()) {
      s.Jump(+1, 24);
    } else {
      s.Idle(1);
    }
  }
  return false;
}

// The chalk whose 128-pixel frame is centred over the given x.
cEnemy* EnemyOver(int x) {
  for (cEnemy* e = cAutoList<cEnemy>::First(); e; e = cAutoList<cEnemy>::Next()) {
    if (std::abs(e->GetX() + 64 - x) <= 16) return e;
  }
  return nullptr;
}

// The paper plane flying with its frame centred at height y.
cEnemy* EnemyFlyingAt(int y) {
  for (cEnemy* e = cAutoList<cEnemy>::First(); e; e = cAutoList<cEnemy>::Next()) {
    if (std::abs(e->GetY() + 25 - y) <= 4) return e;
  }
  return nullptr;
}

// Waits before a chalk until it has risen back to the top after a drop, then walks on under it while it waits.
bool PassUnderChalk(cSteer& s, int chalkX, const cWalkStyle& style = {}) {
  constexpr int kRising = 3, kWaiting = 0;
  cEnemy* chalk = EnemyOver(chalkX);
  if (!chalk || !chalk->m_Behavior) return false;
  if (!s.WalkTo(chalkX - 110, 600, style)) return false;
  if (!s.IdleUntil([&] { return chalk->m_Behavior->m_State == kRising; }, 600)) return false;
  if (!s.IdleUntil([&] { return chalk->m_Behavior->m_State == kWaiting; }, 600)) return false;
  return s.WalkTo(chalkX + 90, 600, style);
}

}  // namespace

// Snow1: the start field's break row, the drawn bridge over the tunnel's pit, then the five cannons in turn
// (hall, ledge, platform, summit, cave) with the Zaves on the way.
PLUMQUILL_ROUTE(snow1, "snow1.xml.keys") {
  cWalkStyle noJump;
  noJump.autoJump = false;
  s.Enter(states::kSnow1);
  // Start field: down from the start plateau, up onto the hop ledge's Zave, under the chalk to the brown
  // crayon, on to the break row.
  if (!s.WalkTo(CellCentre(48)) || !s.Jump(0)) return false;
  if (!PassUnderChalk(s, CellCentre(52), noJump)) return false;
  if (!s.WalkTo(CellCentre(57), 600, noJump) || !DigThrough(s, 8)) return false;
  // Tunnel: a bridge drawn over the pit, then the steps up to the hall's cannon.
  if (!s.WalkTo(63 * kCell + 12, 600, noJump)) return false;
  std::vector<std::pair<int, int>> bridge;
  for (int c = 64; c <= 71; ++c) bridge.emplace_back(CellCentre(c), 56 * kCell + 16);
  s.DrawStroke(bridge);
  if (!s.WalkTo(CellCentre(78))) return false;
  // The hall's cannon, fired once the paper plane is well away from the shot's path: up to the ledge.
  if (!s.WalkTo(kHallCannonX - 60)) return false;
  cEnemy* plane = EnemyFlyingAt(38 * kCell + 16);
  if (!plane || !s.IdleUntil([&] { return std::abs(plane->GetX() + 50 - kHallCannonX) > 240; }, 900)) return false;
  if (!RideCannon(s, +1)) return false;
  if (!RideCannon(s, -1)) return false;  // the ledge's cannon: onto the platform
  if (!RideCannon(s, +1)) return false;  // the platform's cannon: onto the flank
  if (!RideCannon(s, -1)) return false;  // up the steps to the summit cannon: onto the plateau
  // Plateau: off its right end, under it to the far left Zave, back to the brown crayon and the double row.
  if (!s.WalkTo(49 * kCell)) return false;
  if (!s.WalkTo(CellCentre(3), 1200) || !BaitPenIntoWall(s, 27 * kCell)) return false;
  if (!s.WalkTo(CellCentre(28), 1200, noJump) || !DigThrough(s, 16)) return false;
  // Cave: left under the spider to its cannon, which lands on the shelf; along it to the last Zave.
  if (!RideCannon(s, -1, noJump)) return false;
  return s.Walk(
             +1, [&] { return s.State() != states::kSnow1; }, 900, noJump) &&
         s.State() == states::Enter(states::kOverworld);
}

// snowlevel1: the ledge's Zave over the belt, the green crayon onto the pillar, over the pit and the pen, the
// yellow crayon's drift across the chasm, and under the two chalks while they wait at the top.
PLUMQUILL_ROUTE(snowlevel1, "snowlevel1.xml.keys") {
  s.Enter(states::kSnowLevel1);
  if (!s.Walk(+1, [&] { return s.CentreX() >= CellCentre(24); }) || !s.Jump(+1)) return false;
  if (!s.WalkTo(CellCentre(46)) || !s.IdleUntil([&] { return s.Grounded(); }, 120) ||
      !s.WalkTo(CellCentre(48), 600, NoAutoJump()) || !s.WalkTo(CellCentre(58)))
    return false;
  if (!s.WalkTo(CellCentre(93)) || !s.IdleUntil([&] { return s.Grounded(); }, 120) ||
      !s.WalkTo(CellCentre(90), 600, NoAutoJump()))
    return false;
  // Off the cliff: the slow fall carries the crayon over the chasm while it holds right, then it sinks.
  if (!s.Walk(+1, [&] { return s.CentreX() > 112 * kCell; }) || !s.Walk(
                                                                    0, [&] { return s.Grounded(); }, 600))
    return false;
  if (!PassUnderChalk(s, CellCentre(120)) || !PassUnderChalk(s, CellCentre(128))) return false;
  if (!s.Walk(
          +1, [&] { return s.State() != states::kSnowLevel1; }, 1800))
    return false;
  return s.State() == states::Enter(states::kOverworld);
}
