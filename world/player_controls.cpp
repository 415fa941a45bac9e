// The keyboard controls: the single-player set steers player 1 at a fixed speed, the versus set steers
// both players from one keyboard with acceleration and friction. Both read the contact flags that the
// previous frame's collision pass wrote.
#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/sprite.h"
#include "graphics/tile_map.h"
#include "graphics/tile_size.h"
#include "input/input_manager.h"
#include "world/collision/collision_manager.h"
#include "world/drawing_tool.h"
#include "world/objects/break_block.h"
#include "world/objects/cannon.h"
#include "world/player.h"

namespace {

using namespace keys;

// The keys of one frame as the single-player set reads them; with no input manager nothing is held.
struct SinglePlayerKeys {
  bool jump = false;
  bool left = false;
  bool right = false;
  bool dig = false;  // brown crayon only
  bool red = false;  // Q and X together
};

SinglePlayerKeys ReadSinglePlayerKeys(const cInputManager* input) {
  SinglePlayerKeys k;
  if (!input) return k;
  k.jump = input->AnyHeld({kKeyW, kKeySpace, kKeyUp, kKeyPad8});
  k.left = input->AnyHeld({kKeyA, kKeyLeft, kKeyPad4});
  k.right = input->AnyHeld({kKeyD, kKeyRight, kKeyPad6});
  k.dig = input->AnyHeld({kKeyS, kKeyDown, kKeyPad5});
  k.red = input->Held(kKeyQ) && input->Held(kKeyX);
  return k;
}

// One versus player's keys: player 1 on W, A, D; player 2 on Up, Left, Right.
struct VersusKeys {
  bool jump = false;
  bool left = false;
  bool right = false;
};

VersusKeys ReadVersusKeys(const cInputManager* input, bool secondPlayer) {
  VersusKeys k;
  if (!input) return k;
  k.jump = input->Held(secondPlayer ? kKeyUp : kKeyW);
  k.left = input->Held(secondPlayer ? kKeyLeft : kKeyA);
  k.right = input->Held(secondPlayer ? kKeyRight : kKeyD);
  return k;
}

void ShowImage(cPlayer* p, std::uint32_t image) { p->GetSprite()->SetImage(image); }

bool Shows(const cPlayer* p, std::uint32_t image) { return p->GetSprite()->GetImage() == image; }

// A held jump key starts one jump from the ground; the key must be let go before the next one. The
// player's versus jump flag is set around the start so that the jump sound plays.
void JumpKey(cPlayer* p, bool held, int flag) {
  if (held && p->m_Grounded && p->m_JumpLatch == 0) {
    g_Game->m_VersusJump[flag] = 1;
    g_CollisionManager->StartJump(p, 3.0f);
    p->m_JumpLatch = 1;
    g_Game->m_VersusJump[flag] = 0;
    p->RestartAnimation();
  }
  if (!held && p->m_JumpLatch == 1) {
    p->m_JumpLatch = 0;
    g_Game->m_VersusJump[flag] = 0;
  }
}

// Riding a cannon shows the jump image while rising and the descent image after; true while the cannon
// holds on to the player, when no key is read.
bool RideCannon(cPlayer* p) {
  if (!p->m_Cannon) return false;
  if (p->m_VelocityY < 0.0f && !Shows(p, p->m_JumpImage)) ShowImage(p, p->m_JumpImage);
  if (p->m_VelocityY >= 0.0f && !Shows(p, p->m_DescentImage)) ShowImage(p, p->m_DescentImage);
  return p->m_Cannon->GetRelease() == 0;
}

// Single-player walking at a fixed speed. The blocked test is the side of the key, also when purple
// swaps the direction.
void Walk(cPlayer* p, bool leftKey) {
  const float toward = leftKey ? -1.0f : 1.0f;
  p->m_VelocityX = p->m_Colour == kCrayonPurple ? -toward : toward;
  p->m_Acceleration = 0.0f;
  if (leftKey ? p->m_BlockedLeft : p->m_BlockedRight) p->m_VelocityX = 0.0f;
  p->GetSprite()->SetMirrored(leftKey ? 1 : 0);
  if (p->m_Grounded) ShowImage(p, p->m_WalkImage);
  p->ResumeAnimation();
  p->m_IdleTimer.Restart();
}

// The speed scale walking in the direction of vx over the given slope: uphill is slower the steeper it is.
void SetSpeedBySlope(cPlayer* p) {
  if (p->m_VelocityX < 0.0f) {
    switch (p->m_SlopeKind) {
      case 1:
        p->m_SpeedScale = 4.0f;
        break;
      case 3:
        p->m_SpeedScale = 3.0f;
        break;
      case 5:
        p->m_SpeedScale = 2.0f;
        break;
      default:
        p->m_SpeedScale = 5.0f;
        break;
    }
  } else if (p->m_VelocityX > 0.0f) {
    switch (p->m_SlopeKind) {
      case 2:
        p->m_SpeedScale = 4.0f;
        break;
      case 4:
        p->m_SpeedScale = 3.0f;
        break;
      case 6:
        p->m_SpeedScale = 2.0f;
        break;
      default:
        p->m_SpeedScale = 5.0f;
        break;
    }
  }
}

// Follow a level or descending surface instead of leaving it; the floor test puts the player back on it.
void FollowGround(cPlayer* p) {
  if (g_CollisionManager->IsOnLevelOrDownhillGround(p)) p->m_VelocityY = 2.0f;
}

// Wears every break block in the row of cells under the feet, across the box.
void WearBlocksUnderFeet(cPlayer* p) {
  if (!g_TileMap) return;
  const std::int32_t row = CellOf(p->GetY() + p->m_BoxOffsetY + p->m_HalfHeight);
  const std::int32_t first = CellOf(p->GetX() + p->m_BoxOffsetX - p->m_HalfWidth);
  const std::int32_t last = CellOf(p->GetX() + p->m_BoxOffsetX + p->m_HalfWidth);
  for (std::int32_t column = first; column <= last; ++column) {
    const cTile* cell = g_TileMap->GetCell(column, row);
    if (!cell || cell->GetSurface() != kSurfaceBreakBlock) continue;
    if (cBreakBlock* block = cBreakBlock::FindByCell(cell)) block->Wear();
  }
}

// The brown crayon digs on the ground; standing still it shows the dig image.
void Dig(cPlayer* p) {
  if (!p->m_Grounded) return;
  if (p->m_VelocityX == 0.0f) p->ShowDigImage();
  WearBlocksUnderFeet(p);
}

// Standing still gives the crayon meter back one block per frame after a second, and in the tutorial
// one more per frame from half a second.
void RechargeWhileStill(const cPlayer* p) {
  cDrawingTool* tool = g_Game->m_DrawingTool;
  if (!tool) return;
  const float idle = p->m_IdleTimer.GetElapsed();
  if (g_Game->GetState() == states::kTutorial && idle > 0.5f) tool->RechargeOne();
  if (idle > 1.0f) tool->RechargeOne();
}

// Without a direction key the player stops at once and, on the ground, shows the idle image (the dig
// image stays while digging) and recharges the meter.
void Coast(cPlayer* p, bool digging) {
  p->m_VelocityX = 0.0f;
  if (p->m_Grounded) {
    if (!digging) ShowImage(p, p->m_IdleImage);
    p->ResumeAnimation();
    RechargeWhileStill(p);
  }
}

// Jump image while rising, descent image from the top of a jump; walking off a ledge shows the fall
// image from the fifth airborne frame on.
void ShowAirImage(cPlayer* p) {
  if (p->m_Jumping) {
    if (p->m_VelocityY < 0.0f) {
      ShowImage(p, p->m_JumpImage);
      return;
    }
    p->RestartAnimation();
    ShowImage(p, p->m_DescentImage);
    return;
  }
  if (!p->m_Grounded && p->m_VelocityY >= 0.0f && !Shows(p, p->m_DescentImage) && !Shows(p, p->m_FallImage)) {
    if (g_FallFrameCounter < 4) {
      ++g_FallFrameCounter;
      return;
    }
    p->RestartAnimation();
    ShowImage(p, p->m_FallImage);
    return;
  }
  g_FallFrameCounter = 0;
}

void VersusLeft(cPlayer* p) {
  p->m_Acceleration = p->m_VelocityX > -1.0f ? -p->m_RunAcceleration : 0.0f;
  if (p->m_BlockedLeft) p->m_VelocityX = 0.0f;
  p->GetSprite()->SetMirrored(1);
  if (p->m_Grounded) ShowImage(p, p->m_WalkImage);
  p->ResumeAnimation();
}

void VersusRight(cPlayer* p) {
  p->m_Acceleration = p->m_VelocityX < 1.0f ? p->m_RunAcceleration : 0.0f;
  if (p->m_BlockedRight) p->m_VelocityX = 0.0f;
  p->GetSprite()->SetMirrored(0);
  if (p->m_Grounded) ShowImage(p, p->m_WalkImage);
  p->ResumeAnimation();
}

// Without a direction key a versus player brakes at half its run acceleration and stops below 0.1.
void VersusCoast(cPlayer* p) {
  if (p->m_Grounded) {
    ShowImage(p, p->m_IdleImage);
    p->ResumeAnimation();
  }
  if (p->m_VelocityX < -0.1f) {
    p->m_Acceleration = 0.5f * p->m_RunAcceleration;
  } else if (p->m_VelocityX > 0.1f) {
    p->m_Acceleration = -0.5f * p->m_RunAcceleration;
  } else {
    p->m_Acceleration = 0.0f;
    p->m_VelocityX = 0.0f;
  }
}

}  // namespace

