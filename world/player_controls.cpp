// The keyboard controls: the single-player set steers player 1 at a fixed speed, the versus set steers
// both players from one keyboard with acceleration and friction. Both read the contact flags that the
// previous frame's collision pass wrote.
#include "world/player_controls.h"

#include <initializer_list>

#include "core/app.h"
#include "core/game.h"
#include "graphics/sprite.h"
#include "graphics/tile_map.h"
#include "input/input_manager.h"
#include "world/objects/break_block.h"
#include "world/objects/cannon.h"
#include "world/collision/collision_manager.h"
#include "world/player.h"

std::uint8_t g_FallFrameCounter = 0;

float TimeScale(float value) {
  const float elapsed = g_FrameTimer ? g_FrameTimer->GetElapsed() : 0.0f;
  return static_cast<float>(static_cast<long double>(value) * static_cast<long double>(elapsed) * 60.0L);
}

cVector2 TimeScaleVector(const cVector2& v) {
  const float elapsed = g_FrameTimer ? g_FrameTimer->GetElapsed() : 0.0f;
  cVector2 perFrame;
  v.Scale(perFrame, elapsed);
  cVector2 out;
  perFrame.Scale(out, 60.0f);
  return out;
}

namespace {

constexpr std::uint8_t kKeyW = 17, kKeySpace = 57, kKeyUp = 200, kKeyPad8 = 72;
constexpr std::uint8_t kKeyA = 30, kKeyLeft = 203, kKeyPad4 = 75;
constexpr std::uint8_t kKeyD = 32, kKeyRight = 205, kKeyPad6 = 77;
constexpr std::uint8_t kKeyS = 31, kKeyDown = 208, kKeyPad5 = 76;
constexpr std::uint8_t kKeyQ = 16, kKeyX = 45;

class cKeys {
 public:
  explicit cKeys(const cInputManager* input) : m_Keys(input ? input->GetKeys() : nullptr) {}
  bool Held(std::uint8_t key) const { return m_Keys && (m_Keys[key] & 0x80) != 0; }
  bool AnyHeld(std::initializer_list<std::uint8_t> keys) const {
    for (std::uint8_t key : keys) {
      if (Held(key)) return true;
    }
    return false;
  }

