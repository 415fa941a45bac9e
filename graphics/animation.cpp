/*
 * Plays frame animations by applying shared records of images and durations to playback states
 * owned by the callers. The manager looks a record up by id and passes the state on; the record
 * binds it, changes it, and on unbinding remembers its frame for GetCurrentImage. Since one record
 * serves many states, that remembered frame belongs to whichever state was handled last. Drawing
 * goes through a texture manager pointer shared by the whole program, which is not owned here.
 */
#include "graphics/animation.h"

#include "core/base/value_types.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"

cTextureManager* g_AnimTextureManager = nullptr;

void cAnimation::SetTextureManager(cTextureManager* textures) {
  // The first manager wins; a later one is ignored until the current one has been forgotten.
  if (!g_AnimTextureManager) g_AnimTextureManager = textures;
}

void cAnimation::ForgetTextureManager(cTextureManager* textures) {
  // The comparison keeps a manager that was never published from unsetting the one in use.
  if (textures && g_AnimTextureManager == textures) g_AnimTextureManager = nullptr;
}

// Works on the bound state, so Bind must come first. A frame of 7 in a record of 4 images becomes
// 3; with no images the frame is left alone, because count - 1 would wrap around.
void cAnimation::ClampFrame() {
  const std::uint32_t count = GetFrameCount();
  if (count > 0 && m_Bound->frame > count - 1) m_Bound->frame = count - 1;
}

void cAnimation::Advance(cAnimState* state) {
  Bind(state);
  const std::uint32_t count = GetFrameCount();
  if (state->stopped || count == 0) {
    Unbind();
    return;
  }
  ClampFrame();
  // Durations are in milliseconds and the timer is compared in seconds: 250 becomes 0.25.
  const float due = static_cast<float>(static_cast<double>(GetFrameDuration(state->frame)) / 1000.0);
  if (state->timer.GetElapsed() >= due) {
    if (state->frame + 1 < count) {
      // One step per update: time beyond the frame's duration is not carried over.
      ++state->frame;
      // With a limit of 1, the first pass ends by raising plays from 0 to 1 and the second finds 1
      // >= 1 and stops, leaving the last frame showing.
      state->timer.Tick();
    } else if (m_LoopLimit != kEndless && state->plays >= m_LoopLimit) {
      state->stopped = 1;
    } else {
      ++state->plays;
      state->frame = 0;
      state->timer.Tick();
    }
  }
  Unbind();
}

void cAnimation::Pause(cAnimState* state) {
  Bind(state);
  if (!state->timer.IsPaused()) state->timer.Pause();
  state->stopped = 1;
  Unbind();
}

void cAnimation::Resume(cAnimState* state) {
  Bind(state);
  // A running state is left untouched, or repeated calls would keep restarting its frame time. A
  // finished limited animation keeps its plays, so it only holds its last frame for one more
  // duration and stops again; Restart is what replays it.
  if (state->stopped) {
    state->timer.Reset();  // from now, unpaused: the frame gets its whole duration again
    state->stopped = 0;
  }
  Unbind();
}

void cAnimation::Restart(cAnimState* state) {
  Bind(state);
  state->frame = 0;
  state->timer.Restart();
  state->stopped = 0;
  state->plays = 0;
  Unbind();
}

void cAnimation::Draw(cAnimState* state, std::int32_t x, std::int32_t y, std::uint32_t colour, float angle,
                      float scaleX, float scaleY, std::uint8_t mirror) {
  Bind(state);
  if (GetFrameCount() == 0) {
    Unbind();
    return;
  }
  ClampFrame();
  // Indexed without a check, which relies on the empty test and the clamp above.
  const std::uint32_t image = m_Images[state->frame];
  Unbind();
  if (g_AnimTextureManager) g_AnimTextureManager->DrawImage(image, x, y, colour, angle, scaleX, scaleY, mirror);
}

void cAnimation::SetFrameImage(std::uint32_t index, std::uint32_t imageId) {
  if (index < m_Images.size()) {
    // An index past the end is not kept: index 10 in a record of 3 images becomes frame 3.
    m_Images[index] = imageId;
  } else {
    m_Images.push_back(imageId);
  }
}

// Durations do not affect the frame count. A frame without an entry reads as 0 milliseconds and is
// due at the next Advance.
void cAnimation::SetFrameDuration(std::uint32_t index, std::uint32_t milliseconds) {
  if (index < m_Durations.size()) {
    m_Durations[index] = milliseconds;
  } else {
    m_Durations.push_back(milliseconds);
  }
}

