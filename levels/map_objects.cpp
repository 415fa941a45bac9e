/*
 * Turns one element of a level's objects into something in the running game, through a switch on
 * its kind. Two kinds only move a player that already exists, while the others construct an object
 * at the element's coordinates. A power-up also needs a command, which PowerUpCommand picks from
 * its colour.
 */
#include "levels/map_objects.h"

#include "core/game.h"
#include "gui/gui_manager.h"
#include "world/enemies/enemy.h"
#include "world/objects/collectible.h"
#include "world/objects/conveyor.h"
#include "world/objects/hint.h"
#include "world/objects/power_up.h"
#include "world/player.h"

Command PowerUpCommand(std::uint32_t colour) {
  switch (colour) {
    case kCrayonRed:
      return PowerUpRed;
    case kCrayonGreen:
      return PowerUpGreen;
    case kCrayonYellow:
      return PowerUpYellow;
    case kCrayonPurple:
      return PowerUpPurple;
    case kCrayonBrown:
      return PowerUpBrown;
    case kCrayonBlack:
      return PowerUpBlack;
    default:
      return CallbackNotSet;
  }
}

void CreateMapObject(cGame& game, const cMapObjectDesc& object) {
  switch (object.kind) {
    case eMapObjectKind::kPlayer:
      // Without a first player the element has no effect.
      if (game.m_Player1) game.m_Player1->SetPosition(object.x, object.y);
      break;
    case eMapObjectKind::kZuzud:
      // Player 2 exists and takes its start from the file only when a versus arena is entered.
      if (game.GetState() == states::Enter(states::kVersusLevel) && game.m_Player2) {
        game.m_Player2->SetPosition(object.x, object.y);
      }
      break;
    case eMapObjectKind::kConveyor:
      new cConveyor(object.x, object.y, object.length, object.direction);
      break;
    case eMapObjectKind::kHint: {
      // The pointer is held just long enough to set the text; the class list owns the hint, so it
      // is not freed here.
      cHint* hint = new cHint(object.hintKind, object.x, object.y, 0, 0, 0, 0, 0);
      hint->SetHoverText(object.hoverText);
      break;
    }
    case eMapObjectKind::kZave:
      new cCollectible(object.x, object.y, object.colour);
      break;
    case eMapObjectKind::kPowerUp:
      // A colour with no case in PowerUpCommand still makes a power-up, one that carries
      // CallbackNotSet.
      new cPowerUp(object.colour, object.x, object.y, PowerUpCommand(object.colour));
      break;
    case eMapObjectKind::kEnemy:
      CreateEnemy(static_cast<std::uint32_t>(object.enemyKind), game.m_EntityManager, object.x, object.y);
      break;
  }
}