void cPlayer::HandleInput(cInputManager* input) {
  cPlayer* p = g_Game ? g_Game->m_Player1 : nullptr;
  if (!p) return;
  const SinglePlayerKeys held = ReadSinglePlayerKeys(input);
  const bool on = g_Game->m_ControlsEnabled != 0;

  // With the controls off the player hangs where it is.
  if (!on) {
    p->m_VelocityX = 0.0f;
    p->m_VelocityY = 0.0f;
  }
  if (RideCannon(p)) return;

  if (on) JumpKey(p, held.jump, 0);
  // With both direction keys held, right wins.
  if (held.left && on) Walk(p, true);
  if (held.right && on) Walk(p, false);
  SetSpeedBySlope(p);
  FollowGround(p);

  const bool digging = p->m_Colour == kCrayonBrown && held.dig;
  if (digging && on) Dig(p);
  if (!held.left && !held.right) Coast(p, digging);

  if (held.red) p->SetColour(kCrayonRed);
  ShowAirImage(p);
}

void cPlayer::HandleVersusInput(cInputManager* input) {
  cPlayer* p1 = g_Game ? g_Game->m_Player1 : nullptr;
  cPlayer* p2 = g_Game ? g_Game->m_Player2 : nullptr;
  if (!p1 || !p2) return;
  const VersusKeys keys1 = ReadVersusKeys(input, false);
  const VersusKeys keys2 = ReadVersusKeys(input, true);

  JumpKey(p1, keys1.jump, 0);
  JumpKey(p2, keys2.jump, 1);

  if (keys1.left) VersusLeft(p1);
  if (keys2.left) VersusLeft(p2);
  if (keys1.right) VersusRight(p1);
  if (keys2.right) VersusRight(p2);

  if (!keys1.left && !keys1.right) VersusCoast(p1);
  if (!keys2.left && !keys2.right) VersusCoast(p2);

  if (p1->m_Jumping) ShowImage(p1, p1->m_JumpImage);
  if (p2->m_Jumping) ShowImage(p2, p2->m_JumpImage);
}
