// The snow world's routes: Snow1 and snowlevel1.
#include "core/game.h"
#include "core/states.h"
#include "route_recorder/steer.h"
#include "world/player.h"

PLUMQUILL_ROUTE(snow1, "snow1.xml.keys") { return WalkRightToTheEnd(s, states::kSnow1); }
PLUMQUILL_ROUTE(snowlevel1, "snowlevel1.xml.keys") { return WalkRightToTheEnd(s, states::kSnowLevel1); }
