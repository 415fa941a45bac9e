// The desert world's routes: Desert1, Desert3, and bonus level 2 from Desert1.
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/base/globals.h"
#include "core/game.h"
#include "core/states.h"
#include "platform/key_codes.h"
#include "route_recorder/steer.h"
#include "world/auto_list.h"
#include "world/enemies/enemy.h"
#include "world/player.h"

namespace {

const bool g_Trace = std::getenv("PLUMQUILL_ROUTE_TRACE") != nullptr;

// Says where the crayon is when a step fails, so a broken recipe is quick to mend.
bool Step(cSteer& s, bool ok, const char* what) {
  if (!ok || g_Trace) {
    std::fprintf(stderr, "  %s %s: frame %d x %d feet %d state %d\n", ok ? "after" : "FAILED", what, s.Frames(),
                 s.CentreX(), s.Feet(), s.State());
  }
  return ok;
}

// The first live enemy whose sprite's left edge lies in [x0, x1).
cEnemy* EnemyIn(int x0, int x1) {
  for (cEnemy* e = cAutoList<cEnemy>::First(); e; e = cAutoList<cEnemy>::Next()) {
    if (!e->IsDead() && e->GetX() >= x0 && e->GetX() < x1) return e;
  }
  return nullptr;
}

// Wraps a walk's goal so that a trace shows the crayon every 30 frames.
cUntil Traced(cSteer& s, cUntil done) {
  return [&s, done] {
    if (g_Trace && s.Frames() % 30 == 0) {
      std::fprintf(stderr, "    frame %d x %d feet %d state %d bebos %d%s\n", s.Frames(), s.CentreX(), s.Feet(),
                   s.State(), g_Game->m_BebosCollected, s.Player() && s.Player()->IsDead() ? " dead" : "");
    }
    return done();
  };
}

// Waits (standing) until a plane flying left towards the crayon is between near and far pixels ahead,
// then jumps right over it: the jump clears its height long before they meet.
bool JumpOverPlane(cSteer& s, int x0, int x1, int near, int far) {
  int lastX = 0;
  bool seen = false;
  const bool ok = s.IdleUntil(
      [&] {
        cEnemy* plane = EnemyIn(x0, x1);
        if (!plane) return false;
        const int ahead = plane->GetX() + 50 - s.CentreX();
        const bool coming = seen && plane->GetX() < lastX;
        lastX = plane->GetX();
        seen = true;
        return coming && ahead >= near && ahead <= far;
      },
      60 * 20);
  return ok && s.Jump(+1, 24);
}

bool Finished(cSteer& s, std::int32_t running) {
  return s.Walk(
             0, [&] { return s.State() != running; }, 60 * 10) &&
         (s.State() == states::Enter(states::kOverworld) || s.State() == states::kOverworld);
}

// Desert1 from its start to the foot of the green ledge: the brown crayon, the dig under the wall and
// into the pocket, over the patrolling pen, the red pen left in its trench, a drawn bridge over the chasm,
// over the plane, and on over the conveyor to the green crayon.
bool Desert1ToTheGreenLedge(cSteer& s) {
  auto past = [&](int x) { return Traced(s, [&s, x] { return s.CentreX() >= x; }); };
  auto landed = [&] { return s.Grounded(); };
  auto standOn = [&](int feet) { return [&s, feet] { return s.Grounded() && s.Feet() == feet; }; };
  if (!Step(s, s.WalkTo(17 * 32), "to the first break row")) return false;
  for (int i = 0; i < 300 && s.Feet() < 1400; ++i) s.Dig(1);
  if (!Step(s, s.Walk(0, standOn(1440), 120), "dug under the wall")) return false;
  if (!Step(s, s.Walk(+1, past(34 * 32 + 8)), "onto the pocket's lid")) return false;
  if (!Step(s, s.Walk(0, landed, 120) && s.WalkTo(36 * 32 + 16), "on the lid")) return false;
  for (int i = 0; i < 300 && s.Feet() < 1420; ++i) s.Dig(1);
  if (!Step(s, s.Walk(0, standOn(1472), 120), "in the pocket")) return false;
  // Up to the pen's platform once the pen has walked to its far end; then over it as it turns back.
  if (!Step(s, s.Walk(+1, past(42 * 32)), "below the pen's platform")) return false;
  if (!Step(s, s.Walk(0, landed, 120), "stand")) return false;
  auto penAtFarEnd = [&] {
    cEnemy* pen = EnemyIn(45 * 32 - 64, 53 * 32);
    return pen && pen->GetX() + 32 >= 51 * 32 + 16;
  };
  if (!Step(s, s.IdleUntil(penAtFarEnd, 60 * 12), "pen at its far end")) return false;
  if (!Step(s, s.Walk(+1, past(59 * 32)), "to the bridge")) return false;
  if (!Step(s, s.Walk(+1, past(71 * 32)), "before the red pen's trench")) return false;
  if (!Step(s, s.Walk(0, landed, 120), "stand")) return false;
  auto penInTrench = [&] {
    cEnemy* pen = EnemyIn(73 * 32 - 64, 75 * 32);
    return pen && pen->GetY() + 96 >= 44 * 32;
  };
  if (!Step(s, s.IdleUntil(penInTrench, 60 * 12), "red pen in its trench")) return false;
  if (!Step(s, s.Walk(+1, past(93 * 32 + 16)), "to the chasm")) return false;
  cWalkStyle noJump;
  noJump.autoJump = false;
  if (!Step(s, s.WalkTo(94 * 32 + 16, 600, noJump), "at the chasm's edge")) return false;
  // A bridge of drawn blocks in row 42, the floor's own row, from the edge across.
  std::vector<std::pair<int, int>> bridge;
  for (int c = 95; c <= 106; ++c) bridge.emplace_back(c * 32 + 16, 42 * 32 + 16);
  s.DrawStroke(bridge);
  if (!Step(s, s.Walk(+1, past(109 * 32)), "over the drawn bridge")) return false;
  if (!Step(s, s.Walk(0, landed, 120), "before the plane's wall")) return false;
  if (!Step(s, s.Walk(+1, past(110 * 32 + 8)) && s.Walk(0, landed, 120), "on the plane's wall")) return false;
  if (!Step(s, JumpOverPlane(s, 110 * 32, 130 * 32, 120, 180), "over the plane")) return false;
  // Hopping along the conveyor: in the air it does not push back.
  cWalkStyle hop;
  hop.jumpAlways = true;
  if (!Step(s, s.Walk(+1, past(150 * 32)), "to the conveyor")) return false;
  if (!Step(s, s.Walk(+1, past(157 * 32 + 16), 600, hop), "along the conveyor")) return false;
  if (!Step(s, s.Walk(0, landed, 120), "on the step")) return false;
  if (!Step(s, s.Walk(+1, past(180 * 32)), "over the pit and the steps")) return false;
  if (!Step(s, s.Walk(0, landed, 120), "above the pen's walk")) return false;
  auto penFarRight = [&] {
    cEnemy* pen = EnemyIn(181 * 32 - 64, 196 * 32);
    return pen && pen->GetX() + 32 >= 193 * 32;
  };
  if (!Step(s, s.IdleUntil(penFarRight, 60 * 15), "pen at its far end")) return false;
  if (!Step(s, s.Walk(+1, past(201 * 32)), "to the green crayon")) return false;
  return Step(s, s.Walk(0, landed, 120), "green");
}

// From beside a high ledge: straight up with the jump held, then over onto it.
bool HighJumpOnto(cSteer& s, int direction, int feet) {
  const int side = direction > 0 ? keys::kKeyD : keys::kKeyA;
  s.Keys({keys::kKeyW}, 16);
  s.Keys({keys::kKeyW, side}, 10);
  s.IdleUntil([&] { return s.Grounded(); }, 120);
  return s.Grounded() && s.Feet() == feet;
}

}  // namespace

