// The tutorial's route.
#include "core/game.h"
#include "core/states.h"
#include "route_recorder/steer.h"
#include "world/player.h"

PLUMQUILL_ROUTE(tutorial, "finaltutorial2.xml.keys") { return WalkRightToTheEnd(s, states::kTutorial); }
