#include <utility>

#include "graphics/particle.h"
#include "platform/crt.h"

namespace {

// Strictly inside (left, top, width, height), the point taken as two signed 16-bit values as it would be
// when packed into one 32-bit value.
bool PackedPointInRect(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t width,
                       std::int32_t height) {
  // Only the low 16 bits count, read as signed: 70000 becomes 4464 and 40000 becomes -25536. The
  // rectangle's edges are not wrapped this way.
  const std::int32_t px = static_cast<std::int16_t>(x & 0xFFFF);
  const std::int32_t py = static_cast<std::int16_t>(y & 0xFFFF);
  return left < px && px < left + width && top < py && py < top + height;
}

}  // namespace

// The draw is centred on zero, so effects may speed up or slow down: a RandomFloat of 0.75 gives
// 0.025, one of 0.25 gives -0.025.
cParticleEffect::cParticleEffect(std::uint32_t id, std::uint32_t image)
    : cDrawable(id, image), m_Acceleration((RandomFloat() - 0.5f) / 10.0f) {
  m_InWorld = 1;
  m_Animated = 1;
}

cParticleEffect::~cParticleEffect() { Clear(); }

cParticleEffect::cParticleEffect(cParticleEffect&& other) noexcept
    : cDrawable(other),
      m_Spawned(other.m_Spawned),
      m_Created(other.m_Created),
      m_OneShot(other.m_OneShot),
      m_VaryColour(other.m_VaryColour),
      m_ColourVariance(other.m_ColourVariance),
      m_FadeBase(other.m_FadeBase),
      m_Count(other.m_Count),
      m_SpawnX(other.m_SpawnX),
      m_SpawnY(other.m_SpawnY),
      m_SpawnWidth(other.m_SpawnWidth),
      m_SpawnHeight(other.m_SpawnHeight),
      m_DirectionMin(other.m_DirectionMin),
      m_DirectionMax(other.m_DirectionMax),
      m_RotationBase(other.m_RotationBase),
      m_RotationRange(other.m_RotationRange),
      m_Speed(other.m_Speed),
      m_MinSpeed(other.m_MinSpeed),
      m_Acceleration(other.m_Acceleration),
      m_Particles(std::move(other.m_Particles)) {
  // Resets m_Created and m_Spawned, which were only copied, so the source no longer claims to have
  // a pool.
  other.Clear();
  // The moved particles still point to the old effect until this call.
  AdoptParticles();
}

cParticleEffect& cParticleEffect::operator=(cParticleEffect&& other) noexcept {
  // Without this test, Clear would destroy the very particles about to be moved.
  if (this == &other) return *this;
  Clear();
  cDrawable::operator=(other);
  m_Spawned = other.m_Spawned;
  m_Created = other.m_Created;
  m_OneShot = other.m_OneShot;
  m_VaryColour = other.m_VaryColour;
  m_ColourVariance = other.m_ColourVariance;
  m_FadeBase = other.m_FadeBase;
  m_Count = other.m_Count;
  m_SpawnX = other.m_SpawnX;
  m_SpawnY = other.m_SpawnY;
  m_SpawnWidth = other.m_SpawnWidth;
  m_SpawnHeight = other.m_SpawnHeight;
  m_DirectionMin = other.m_DirectionMin;
  m_DirectionMax = other.m_DirectionMax;
  m_RotationBase = other.m_RotationBase;
  m_RotationRange = other.m_RotationRange;
  m_Speed = other.m_Speed;
  m_MinSpeed = other.m_MinSpeed;
  m_Acceleration = other.m_Acceleration;
  m_Particles = std::move(other.m_Particles);
  other.Clear();
  AdoptParticles();
  return *this;
}

void cParticleEffect::AdoptParticles() {
  for (cParticle& particle : m_Particles) particle.SetOwner(this);
}

// Drops the pool but keeps m_Count and the other settings, so SetParticleCount can build a new one
// from them.
void cParticleEffect::Clear() {
  m_Created = 0;
  m_Particles.clear();
  m_Particles.shrink_to_fit();
  m_Spawned = 0;
}

void cParticleEffect::SetSpawnArea(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  m_SpawnX = x;
  m_SpawnY = y;
  // An area is at least one unit wide and high when zero is asked for; other values pass
  // unchanged.
  m_SpawnWidth = width == 0 ? 1 : width;
  m_SpawnHeight = height == 0 ? 1 : height;
  cDrawable::SetPosition(x, y);
}

// Rebuilds the whole pool, even when n is the current count; particles in flight are lost. Each
// new particle takes its speed, colour, fade and flags from the effect as they stand now.
void cParticleEffect::SetParticleCount(std::uint32_t n) {
  m_Count = n;
  if (m_Created) Clear();
  m_Particles.resize(n);
  for (cParticle& particle : m_Particles) {
    particle = cParticle(0, m_Image);
    particle.SetOwner(this);
    particle.Restart();
    particle.SetInWorld(m_InWorld);
    particle.SetSpeed(m_Speed);
    particle.SetMinSpeed(m_MinSpeed);
    particle.SetAcceleration(m_Acceleration);
    particle.SetColour(m_Colour);
    particle.SetFade(m_FadeBase);
    particle.SetAnimated(m_Animated);
    // Starting invisible marks the slot as idle, which is what Update looks for when it spawns.
    particle.SetVisible(0);
  }
  for (cParticle& particle : m_Particles) particle.SetImage(m_Image);
  m_Created = 1;
  // Update returns at once while the effect is stopped or not created, so both flags must be set
  // before the call below, which makes the first spawns.
  m_AnimState.stopped = 0;
  m_Spawned = 0;
  Update();
}

