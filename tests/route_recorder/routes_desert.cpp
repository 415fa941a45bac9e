// The desert world's routes: Desert1, Desert3, and bonus level 2 from Desert1.
#include "core/game.h"
#include "core/states.h"
#include "route_recorder/steer.h"
#include "world/player.h"

PLUMQUILL_ROUTE(desert1, "desert1(new).xml.keys") { return WalkRightToTheEnd(s, states::kDesert1); }
PLUMQUILL_ROUTE(desert3, "desert3.xml.keys") { return WalkRightToTheEnd(s, states::kDesert3); }
