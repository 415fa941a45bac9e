#pragma once
// Particle effects: a fixed set of small sprites spawned at random points of a rectangle, flying off at
// random angles within a range, fading out and spawning again (for a one-shot effect, until count + 1 have
// been spawned). Movement and fades are per update, not scaled by the frame time.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/base/value_types.h"
#include "graphics/sprite.h"

class cRenderer;
class cParticleEffect;

class cParticle : public cSprite {
 public:
  // Sprite defaults; its own random acceleration and fade; minimum speed 1.5.
  explicit cParticle(std::uint32_t id = 0, std::uint32_t image = 0);
  ~cParticle() override = default;
  cParticle(const cParticle&) = default;
  cParticle& operator=(const cParticle&) = default;

  // Accelerates, fades (becoming invisible at alpha 0), moves along its direction and spins.
  void Update() override;
  // The respawn: new scale, point in the owner's spawn rectangle, direction, colour, fade and speed.
  void Restart() override;
  std::uint32_t GetColour() const override;
  // The colour with red, green and blue each moved at random by up to the owner's colour variance.
  void SetColour(std::uint32_t colour) override;

  void SetOwner(cParticleEffect* owner) { m_Owner = owner; }
  cParticleEffect* GetOwner() const { return m_Owner; }
  const cVector2& GetDirection() const { return m_Direction; }
  void SetDirection(const cVector2& direction) { m_Direction = direction; }
  float GetSpeed() const { return m_Speed; }
  void SetSpeed(float speed) { m_Speed = speed; }
  float GetAcceleration() const { return m_Acceleration; }
  void SetAcceleration(float acceleration) { m_Acceleration = acceleration; }
  float GetMinSpeed() const { return m_MinSpeed; }
  void SetMinSpeed(float speed) { m_MinSpeed = speed; }
  float GetSpin() const { return m_Spin; }
  void SetSpin(float spin) { m_Spin = spin; }
  std::uint8_t GetFade() const { return m_Fade; }
  void SetFade(std::uint8_t fade) { m_Fade = fade; }

 private:
  cParticleEffect* m_Owner = nullptr;
  cVector2 m_Direction;  // unit vector, x right, y down
  float m_Speed = 0.0f;  // pixels per update
  float m_Acceleration;
  float m_MinSpeed = 1.5f;
  float m_Spin = 0.0f;
  std::uint8_t m_Fade;  // alpha lost per update
};

// An effect owns its particles, which point back at it: it can be moved (the particles are re-pointed)
// but not copied.
class cParticleEffect : public cDrawable {
 public:
  cParticleEffect(std::uint32_t id, std::uint32_t image);
  ~cParticleEffect() override;
  cParticleEffect(const cParticleEffect&) = delete;
  cParticleEffect& operator=(const cParticleEffect&) = delete;
  cParticleEffect(cParticleEffect&& other) noexcept;
  cParticleEffect& operator=(cParticleEffect&& other) noexcept;

  void Update() override;
  // Spawns again from nothing: a finished one-shot effect fires again.
  void Restart() override;
  void SetImage(std::uint32_t image) override;
  void SetInWorld(std::uint8_t inWorld) override;
  void SetPosition(std::int32_t x, std::int32_t y) override;
  void SetPosition2(std::int32_t x, std::int32_t y) override;
  void SetX(std::int32_t x) override;
  void SetY(std::int32_t y) override;
  void SetColour(std::uint32_t colour) override;
  void SetAnimated(std::uint8_t animated) override;
  void Draw() override;
  virtual void Pause();
  virtual void Resume();

  // Builds n particles (all invisible at first) and runs one update.
  void SetParticleCount(std::uint32_t n);
  // Frees the particles.
  void Clear();
  // The spawn rectangle; the effect's position becomes (x, y); an extent of 0 becomes 1.
  void SetSpawnArea(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);

