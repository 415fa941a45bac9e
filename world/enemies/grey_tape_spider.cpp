/*
 * Swings a spider like a pendulum under a fixed roll of tape. Each update advances the phase,
 * turns its sine into a sprite rotation and moves the contact circle to match; the state machine
 * then plays a turn once the swing has passed an end. Attach needs the owner already in position,
 * since the tape is placed from it once and stays there. After death the swing stops and the body
 * is left to gravity.
 */
#include "world/enemies/grey_tape_spider.h"

#include <cmath>

#include "world/enemies/enemy.h"

std::uint32_t cGreyTapeSpider::s_HangRight = 0;
std::uint32_t cGreyTapeSpider::s_TurnLeft = 0;
std::uint32_t cGreyTapeSpider::s_HangLeft = 0;
std::uint32_t cGreyTapeSpider::s_TurnRight = 0;
std::uint32_t cGreyTapeSpider::s_Death = 0;
std::uint32_t cGreyTapeSpider::s_Tape = 0;

namespace {
// Phases in radians: the sine is 1 at kRightEnd and -1 at kLeftEnd, where the rotation is
// greatest.
constexpr float kFullSwing = 6.283185f;
constexpr float kRightEnd = 1.570796f;
constexpr float kLeftEnd = 4.712389f;
constexpr float kMaxRotation = 1.047198f;  // about 60 degrees either side
constexpr std::int32_t kBodyRadius = 30;
}  // namespace

void cGreyTapeSpider::LoadAssets() {
  const std::uint32_t sheet = LoadSheet("grey_spider_sprite_sheet.png");
  s_HangRight = CutStrip(sheet, 1, 200, 100, 800, 0, 0, kPlaysEndless);
  s_TurnLeft = CutStrip(sheet, 7, 80, 100, 800, 100, 0, kPlaysOnce);
  s_HangLeft = CutStrip(sheet, 1, 200, 100, 800, 0, 800, kPlaysEndless);
  s_TurnRight = CutStrip(sheet, 7, 80, 100, 800, 100, 800, kPlaysOnce);
  s_Death = CutStrip(sheet, 5, 60, 100, 800, 800, 800, kPlaysOnce);
  s_Tape = CutStrip(sheet, 1, 80, 100, 30, 0, 1600, kPlaysOnce);
}

cGreyTapeSpider::cGreyTapeSpider() : m_Tape(0, 0) {
  m_Tape.SetImage(s_Tape);
  m_CurrentAnimation = s_HangRight;
  m_Facing = kFacingRight;
}

void cGreyTapeSpider::PlaceContactCircle() {
  const float rotation = m_Owner->GetSprite()->GetRotation();
  // The pivot is the middle of the 100x800 frame, and the arm reaches down from it. At rotation 0
  // the offset is (50, 735); at about 60 degrees it is (340, 567).
  m_Owner->m_CircleOffsetX = m_PivotX + static_cast<std::int32_t>(std::sin(rotation) * m_ArmLength);
  m_Owner->m_CircleOffsetY = m_PivotY + static_cast<std::int32_t>(std::cos(rotation) * m_ArmLength);
}

void cGreyTapeSpider::Attach(cEnemy* owner) {
  m_ArmLength = 335.0f;
  m_Owner = owner;
  m_PivotX = 50;
  m_PivotY = 400;
  // Reads the owner, arm length and pivot, so they are set first.
  PlaceContactCircle();
  owner->m_CircleRadius = kBodyRadius;
  owner->m_Bounds.left = owner->m_Bounds.top = owner->m_Bounds.width = owner->m_Bounds.height = 0;
  owner->m_HalfWidth = 1;
  owner->m_HalfHeight = 1;
  m_Tape.SetPosition(owner->GetX(), owner->GetY() + 388);
  owner->m_Gravity = 0;
  owner->m_Solid = 0;
}

void cGreyTapeSpider::Draw() { m_Tape.Draw(); }

void cGreyTapeSpider::Update() {
  cSprite* sprite = m_Owner->GetSprite();
  if (m_Owner->IsDead()) {
    if (m_State == kDead) return;
    // One death strip serves both sides, so a spider turned left shows it mirrored.
    if (m_State == kHangLeft || m_State == kTurningLeft) sprite->SetMirrored(1);
    sprite->SetImage(s_Death);
    sprite->Restart();
    sprite->SetVisible(1);
    m_State = kDead;
    m_Owner->m_VelocityY = -1.0f;
    m_Owner->m_VelocityX = Player1MovesRight() ? 0.5f : -0.5f;
    m_Owner->m_SpeedScale = 3.0f;
    m_Owner->m_Solid = 0;
    m_Owner->m_Gravity = 1;
    return;
  }

  m_Phase = m_Phase + 0.01f;
  // At 0.01 per update a full swing takes about 629 updates.
  if (m_Phase >= kFullSwing) m_Phase = 0.0f;
  sprite->SetRotation(std::sin(m_Phase) * kMaxRotation);
  PlaceContactCircle();
  m_Owner->m_Bounds.left = m_Owner->m_Bounds.top = m_Owner->m_Bounds.width = m_Owner->m_Bounds.height = 0;

  switch (m_State) {
    case kHangRight:
    case kHangLeft:
      // The upper bound matters: once the spider has turned right past kLeftEnd, the phase stays
      // above kRightEnd until it wraps, and without the bound it would turn left again.
      if (m_Facing == kFacingRight && m_Phase > kRightEnd && m_Phase < kLeftEnd) {
        m_Facing = kFacingLeft;
        m_State = kTurningLeft;
        SetAnimation(s_TurnLeft);
      } else if (m_Facing == kFacingLeft && m_Phase > kLeftEnd) {
        m_Facing = kFacingRight;
        m_State = kTurningRight;
        SetAnimation(s_TurnRight);
      }
      break;
    case kTurningRight:
      if (AnimationDone()) {
        m_State = kHangRight;
        SetAnimation(s_HangRight);
      }
      break;
    case kTurningLeft:
      if (AnimationDone()) {
        m_State = kHangLeft;
        SetAnimation(s_HangLeft);
      }
      break;
    default:
      break;
  }
}