PLUMQUILL_ROUTE(desert1, "desert1(new).xml.keys") {
  s.Enter(states::kDesert1);
  if (!Desert1ToTheGreenLedge(s)) return false;
  auto past = [&](int x) { return Traced(s, [&s, x] { return s.CentreX() >= x; }); };
  cWalkStyle noJump;
  noJump.autoJump = false;
  // The green crayon's Zave ledge, then across the pen's pit from wall top to wall top, and to the end.
  if (!Step(s, s.WalkTo(209 * 32 + 12, 600, noJump), "beside the Zave ledge")) return false;
  if (!Step(s, HighJumpOnto(s, +1, 33 * 32), "onto the Zave ledge")) return false;
  if (!Step(s, s.Walk(+1, past(222 * 32 + 8)), "onto the first wall")) return false;
  if (!Step(s,
            s.Walk(
                0, [&] { return s.Grounded(); }, 120) &&
                s.WalkTo(224 * 32 + 20, 600, noJump),
            "wall top"))
    return false;
  if (!Step(s, s.Jump(+1, 24) && s.Feet() == 38 * 32, "to the second wall")) return false;
  if (!Step(s, s.Walk(+1, Traced(s, [&] { return s.State() != states::kDesert1; }), 60 * 20), "to the end"))
    return false;
  return s.State() == states::Enter(states::kOverworld) || s.State() == states::kOverworld;
}

