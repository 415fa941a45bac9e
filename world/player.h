#pragma once
// The crayon: the entity the keyboard steers. Its colour is its power-up (white for none), which lasts a
// colour's time; red shows five flame emitters. Its update runs the controls, moves it, fires the triggers
// it touches and ends the power-up when the time is up.
#include <cstdint>

#include "core/base/timer.h"
#include "world/auto_list.h"
#include "world/crayon_colours.h"
#include "world/entity.h"

class cCannon;
class cInputManager;
class cParticleEffect;

class cPlayer : public cEntity, public cAutoList<cPlayer> {
 public:
  static constexpr std::int32_t kEmitterCount = 5;

  cPlayer(std::uint32_t id, std::uint32_t image);
  ~cPlayer() override;

  void Update() override;
  void PauseAnimation() override;
  void ResumeAnimation() override;
  void RestartAnimation() override;
  void Render() override;
  bool IsDead() const override;
  void SetDead(bool dead) override;
  // 1.5 for player 1 wearing red, else 1.0.
  float SpeedFactor() const override;

  // Takes a power-up colour (or white at expiry); a colour already worn refills its time.
  void SetColour(std::uint32_t colour);
  std::uint32_t GetColour() const { return m_Colour; }
  void ShowDigImage();

  // The single-player keys, acting on player 1.
  void HandleInput(cInputManager* input);
  // The versus keys, acting on both players.
  void HandleVersusInput(cInputManager* input);

  cParticleEffect* GetEmitter(std::int32_t index) const { return m_Emitters[index]; }

  cTimer m_IdleTimer;
  cTimer m_PowerUpTimer;
  std::uint32_t m_JumpSound = 0;
  std::uint32_t m_SecondSound = 0;
  std::uint32_t m_FallImage = 0;
  std::uint32_t m_DescentImage = 0;
  std::uint32_t m_Colour = kCrayonWhite;
  std::uint32_t m_DigImage = 0;
  std::int32_t m_EmitterCount = kEmitterCount;
  cParticleEffect* m_Emitters[kEmitterCount] = {};  // owned
  cCannon* m_Cannon = nullptr;                      // the cannon whose shot the player rides

 private:
  void PlaceEmitters();
  // Runs the command of every trigger the player touches.
  void FireTriggers();
};

// The frames player 1 has been falling without showing its fall image (0 to 4).
extern std::uint8_t g_FallFrameCounter;