void cParticleEffect::Update() {
  if (!m_Created || m_AnimState.stopped) return;
  for (cParticle& particle : m_Particles) {
    particle.Update();
    // The test comes before the count goes up, so a one-shot effect spawns count + 1 in all.
    if (m_OneShot && m_Spawned > m_Count) continue;
    // A visible particle is still in use; only invisible ones go on to the spawn roll.
    if (particle.IsVisible()) continue;
    particle.SetVisible(RandomInt(3, 0) == 0 ? 1 : 0);
    // Counts tries, including those whose roll left the particle invisible. With m_OneShot set and
    // m_Count 5, tries happen at counts 0 to 5, six in all; after that, visible particles just
    // play out.
    ++m_Spawned;
    particle.Restart();
    // A whole number used directly as radians.
    const std::int32_t angle = static_cast<std::int32_t>(
        RandomInt(static_cast<std::uint32_t>(m_RotationRange), static_cast<std::uint32_t>(m_RotationBase)));
    particle.SetRotation(static_cast<float>(angle));
  }
}

// Zeroing m_Spawned lets a one-shot effect that has used up its tries spawn again.
void cParticleEffect::Restart() {
  m_AnimState.stopped = 0;
  if (!m_Created) return;
  m_Spawned = 0;
  for (cParticle& particle : m_Particles) particle.Restart();
}

// The flag stops Update, but Draw does not test it, so a paused effect stays on screen.
void cParticleEffect::Pause() {
  m_AnimState.stopped = 1;
  if (!m_Created) return;
  for (cParticle& particle : m_Particles) particle.PauseAnimation();
}

// Unlike Restart, this keeps m_Spawned, so a one-shot effect goes on with the tries it has left.
void cParticleEffect::Resume() {
  m_AnimState.stopped = 0;
  if (!m_Created) return;
  for (cParticle& particle : m_Particles) particle.ResumeAnimation();
}

// The value is stored even without a pool, because SetParticleCount hands it to the particles it
// makes later. SetInWorld, SetColour and SetAnimated work the same way.
void cParticleEffect::SetImage(std::uint32_t image) {
  m_Image = image;
  if (!m_Created) return;
  for (cParticle& particle : m_Particles) particle.SetImage(image);
}

void cParticleEffect::SetInWorld(std::uint8_t inWorld) {
  m_InWorld = inWorld;
  if (!m_Created) return;
  for (cParticle& particle : m_Particles) particle.SetInWorld(inWorld);
}

void cParticleEffect::SetColour(std::uint32_t colour) {
  m_Colour = colour;
  if (!m_Created) return;
  for (cParticle& particle : m_Particles) particle.SetColour(colour);
}

void cParticleEffect::SetAnimated(std::uint8_t animated) {
  m_Animated = animated;
  if (!m_Created) return;
  for (cParticle& particle : m_Particles) particle.SetAnimated(animated);
}

// Moves the origin of the spawn area along with the effect and keeps its width and height.
void cParticleEffect::SetPosition(std::int32_t x, std::int32_t y) {
  cDrawable::SetPosition(x, y);
  m_SpawnX = x;
  m_SpawnY = y;
}

void cParticleEffect::SetPosition2(std::int32_t x, std::int32_t y) {
  cDrawable::SetPosition2(x, y);
  m_SpawnX = x;
  m_SpawnY = y;
}

void cParticleEffect::SetX(std::int32_t x) {
  cDrawable::SetX(x);
  m_SpawnX = x;
}

void cParticleEffect::SetY(std::int32_t y) {
  cDrawable::SetY(y);
  m_SpawnY = y;
}

void cParticleEffect::Draw() {
  if (!m_Created || !m_Visible || m_Count == 0) return;
  if (m_InWorld) {
    // Off-screen effects are skipped whole by their position; the zoom is not considered.
    const std::int32_t cameraX = g_Camera ? g_Camera->x : 0;
    const std::int32_t cameraY = g_Camera ? g_Camera->y : 0;
    // With the camera at x 100 and a margin of M, the effect is drawn for x strictly between 100 -
    // M and 900 + M.
    if (!PackedPointInRect(m_X, m_Y, cameraX - kCullMargin, cameraY - kCullMargin, 800 + 2 * kCullMargin,
                           600 + 2 * kCullMargin))
      return;
  }
  for (cParticle& particle : m_Particles) {
    if (particle.IsVisible()) particle.Draw();
  }
}

std::uint32_t cParticleEffect::CountVisible() const {
  std::uint32_t visible = 0;
  for (const cParticle& particle : m_Particles) visible += particle.IsVisible() ? 1 : 0;
  return visible;
}