// Desert3: up the mesas and the stack of shelves to the top Zave, down over the pen's mesa to the brown
// crayon and the dig under the butte, the conveyor to the pit, the steps up to the planes' plateau (the
// planes jumped when they come towards the crayon), the red pen's trench, down into the valley and up the
// ledges to the last mesa.
PLUMQUILL_ROUTE(desert3, "desert3.xml.keys") {
  s.Enter(states::kDesert3);
  auto past = [&](int x) { return Traced(s, [&s, x] { return s.CentreX() >= x; }); };
  auto landed = [&] { return s.Grounded(); };
  // A ledge lifts the crayon as soon as its feet come near: a short hop, released, climbs one.
  auto hopUpTo = [&](int feet) {
    for (int i = 0; i < 6 && s.Feet() != feet; ++i) {
      s.Keys({keys::kKeyW}, 2);
      if (!s.IdleUntil(landed, 120)) return false;
      s.Idle(2);
    }
    return s.Feet() == feet;
  };
  if (!Step(s, s.WalkTo(30 * 32 + 16), "under the shelves")) return false;
  if (!Step(s, s.Walk(0, landed, 120) && hopUpTo(10 * 32), "up to the third shelf")) return false;
  if (!Step(s, s.WalkTo(28 * 32 + 16) && s.WalkTo(30 * 32 + 16), "the third shelf's Zave")) return false;
  if (!Step(s, hopUpTo(7 * 32), "up to the top shelf")) return false;
  // Off the shelves without jumping onto the pen's mesa, then over the pen held in place by the conveyor.
  cWalkStyle noJump;
  noJump.autoJump = false;
  if (!Step(s, s.Walk(+1, past(37 * 32), 600, noJump) && s.Walk(0, landed, 120), "on the pen's mesa")) return false;
  // The jump over the pen carries the crayon over the brown crayon: back for it, then onto the break row.
  if (!Step(s, s.Walk(+1, past(51 * 32)) && s.Walk(0, landed, 120), "in the shaft")) return false;
  // Off the shaft's shelf (if the jump ended on it) to the floor and the brown crayon.
  auto onShaftFloor = [&] { return s.Grounded() && s.Feet() == 26 * 32; };
  if (!Step(s, s.WalkTo(48 * 32 + 16, 600, noJump) && s.Walk(0, landed, 120), "off the shelf")) return false;
  if (!Step(s, onShaftFloor() && s.WalkTo(48 * 32 + 16, 600, noJump), "the brown crayon")) return false;
  if (!Step(s, s.WalkTo(53 * 32 + 16, 600, noJump), "on the break row")) return false;
  for (int i = 0; i < 300 && s.Feet() < 900; ++i) s.Dig(1);
  if (!Step(s,
            s.Walk(
                0, [&] { return s.Grounded() && s.Feet() == 960; }, 120),
            "dug through"))
    return false;
  if (!Step(s, s.Walk(+1, past(98 * 32 + 16)), "to the planes' wall")) return false;
  if (!Step(s,
            s.Walk(
                0, [&] { return s.Grounded(); }, 120),
            "on the wall"))
    return false;
  if (!Step(s, JumpOverPlane(s, 3100, 3600, 120, 180), "over the first plane")) return false;
  if (!Step(s, s.Walk(+1, past(112 * 32 + 16)), "onto the block")) return false;
  if (!Step(s,
            s.Walk(
                0, [&] { return s.Grounded(); }, 120),
            "on the block"))
    return false;
  if (!Step(s, JumpOverPlane(s, 3600, 4100, 120, 180), "over the second plane")) return false;
  if (!Step(s, s.Walk(+1, past(130 * 32 + 16)), "to the red pen's trench")) return false;
  if (!Step(s,
            s.Walk(
                0, [&] { return s.Grounded(); }, 120),
            "before the trench"))
    return false;
  auto penInTrench = [&] {
    cEnemy* pen = EnemyIn(132 * 32 - 64, 134 * 32);
    return pen && pen->GetY() + 96 >= 15 * 32;
  };
  if (!Step(s, s.IdleUntil(penInTrench, 60 * 12), "red pen in its trench")) return false;
  if (!Step(s, s.Jump(+1, 24), "over the trench")) return false;
  // The three ledges overlap above column 155: straight jumps climb them.
  if (!Step(s, s.WalkTo(155 * 32 + 16), "under the ledges")) return false;
  if (!Step(s, hopUpTo(17 * 32), "up the ledges")) return false;
  if (!Step(s, s.Walk(+1, past(161 * 32 + 16)), "onto the pillar")) return false;
  // Down onto the last mesa once its pen walks away to the far end, then over it as it comes back.
  auto penAway = [&] {
    cEnemy* pen = EnemyIn(163 * 32 - 64, 177 * 32);
    return !pen || pen->GetX() > 170 * 32;
  };
  if (!Step(s, s.IdleUntil(penAway, 60 * 12), "pen away")) return false;
  if (!Step(s, s.Walk(+1, Traced(s, [&] { return s.State() != states::kDesert3; }), 60 * 20), "to the end"))
    return false;
  return Finished(s, states::kDesert3);
}