// Takes id 0 in the empty map, the record that GetAnimation falls back on and Clear keeps.
cAnimationManager::cAnimationManager(cRenderer* renderer) : m_Renderer(renderer) { AddAnimation({0}, 1); }

cAnimationManager::~cAnimationManager() { m_Animations.clear(); }

cTextureManager* cAnimationManager::Textures() const {
  cTextureManager* textures = m_Renderer ? m_Renderer->GetTextureManager() : nullptr;
  return textures ? textures : g_AnimTextureManager;
}

std::uint32_t cAnimationManager::AddAnimation(const std::vector<std::uint32_t>& images, std::uint32_t milliseconds) {
  // The size is a free id only while ids have no gaps, which holds because Clear is the only
  // removal before destruction. Ids from 1 up are handed out again after a Clear.
  const std::uint32_t id = static_cast<std::uint32_t>(m_Animations.size());
  cAnimation& record = m_Animations[id];
  record.m_Images = images;
  record.m_Durations.assign(images.size(), milliseconds);
  return id;
}

std::uint32_t cAnimationManager::CreateStripAnimation(std::uint32_t textureId, std::uint32_t count,
                                                      std::uint32_t milliseconds, std::uint32_t frameWidth,
                                                      std::uint32_t frameHeight, std::uint32_t origin) {
  cTextureManager* textures = Textures();
  std::vector<std::uint32_t> images;
  if (textures) {
    const float w = static_cast<float>(textures->GetTextureWidth(textureId));
    const float h = static_cast<float>(textures->GetTextureHeight(textureId));
    const float fw = static_cast<float>(frameWidth) / w;
    const float fh = static_cast<float>(frameHeight) / h;
    // Each half is read as signed: 0x00200010 gives x 16 and y 32, while a low half of 0xFFFF
    // gives x -1.
    const float ox = static_cast<float>(static_cast<std::int16_t>(origin & 0xFFFFu)) / w;
    const float oy = static_cast<float>(static_cast<std::int16_t>(origin >> 16)) / h;
    images.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      // Coordinates are fractions of the texture: 64-pixel frames in a 256-pixel width from x 0
      // put frame 2 at 0.5 to 0.75.
      const float left = static_cast<float>(i) * fw + ox;
      const float right = left + fw;
      const float top = oy;
      const float bottom = oy + fh;
      images.push_back(textures->CreateImage(textureId, cUVRect(left, right, top, bottom)));
    }
  }
  // Without a texture manager the record is still added, but empty, so the id is valid and draws
  // nothing.
  return AddAnimation(images, milliseconds);
}

cAnimation* cAnimationManager::Find(std::uint32_t id) {
  auto found = m_Animations.find(id);
  return found == m_Animations.end() ? nullptr : &found->second;
}

cAnimation* cAnimationManager::GetAnimation(std::uint32_t id) {
  cAnimation* record = Find(id);
  return record ? record : &m_Animations.begin()->second;
}

void cAnimationManager::SetLoopLimit(std::uint32_t id, std::uint8_t limit) {
  if (cAnimation* record = Find(id)) record->SetLoopLimit(limit);
}

void cAnimationManager::Update(cAnimState* state, std::uint32_t id) {
  if (cAnimation* record = Find(id)) record->Advance(state);
}

void cAnimationManager::Pause(cAnimState* state, std::uint32_t id) {
  if (cAnimation* record = Find(id)) record->Pause(state);
}

void cAnimationManager::Resume(cAnimState* state, std::uint32_t id) {
  if (cAnimation* record = Find(id)) record->Resume(state);
}

void cAnimationManager::Restart(cAnimState* state, std::uint32_t id) {
  if (cAnimation* record = Find(id)) record->Restart(state);
}

void cAnimationManager::Draw(cAnimState* state, std::uint32_t id, std::int32_t x, std::int32_t y, std::uint32_t colour,
                             float angle, float scaleX, float scaleY, std::uint8_t mirror) {
  if (cAnimation* record = Find(id)) record->Draw(state, x, y, colour, angle, scaleX, scaleY, mirror);
}

// Reflects the last state handled with this id, so read it right after that state's own operation.
std::uint32_t cAnimationManager::GetCurrentImage(std::uint32_t id) const {
  auto found = m_Animations.find(id);
  return found == m_Animations.end() ? 0 : found->second.GetCurrentImage();
}

void cAnimationManager::Clear() {
  // Stepping past the beginning of an empty map would be undefined.
  if (m_Animations.empty()) return;
  m_Animations.erase(std::next(m_Animations.begin()), m_Animations.end());
}
