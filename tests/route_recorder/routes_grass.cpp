// The grass world's routes: Grass1, Grass3, Grass2, and bonus level 1 from Grass3.
#include "core/game.h"
#include "core/states.h"
#include "route_recorder/steer.h"
#include "world/player.h"

PLUMQUILL_ROUTE(grass1, "grass1.xml.keys") { return WalkRightToTheEnd(s, states::kGrass1); }
PLUMQUILL_ROUTE(grass3, "grass3.xml.keys") { return WalkRightToTheEnd(s, states::kGrass3); }
PLUMQUILL_ROUTE(grass2, "grass2.xml.keys") { return WalkRightToTheEnd(s, states::kGrass2); }

// Grass3 to its black power-up, bonus level 1 to its exit: walk right past the step below the exit's
// high floor, then jump left onto it and walk into the exit.
PLUMQUILL_ROUTE(grass3_bonus1, "grass3-bonus1.keys") {
  const int stepX = 1300, exitFloor = 1280;
  s.Enter(states::kGrass3);
  auto overStep = [&] { return s.CentreX() >= stepX; };
  auto landed = [&] { return s.Grounded(); };
  auto onHighFloor = [&] { return s.Grounded() && s.Feet() == exitFloor; };
  cWalkStyle hop;
  hop.jumpAlways = true;
  auto leftBonus = [&] { return s.State() != states::kBonusLevel1 && s.State() != states::Enter(states::kBonusLevel1); };
  return s.Walk(+1, overStep) && s.Walk(0, landed) && s.Walk(-1, onHighFloor, 3600, hop) &&
         s.Walk(-1, [&] { return s.State() != states::kGrass3; }) &&
         s.Walk(+1, [&] { return s.State() == states::kBonusLevel1 && overStep(); }) && s.Walk(0, landed) &&
         s.Walk(-1, [&] { return onHighFloor() || leftBonus(); }, 3600, hop) && s.Walk(-1, leftBonus) &&
         s.State() == states::Enter(states::kScoreTally);
}