  void SetOneShot(std::uint8_t oneShot) { m_OneShot = oneShot; }
  std::uint8_t IsOneShot() const { return m_OneShot; }
  void SetVaryColour(std::uint8_t vary) { m_VaryColour = vary; }
  std::uint8_t GetVaryColour() const { return m_VaryColour; }
  void SetColourVariance(std::uint8_t variance) { m_ColourVariance = variance; }
  std::uint8_t GetColourVariance() const { return m_ColourVariance; }
  void SetFadeBase(std::uint8_t fadeBase) { m_FadeBase = fadeBase; }
  std::uint8_t GetFadeBase() const { return m_FadeBase; }
  void SetDirectionRange(std::int32_t minimum, std::int32_t maximum) {
    m_DirectionMin = minimum;
    m_DirectionMax = maximum;
  }
  std::int32_t GetDirectionMin() const { return m_DirectionMin; }
  std::int32_t GetDirectionMax() const { return m_DirectionMax; }
  void SetRotationRange(std::int32_t base, std::int32_t range) {
    m_RotationBase = base;
    m_RotationRange = range;
  }
  std::int32_t GetRotationBase() const { return m_RotationBase; }
  std::int32_t GetRotationRange() const { return m_RotationRange; }
  void SetSpeed(float speed) { m_Speed = speed; }
  float GetSpeed() const { return m_Speed; }
  void SetMinSpeed(float speed) { m_MinSpeed = speed; }
  float GetMinSpeed() const { return m_MinSpeed; }
  void SetAcceleration(float acceleration) { m_Acceleration = acceleration; }
  float GetAcceleration() const { return m_Acceleration; }
  std::uint32_t GetParticleCount() const { return m_Count; }
  std::uint32_t GetSpawned() const { return m_Spawned; }
  // A one-shot effect spawns while this is not above its particle count.
  void SetSpawned(std::uint32_t spawned) { m_Spawned = spawned; }
  std::uint8_t IsCreated() const { return m_Created; }
  std::uint8_t IsPaused() const { return m_AnimState.stopped; }
  std::int32_t GetSpawnX() const { return m_SpawnX; }
  std::int32_t GetSpawnY() const { return m_SpawnY; }
  std::int32_t GetSpawnWidth() const { return m_SpawnWidth; }
  std::int32_t GetSpawnHeight() const { return m_SpawnHeight; }
  // The particles (count of them once built; none before).
  cParticle* GetParticles() { return m_Particles.empty() ? nullptr : m_Particles.data(); }
  // Particles visible now.
  std::uint32_t CountVisible() const;

  // How far around the screen an in-world effect's position may lie and still be drawn.
  static constexpr std::int32_t kCullMargin = 10;

 private:
  void AdoptParticles();

  std::uint32_t m_Spawned = 0;
  std::uint8_t m_Created = 0;
  std::uint8_t m_OneShot = 0;
  std::uint8_t m_VaryColour = 0;
  std::uint8_t m_ColourVariance = 80;
  std::uint8_t m_FadeBase = 2;
  std::uint32_t m_Count = 0;
  std::int32_t m_SpawnX = 0, m_SpawnY = 0, m_SpawnWidth = 1, m_SpawnHeight = 1;
  std::int32_t m_DirectionMin = 0, m_DirectionMax = 360;  // degrees, counterclockwise from +x
  std::int32_t m_RotationBase = 0, m_RotationRange = 360;
  float m_Speed = 2.0f;
  float m_MinSpeed = 1.5f;
  float m_Acceleration;
  std::vector<cParticle> m_Particles;  // preallocated when built, recycled while running
};

class cParticleManager {
 public:
  explicit cParticleManager(cRenderer* renderer);
  ~cParticleManager();
  cParticleManager(const cParticleManager&) = delete;
  cParticleManager& operator=(const cParticleManager&) = delete;

  // A new effect under the next id (the number of effects so far); the pointer stays valid until the
  // effect is erased.
  cParticleEffect* CreateEffect(std::uint32_t image);
  // An effect showing the whole picture of the file.
  cParticleEffect* CreateEffectFromFile(const std::string& fileName);
  // A new effect with the source's look and settings (not its vary-colour flag and colour variance),
  // built with the source's count.
  cParticleEffect* CloneEffect(const cParticleEffect* source);
  // Effect 0 for an id not in the map.
  cParticleEffect* GetEffect(std::uint32_t id);
  // Every effect but effect 0, in id order.
  void UpdateAll();
  void DrawAll();
  // Erases every effect but effect 0.
  void RemoveAllButDefault();
  std::size_t GetEffectCount() const { return m_Effects.size(); }

 private:
  cRenderer* m_Renderer;
  std::map<std::uint32_t, cParticleEffect> m_Effects;
};
