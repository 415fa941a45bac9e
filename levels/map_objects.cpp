#include "levels/map_objects.h"

#include "core/app.h"
#include "core/game.h"
#include "world/player.h"

namespace {

// Reports the missing callback, as every command slot without a command does.
void CallbackNotSetCommand() { ErrorBox("Callback function not set.", kErrorCaption); }

}  // namespace

Command PowerUpCommand(std::uint32_t colour) {
  switch (colour) {
    case kCrayonRed: return PowerUpRed;
    case kCrayonGreen: return PowerUpGreen;
    case kCrayonYellow: return PowerUpYellow;
    case kCrayonPurple: return PowerUpPurple;
    case kCrayonBrown: return PowerUpBrown;
    case kCrayonBlack: return PowerUpBlack;
    default: return CallbackNotSetCommand;
  }
}

void CreateMapObject(cGame& game, const cMapObjectDesc& object) {
  switch (object.kind) {
    case eMapObjectKind::kPlayer:
      if (game.m_Player1) game.m_Player1->SetPosition(object.x, object.y);
      break;
    case eMapObjectKind::kZuzud:
      // Player 2 exists and takes its start from the file only when a versus arena is entered.
      if (game.GetState() == states::Enter(states::kVersusLevel) && game.m_Player2) {
        game.m_Player2->SetPosition(object.x, object.y);
      }
      break;
    case eMapObjectKind::kZave:
    case eMapObjectKind::kPowerUp:
    case eMapObjectKind::kConveyor:
    case eMapObjectKind::kHint:
    case eMapObjectKind::kEnemy:
      // Not made yet: skipped like an element of an unknown name.
      break;
  }
}
