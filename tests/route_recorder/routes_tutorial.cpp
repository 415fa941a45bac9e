// The tutorial's route: walk and jump to the pen and over it, climb to the drawing ground, draw a step
// to the pillar's Bebo and a bridge over the gap, take the brown crayon, look at the wall beyond the soft
// blocks, dig down through both rows and walk to the last Bebo.
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/states.h"
#include "route_recorder/steer.h"
#include "world/player.h"

namespace {

constexpr int kCell = 32;
// The centre of a cell column and the top of a cell row, in world pixels.
constexpr int Column(int c) { return kCell * c + kCell / 2; }
constexpr int Row(int r) { return kCell * r; }

}  // namespace

PLUMQUILL_ROUTE(tutorial, "finaltutorial2.xml.keys") {
  s.Enter(states::kTutorial);
  auto landed = [&] { return s.Grounded(); };
  auto at = [&](int x) { return [&s, x] { return s.CentreX() >= x; }; };
  // Walking and jumping, over the pen, up the steps to the drawing ground.
  if (!s.WalkTo(Column(112))) return false;
  // A drawn step at the pillar's foot, onto it and onto the pillar.
  s.DrawAt(Column(113), Row(15) + 16);
  if (!s.Walk(+1, at(Column(115))) || !s.Walk(0, landed)) return false;
  cWalkStyle noJump;
  noJump.autoJump = false;
  if (!s.WalkTo(Column(121), 600, noJump) || !s.Walk(0, landed)) return false;
  // The bridge over the gap, cell by cell.
  std::vector<std::pair<int, int>> bridge;
  for (int c = 122; c <= 131; ++c) bridge.emplace_back(Column(c), Row(16) + 16);
  s.DrawStroke(bridge);
  if (!s.Walk(+1, at(Column(133)), 600, noJump)) return false;
  // On to the brown crayon and the soft blocks; the wall beyond them, then back onto them to dig.
  if (!s.WalkTo(Column(201)) || !s.WalkTo(Column(195))) return false;
  for (int row : {16, 21}) {
    s.Dig(80);
    if (!s.Walk(
            0, [&] { return s.Grounded() && s.Feet() > Row(row); }, 240))
      return false;
  }
  // The room under the blocks and the last Bebo.
  return s.Walk(
             +1, [&] { return s.State() != states::kTutorial; }, 60 * 60) &&
         (s.State() == states::Enter(states::kOverworld) || s.State() == states::kOverworld);
}