// Desert1 to the black power-up on the green ledge, then bonus level 2: the red pen is left to charge
// into a trench, the black pen passed as it turns back, and from the first red crayon on (renewed by the
// second) the crayon beats what it meets, over the blocks, the conveyor and the steps to the exit.
PLUMQUILL_ROUTE(desert1_bonus2, "desert1-bonus2.keys") {
  s.Enter(states::kDesert1);
  if (!Desert1ToTheGreenLedge(s)) return false;
  auto landed = [&] { return s.Grounded(); };
  cWalkStyle noJump;
  noJump.autoJump = false;
  if (!Step(s, s.WalkTo(202 * 32 + 10, 600, noJump), "beside the black power-up's ledge")) return false;
  if (!Step(s, HighJumpOnto(s, +1, 32 * 32), "onto the black power-up's ledge")) return false;
  if (!Step(s,
            s.Walk(
                +1, [&] { return s.State() == states::kBonusLevel2; }, 60, noJump),
            "into bonus level 2"))
    return false;
  auto past = [&](int x) { return Traced(s, [&s, x] { return s.CentreX() >= x; }); };
  auto redPenTrapped = [&] {
    cEnemy* pen = EnemyIn(29 * 32, 44 * 32);
    return pen && pen->GetY() + 96 >= 21 * 32;
  };
  if (!Step(s, s.Walk(0, landed, 120) && s.IdleUntil(redPenTrapped, 60 * 12), "red pen trapped")) return false;
  cWalkStyle hop;
  hop.jumpAlways = true;
  if (!Step(s, s.Walk(+1, past(30 * 32), 600, hop), "over the conveyor")) return false;
  if (!Step(s, s.Walk(+1, past(44 * 32 + 16)) && s.Walk(0, landed, 120), "before the black pen")) return false;
  auto penFarRight = [&] {
    cEnemy* pen = EnemyIn(46 * 32, 64 * 32);
    return pen && pen->GetX() + 32 >= 60 * 32;
  };
  if (!Step(s, s.IdleUntil(penFarRight, 60 * 20), "black pen at its far end")) return false;
  if (!Step(s, s.Walk(+1, past(69 * 32)), "to the first red crayon")) return false;
  if (!Step(s, s.Walk(+1, past(134 * 32)), "to the second red crayon")) return false;
  if (!Step(s, s.Walk(+1, past(222 * 32)), "to the conveyor")) return false;
  if (!Step(s, s.Walk(+1, past(234 * 32), 600, hop), "along the conveyor")) return false;
  auto left = [&] { return s.State() != states::kBonusLevel2; };
  auto onExitFloor = [&] { return s.Grounded() && s.Feet() == 13 * 32; };
  if (!Step(s, s.Walk(+1, Traced(s, onExitFloor), 60 * 10), "up the steps")) return false;
  if (!Step(s, s.Walk(+1, left, 120, noJump), "into the exit")) return false;
  return s.State() == states::Enter(states::kScoreTally) || s.State() == states::kScoreTally;
}
