#pragma once
// Frame animations: shared records of images with per-frame durations in milliseconds, played by the
// millisecond through a small playback state that every drawable carries. Records live in the manager by
// id; animation 0 (one frame of image 0) exists from the start and stays through every clear.
#include <cstdint>
#include <map>
#include <vector>

#include "core/base/timer.h"

class cRenderer;
class cTextureManager;

// The texture manager animations draw through (set once by the renderer).
extern cTextureManager* g_AnimTextureManager;

// One drawable's playback of an animation. Copying copies all four fields (the copy's timer counts from
// the same start).
struct cAnimState {
  cTimer timer;              // time on the current frame; running from when the state is made
  std::uint32_t frame = 0;   // index of the current frame
  std::uint8_t stopped = 0;  // paused, or a limited animation that has finished
  std::uint8_t plays = 0;    // wraps from the last frame back to the first so far
};

class cAnimation {
 public:
  static constexpr std::uint8_t kEndless = 255;

  // Each playback operation binds the state it is given and then works on it.
  void Advance(cAnimState* state);
  void Pause(cAnimState* state);
  void Resume(cAnimState* state);
  void Restart(cAnimState* state);
  void Draw(cAnimState* state, std::int32_t x, std::int32_t y, std::uint32_t colour, float angle, float scaleX,
            float scaleY, std::uint8_t mirror);

  // Overwrite the entry at the index when it exists, else append one entry at the end.
  void SetFrameImage(std::uint32_t index, std::uint32_t imageId);
  void SetFrameDuration(std::uint32_t index, std::uint32_t milliseconds);
  void SetLoopLimit(std::uint8_t limit) { m_LoopLimit = limit; }
  std::uint8_t GetLoopLimit() const { return m_LoopLimit; }
  std::uint32_t GetFrameCount() const { return static_cast<std::uint32_t>(m_Images.size()); }
  std::uint32_t GetFrameImage(std::uint32_t index) const { return index < m_Images.size() ? m_Images[index] : 0; }
  std::uint32_t GetFrameDuration(std::uint32_t index) const {
    return index < m_Durations.size() ? m_Durations[index] : 0;
  }
  // The image of the current frame of the state bound last (as it was after that operation).
  std::uint32_t GetCurrentImage() const { return GetFrameImage(m_BoundFrame); }

  static void SetTextureManager(cTextureManager* textures);
  // Unsets it again when it is this texture manager (which is going away).
  static void ForgetTextureManager(cTextureManager* textures);

  std::vector<std::uint32_t> m_Images;     // image ids, in frame order
  std::vector<std::uint32_t> m_Durations;  // milliseconds per frame
  std::uint8_t m_LoopLimit = kEndless;     // 255: endless; n: n + 1 plays, then stop on the last frame

 private:
  void Bind(cAnimState* state) { m_Bound = state; }
  void Unbind() { m_BoundFrame = m_Bound ? m_Bound->frame : 0; }
  void ClampFrame();

  cAnimState* m_Bound = nullptr;
  // Kept so that the current image can be read without touching a state that may have gone since.
  std::uint32_t m_BoundFrame = 0;
};

class cAnimationManager {
 public:
  explicit cAnimationManager(cRenderer* renderer);
  ~cAnimationManager();
  cAnimationManager(const cAnimationManager&) = delete;
  cAnimationManager& operator=(const cAnimationManager&) = delete;

  // A record whose frame i shows image i for the one duration; the id is the number of records so far.
  std::uint32_t AddAnimation(const std::vector<std::uint32_t>& images, std::uint32_t milliseconds);
  // count frames of frameWidth x frameHeight pixels side by side from the origin (x in the low 16 bits,
  // y in the high 16 bits, each signed) of the texture.
  std::uint32_t CreateStripAnimation(std::uint32_t textureId, std::uint32_t count, std::uint32_t milliseconds,
                                     std::uint32_t frameWidth, std::uint32_t frameHeight, std::uint32_t origin);
  // The record; animation 0's for an id not in the map.
  cAnimation* GetAnimation(std::uint32_t id);
  bool HasAnimation(std::uint32_t id) const { return m_Animations.count(id) != 0; }
  void SetLoopLimit(std::uint32_t id, std::uint8_t limit);

  // Nothing for an id not in the map.
  void Update(cAnimState* state, std::uint32_t id);
  void Pause(cAnimState* state, std::uint32_t id);
  void Resume(cAnimState* state, std::uint32_t id);
  void Restart(cAnimState* state, std::uint32_t id);
  void Draw(cAnimState* state, std::uint32_t id, std::int32_t x, std::int32_t y, std::uint32_t colour, float angle,
            float scaleX, float scaleY, std::uint8_t mirror);
  // Image 0 for an id not in the map.
  std::uint32_t GetCurrentImage(std::uint32_t id) const;

  // Erases every record but the first (animation 0).
  void Clear();
  std::size_t GetAnimationCount() const { return m_Animations.size(); }

 private:
  cAnimation* Find(std::uint32_t id);
  cTextureManager* Textures() const;

  cRenderer* m_Renderer;
  std::map<std::uint32_t, cAnimation> m_Animations;
};
