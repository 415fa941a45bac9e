#pragma once
// The Zave: a small figure in a bubble that player 1 collects by touching it. Collecting pops the bubble,
// plays its sound and gives 100 points; after 1.5 s the figure flies to the HUD's counter, bursts there and
// the counter goes up by one. Which Bebos were collected is remembered across a retry of the level.
#include <cstdint>

#include "core/base/timer.h"
#include "world/auto_list.h"

class cParticleEffect;
class cSprite;
class cTile;

// The Zave animations cut by cCollectible::LoadTextures.
enum eZaveFrame { kZaveWaiting, kZaveCollected, kZaveOverlay, kZaveBubble, kZavePopping, kZaveFrameCount };
extern std::uint32_t g_ZaveFrames[kZaveFrameCount];

class cCollectible : public cAutoList<cCollectible> {
 public:
  enum eState : std::int16_t { kWaiting = 0, kFlying = 1, kPausing = 2 };
  // Where the figure flies on the screen, how near it must come, and where its burst goes off.
  static constexpr float kCounterX = 440.0f, kCounterY = -64.0f;
  static constexpr float kArrivalDistance = 50.0f;
  static constexpr std::int32_t kFlightStep = 9;
  static constexpr std::int32_t kBurstX = 460, kBurstY = 16;
  static constexpr float kWaitSeconds = 1.5f;
  static constexpr std::int32_t kPoints = 100;

  // A Zave at (x, y) in the figure's colour; numbered in order of creation within the level.
  cCollectible(std::int32_t x, std::int32_t y, std::uint32_t colour);
  ~cCollectible() override;
  cCollectible(const cCollectible&) = delete;
  cCollectible& operator=(const cCollectible&) = delete;

  static void LoadTextures();

  // Stores the collected flag; a first collection runs the pickup: pop, sound, points, the wait.
  void Collect(std::uint8_t flag);
  void Update();
  void Render();

  // The Zave's bit in the game's Zave mask: its number modulo the mask's 32 bits.
  std::uint32_t MaskBit() const { return m_Number % 32u; }
  std::uint32_t GetNumber() const { return m_Number; }
  bool IsCollected() const { return m_Collected != 0; }
  std::int16_t GetState() const { return m_State; }
  void GetPickupCircle(std::int32_t& x, std::int32_t& y, std::int32_t& radius) const {
    x = m_PickupX;
    y = m_PickupY;
    radius = m_PickupRadius;
  }
  cTile* GetBubble() const { return m_Bubble; }
  cSprite* GetFigure() const { return m_Figure; }
  cSprite* GetOverlay() const { return m_Overlay; }
  cParticleEffect* GetBurst() const { return m_Burst; }
  const cTimer& GetWait() const { return m_Wait; }

 private:
  // The constructor's steps, in the order it runs them.
  void TakeNextNumber();
  void CreatePictures(std::int32_t x, std::int32_t y, std::uint32_t colour);
  void CreateBurst();
  bool SavedEarlier() const;
  void SkipSaved();

  cTile* m_Bubble = nullptr;
  cSprite* m_Figure = nullptr;
  cSprite* m_Overlay = nullptr;
  cParticleEffect* m_Burst = nullptr;
  std::uint32_t m_Number = 0;
  std::int32_t m_PickupX = 0, m_PickupY = 0, m_PickupRadius = 60;
  std::uint32_t m_Sound = 0;
  std::uint16_t m_Popped = 0;
  std::int16_t m_State = kWaiting;
  cTimer m_Wait;
  std::uint8_t m_Collected = 0;
};