 private:
  const std::uint8_t* m_Keys;
};

void ShowImage(cPlayer* p, std::uint32_t image) { p->GetSprite()->SetImage(image); }

bool Shows(const cPlayer* p, std::uint32_t image) { return p->GetSprite()->GetImage() == image; }

// The speed scale walking in the direction of vx over the given slope: uphill is slower the steeper it is.
void SetSpeedBySlope(cPlayer* p) {
  if (p->m_VelocityX < 0.0f) {
    switch (p->m_SlopeKind) {
      case 1: p->m_SpeedScale = 4.0f; break;
      case 3: p->m_SpeedScale = 3.0f; break;
      case 5: p->m_SpeedScale = 2.0f; break;
      default: p->m_SpeedScale = 5.0f; break;
    }
  } else if (p->m_VelocityX > 0.0f) {
    switch (p->m_SlopeKind) {
      case 2: p->m_SpeedScale = 4.0f; break;
      case 4: p->m_SpeedScale = 3.0f; break;
      case 6: p->m_SpeedScale = 2.0f; break;
      default: p->m_SpeedScale = 5.0f; break;
    }
  }
}

// Wears every break block in the row of cells under the feet, across the box.
void Dig(cPlayer* p) {
  if (!g_TileMap) return;
  const std::int32_t row = (p->GetY() + p->m_BoxOffsetY + p->m_HalfHeight) >> 5;
  const std::int32_t first = (p->GetX() + p->m_BoxOffsetX - p->m_HalfWidth) >> 5;
  const std::int32_t last = (p->GetX() + p->m_BoxOffsetX + p->m_HalfWidth) >> 5;
  for (std::int32_t column = first; column <= last; ++column) {
    const cTile* cell = g_TileMap->GetCell(column, row);
    if (!cell || cell->GetSurface() != kSurfaceBreakBlock) continue;
    if (cBreakBlock* block = cBreakBlock::FindByCell(cell)) block->Wear();
  }
}

// One player's versus jump key.
void VersusJump(cPlayer* p, bool held, int flag) {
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
  const cKeys keys(input);
  const bool on = g_Game->m_ControlsEnabled != 0;

  if (!on) {
    p->m_VelocityX = 0.0f;
    p->m_VelocityY = 0.0f;
  }

  if (p->m_Cannon) {
    if (p->m_VelocityY < 0.0f && !Shows(p, p->m_JumpImage)) ShowImage(p, p->m_JumpImage);
    if (p->m_VelocityY >= 0.0f && !Shows(p, p->m_DescentImage)) ShowImage(p, p->m_DescentImage);
    if (p->m_Cannon->GetRelease() == 0) return;
  }

  const bool jump = keys.AnyHeld({kKeyW, kKeySpace, kKeyUp, kKeyPad8});
  if (jump && p->m_Grounded && p->m_JumpLatch == 0 && on) {
    g_Game->m_VersusJump[0] = 1;
    g_CollisionManager->StartJump(p, 3.0f);
    p->m_JumpLatch = 1;
    g_Game->m_VersusJump[0] = 0;
    p->RestartAnimation();
  }
  if (!jump && p->m_JumpLatch == 1 && on) {
    p->m_JumpLatch = 0;
    g_Game->m_VersusJump[0] = 0;
  }

  const bool purple = p->m_Colour == kCrayonPurple;
  const bool left = keys.AnyHeld({kKeyA, kKeyLeft, kKeyPad4});
  const bool right = keys.AnyHeld({kKeyD, kKeyRight, kKeyPad6});
  // The blocked test is the side of the key, also when purple swaps the direction.
  if (left && on) {
    p->m_VelocityX = purple ? 1.0f : -1.0f;
    p->m_Acceleration = 0.0f;
    if (p->m_BlockedLeft) p->m_VelocityX = 0.0f;
    p->GetSprite()->SetMirrored(1);
    if (p->m_Grounded) ShowImage(p, p->m_WalkImage);
    p->ResumeAnimation();
    p->m_IdleTimer.Restart();
  }
  if (right && on) {
    p->m_VelocityX = purple ? -1.0f : 1.0f;
    p->m_Acceleration = 0.0f;
    if (p->m_BlockedRight) p->m_VelocityX = 0.0f;
    p->GetSprite()->SetMirrored(0);
    if (p->m_Grounded) ShowImage(p, p->m_WalkImage);
    p->ResumeAnimation();
    p->m_IdleTimer.Restart();
  }

  SetSpeedBySlope(p);

  // Follow a level or descending surface instead of leaving it; the floor test puts the player back on it.
  if (g_CollisionManager->IsOnLevelOrDownhillGround(p)) p->m_VelocityY = 2.0f;

  const bool brown = p->m_Colour == kCrayonBrown;
  const bool dig = keys.AnyHeld({kKeyS, kKeyDown, kKeyPad5});
  if (brown && dig && p->m_Grounded && on) {
    if (p->m_VelocityX == 0.0f) p->ShowDigImage();
    Dig(p);
  }

  if (!left && !right) {
    p->m_VelocityX = 0.0f;
    if (p->m_Grounded) {
      if (!(brown && dig)) ShowImage(p, p->m_IdleImage);
      p->ResumeAnimation();
    }
  }

  if (keys.Held(kKeyQ) && keys.Held(kKeyX)) p->SetColour(kCrayonRed);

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

void cPlayer::HandleVersusInput(cInputManager* input) {
  cPlayer* p1 = g_Game ? g_Game->m_Player1 : nullptr;
  cPlayer* p2 = g_Game ? g_Game->m_Player2 : nullptr;
  if (!p1 || !p2) return;
  const cKeys keys(input);

  VersusJump(p1, keys.Held(kKeyW), 0);
  VersusJump(p2, keys.Held(kKeyUp), 1);

  if (keys.Held(kKeyA)) VersusLeft(p1);
  if (keys.Held(kKeyLeft)) VersusLeft(p2);
  if (keys.Held(kKeyD)) VersusRight(p1);
  if (keys.Held(kKeyRight)) VersusRight(p2);

  if (!keys.Held(kKeyA) && !keys.Held(kKeyD)) VersusCoast(p1);
  if (!keys.Held(kKeyRight) && !keys.Held(kKeyLeft)) VersusCoast(p2);

  if (p1->m_Jumping) ShowImage(p1, p1->m_JumpImage);
  if (p2->m_Jumping) ShowImage(p2, p2->m_JumpImage);
}
