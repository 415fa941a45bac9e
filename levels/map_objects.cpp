#include "levels/map_objects.h"

#include "core/app.h"
#include "core/game.h"
#include "world/player.h"

namespace {

// The enter value of a versus arena: player 2 exists and its start is taken from the file.
constexpr std::int32_t kVersusEnterState = 25;

// Reports the missing callback, as every command slot without a command does.
void CallbackNotSetCommand() { ErrorBox("Callback function not set.", kErrorCaption); }

}  // namespace

Command PowerUpCommand(std::uint32_t colour) {
  switch (colour) {
    case 0xFFFF0000u: return PowerUpRed;
    case 0xFF00FF00u: return PowerUpGreen;
    case 0xFFFFFF00u: return PowerUpYellow;
    case 0xFF8000FFu: return PowerUpPurple;
    case 0xFFAA5500u: return PowerUpBrown;
    case 0xFF000000u: return PowerUpBlack;
    default: return CallbackNotSetCommand;
  }
}

void CreateMapObject(cGame& game, const cMapObjectDesc& object) {
  switch (object.kind) {
    case eMapObjectKind::kPlayer:
      if (game.m_Player1) game.m_Player1->SetPosition(object.x, object.y);
      break;
    case eMapObjectKind::kZuzud:
      if (game.GetState() == kVersusEnterState && game.m_Player2) game.m_Player2->SetPosition(object.x, object.y);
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
