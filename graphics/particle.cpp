#include "graphics/particle.h"

#include <cmath>
#include <cstdlib>

#include "graphics/animation.h"
#include "graphics/texture_manager.h"
#include "platform/crt.h"

namespace {

constexpr float kPi = 3.1415927f;

std::uint32_t ClampChannel(std::int32_t value) {
  return static_cast<std::uint32_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

// rand() % |extent|, the extent never 0.
std::int32_t RandomWithin(std::int32_t extent) {
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(extent));
  return static_cast<std::int32_t>(plat::Rand() % (magnitude == 0 ? 1 : magnitude));
}

}  // namespace

cParticle::cParticle(std::uint32_t id, std::uint32_t image)
    : cSprite(id, image),
      m_Acceleration((RandomFloat() - 0.5f) / 10.0f),
      m_Fade(static_cast<std::uint8_t>(RandomInt(5, 2))) {}

std::uint32_t cParticle::GetColour() const { return m_Colour; }

void cParticle::SetColour(std::uint32_t colour) {
  const std::int32_t variance = m_Owner ? m_Owner->GetColourVariance() : 0;
  if (variance == 0) {
    m_Colour = colour;
    return;
  }
  // rand() % 2v - v for blue, then green, then red.
  std::uint32_t result = colour & 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::int32_t jitter = static_cast<std::int32_t>(
        RandomInt(static_cast<std::uint32_t>(2 * variance), static_cast<std::uint32_t>(-variance)));
    const std::int32_t channel = static_cast<std::int32_t>((colour >> shift) & 0xFFu) + jitter;
    result |= ClampChannel(channel) << shift;
  }
  m_Colour = result;
}

void cParticle::Update() {
  if (m_AnimState.stopped) return;
  m_Speed += m_Acceleration;
  if (m_MinSpeed > m_Speed) m_Speed = m_MinSpeed;

  // The alpha drops by the fade, not below 0 (a fade of any size, so the subtraction is done in full).
  const std::int32_t alpha = static_cast<std::int32_t>(m_Colour >> 24) - m_Fade;
  m_Colour = (m_Colour & 0x00FFFFFFu) | (ClampChannel(alpha) << 24);
  if (alpha <= 0) m_Visible = 0;

  if (m_Owner && m_Owner->GetVaryColour()) SetColour(GetColour());

  // An invisible particle is placed afresh before it shows again, so it holds still: the particles of a
  // finished one-shot effect would otherwise speed away for as long as the effect is updated.
  if (m_Visible) {
    m_X += static_cast<std::int32_t>(m_Direction.x * m_Speed);
    m_Y += static_cast<std::int32_t>(m_Direction.y * m_Speed);
  }
  m_Angle += m_Spin;
  cSprite::Update();
}

void cParticle::Restart() {
  cDrawable::Restart();
  const float scale = RandomFloat() * 1.25f;
  m_ScaleX = scale;
  m_ScaleY = scale;
  if (!m_Owner) return;

  const std::int32_t width = m_Owner->GetSpawnWidth();
  const std::int32_t height = m_Owner->GetSpawnHeight();
  const std::int32_t rx = RandomWithin(width);
  const std::int32_t ry = RandomWithin(height);
  const std::int32_t x = width > 0 ? m_Owner->GetSpawnX() + rx : m_Owner->GetSpawnX() - rx;
  const std::int32_t y = height > 0 ? m_Owner->GetSpawnY() + ry : m_Owner->GetSpawnY() - ry;

  // Centred on the spawn point by the size of the image it shows now.
  std::uint32_t image = m_Image;
  if (m_Animated) image = g_AnimationManager ? g_AnimationManager->GetCurrentImage(m_Image) : 0;
  const float imageWidth = g_TextureManager ? g_TextureManager->GetImageWidth(image) : 1.0f;
  const float imageHeight = g_TextureManager ? g_TextureManager->GetImageHeight(image) : 1.0f;
  const std::int32_t w = static_cast<std::int32_t>(imageWidth * m_ScaleX);
  const std::int32_t h = static_cast<std::int32_t>(imageHeight * m_ScaleY);
  SetPosition(x - w / 2, y - h / 2);

  const std::int32_t minimum = m_Owner->GetDirectionMin();
  const std::int32_t maximum = m_Owner->GetDirectionMax();
  std::int32_t degrees = minimum;
  if (maximum != minimum) degrees = minimum + plat::Rand() % (maximum - minimum);
  const float a = -static_cast<float>(degrees) * kPi / 180.0f;
  cVector2 direction(std::cos(a), std::sin(a));
  direction.Normalize(m_Direction);

  SetColour(m_Owner->GetColour());
  const std::uint32_t fadeBase = m_Owner->GetFadeBase();
  m_Fade =
      static_cast<std::uint8_t>(RandomInt(static_cast<std::uint32_t>(2.5f * static_cast<float>(fadeBase)), fadeBase));
  m_Speed = m_Owner->GetSpeed();
}
