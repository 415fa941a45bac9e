/*
 * Plays the game one frame at a time and keeps a record of the input. Walks, jumps, digs and
 * crayon strokes all end in Step, which queues a frame, runs the game on it and appends it to the
 * route, so the route holds exactly what was played, in order. Each choice of keys or mouse
 * movement is made from the live player, tile map, enemies and camera just before its frame.
 * Recipes sit in one registry, filled during static initialisation.
 */
#include "route_recorder/steer.h"

#include <cstdlib>

#include "core/base/globals.h"
#include "core/base/timer.h"
#include "core/game.h"
#include "core/states.h"
#include "graphics/renderer.h"
#include "graphics/tile.h"
#include "graphics/tile_map.h"
#include "input/input_manager.h"
#include "platform/key_codes.h"
#include "support/headless_game.h"
#include "world/auto_list.h"
#include "world/enemies/enemy.h"
#include "world/player.h"

void cSteer::Enter(std::int32_t running) {
  g_Game->SetState(states::Enter(running));
  Step(plat::InputFrame());
}

void cSteer::Step(const plat::InputFrame& frame) {
  m_Game.platform.input.Queue(frame);
  m_Game.Frame();
  m_Route.push_back(frame);
}

void cSteer::Keys(std::vector<int> held, int frames) {
  plat::InputFrame frame;
  frame.keys = std::move(held);
  for (int i = 0; i < frames; ++i) Step(frame);
}

void cSteer::Idle(int frames) { Keys({}, frames); }

bool cSteer::IdleUntil(const cUntil& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Idle(1);
  }
  return done();
}

bool cSteer::Walk(int direction, const cUntil& done, int maxFrames, const cWalkStyle& style) {
  int jumpHeld = 0, released = 0;
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    cPlayer* p = Player();
    if (!p) return false;
    const cTileMap* map = g_Renderer->GetTileMap();
    auto solid = [&](int x, int y) {
      // Tested before dividing, since -5 / 32 truncates to 0 and would read the first column or
      // row.
      if (x < 0 || y < 0) return false;
      const cTile* t = map->GetCell(x / 32, y / 32);
      return t && t->HasShape();
    };
    const int centre = CentreX(), feet = Feet();
    const int front = centre + direction * 14;
    bool wall = false, gap = true, enemy = false;
    // Four probes, 8 to 56 px above the feet and 34 px ahead of the centre.
    for (int dy = 8; dy <= 64; dy += 16) wall = wall || solid(front + direction * 20, feet - dy);
    // Probes 4, 36, 68 and 100 px below the feet; one solid cell among them means a drop the
    // player can just walk down, not a gap.
    for (int dy = 0; dy <= 96 && gap; dy += 32) gap = !solid(front + direction * 24, feet + 4 + dy);
    for (cEnemy* e = cAutoList<cEnemy>::First(); e; e = cAutoList<cEnemy>::Next()) {
      // Signed by direction, so an enemy 50 px to the left gives +50 on a walk to the left.
      const int ahead = (e->GetX() + 32 - centre) * direction;
      if (ahead > 0 && ahead < 110 && std::abs(e->GetY() + 96 - feet) < 80) enemy = true;
    }
    plat::InputFrame frame;
    frame.keys = style.extraKeys;
    if (direction != 0) frame.keys.push_back(direction > 0 ? keys::kKeyD : keys::kKeyA);
    // With jumpHold 25 the key is down for the take-off frame and 24 more, then up for at least
    // two, so the next jump is a new press.
    if (jumpHeld > 0) {
      frame.keys.push_back(keys::kKeyW);
      --jumpHeld;
    } else if (released > 0) {
      --released;
    } else if (direction != 0 && p->IsGrounded() && (style.jumpAlways || (style.autoJump && (wall || gap || enemy)))) {
      frame.keys.push_back(keys::kKeyW);
      jumpHeld = style.jumpHold - 1;
      released = 2;
    }
    Step(frame);
  }
  // The loop tests before each step, so the last frame's result is still unchecked here.
  return done();
}

// Each leg picks its direction afresh and has its own maxFrames. For x = 1000 a walk right stops
// at 997 or beyond; a slide to 1008 makes the next leg go left to 1003 or less.
bool cSteer::WalkTo(int x, int maxFrames, const cWalkStyle& style) {
  for (int leg = 0; leg < 4; ++leg) {
    const int direction = CentreX() < x ? 1 : -1;
    const bool ok = Walk(
        direction, [&] { return (CentreX() - x) * direction >= -3; }, maxFrames, style);
    if (!ok) return false;
    // Let a slide settle; walking back corrects an overshoot.
    Idle(2);
    if (std::abs(CentreX() - x) <= 3) return true;
  }
  return std::abs(CentreX() - x) <= 3;
}

bool cSteer::Jump(int direction, int hold, int maxFrames) {
  const int key = direction > 0 ? keys::kKeyD : direction < 0 ? keys::kKeyA : -1;
  for (int i = 0; i < hold; ++i) Keys(key < 0 ? std::vector<int>{keys::kKeyW} : std::vector<int>{key, keys::kKeyW});
  for (int i = 0; i < maxFrames; ++i) {
    if (Grounded()) return true;
    Keys(key < 0 ? std::vector<int>{} : std::vector<int>{key});
  }
  return Grounded();
}

void cSteer::Dig(int frames) { Keys({keys::kKeyS}, frames); }

plat::InputFrame cSteer::CursorTo(int worldX, int worldY) const {
  const std::uint32_t mouse = cInputManager::GetMousePos();
  const cPoint* camera = g_Renderer->GetCamera();
  plat::InputFrame frame;
  // The mouse position packs two signed 16-bit halves, x in the low one; the casts keep negatives.
  // World x 3632, camera 3200 and mouse 400 give dx 32.
  frame.dx = worldX - camera->x - static_cast<std::int16_t>(mouse & 0xFFFFu);
  frame.dy = worldY - camera->y - static_cast<std::int16_t>(mouse >> 16);
  return frame;
}

void cSteer::DrawAt(int worldX, int worldY) { DrawStroke({{worldX, worldY}}); }

void cSteer::DrawStroke(const std::vector<std::pair<int, int>>& worldPoints) {
  if (worldPoints.empty()) return;
  Step(CursorTo(worldPoints[0].first, worldPoints[0].second));
  for (const auto& [x, y] : worldPoints) {
    // Worked out anew for each point, because the frame before may have moved the camera or
    // cursor.
    plat::InputFrame frame = CursorTo(x, y);
    frame.buttons.push_back(0);
    Step(frame);
  }
  Step(plat::InputFrame());
}

cPlayer* cSteer::Player() const { return g_Game ? g_Game->m_Player1 : nullptr; }
int cSteer::CentreX() const { return Player() ? Player()->GetX() + 32 : 0; }
int cSteer::Feet() const { return Player() ? Player()->GetY() + 96 : 0; }
bool cSteer::Grounded() const { return Player() && Player()->IsGrounded(); }
std::int32_t cSteer::State() const { return g_Game->GetState(); }

float cSteer::TimeLeft() const {
  const cTimer* t = g_Game->m_LevelCountdown;
  return t ? t->GetRemaining() - t->GetElapsed() : 0.0f;
}

static std::vector<cRegisteredRoute>& Registry() {
  // Built on first call, so registrations from other files' static initialisers work in whatever
  // order they run.
  static std::vector<cRegisteredRoute> routes;
  return routes;
}

int RegisterRoute(const char* name, const char* file, cRouteRecipe recipe) {
  Registry().push_back({name, file, recipe});
  return static_cast<int>(Registry().size());
}

const std::vector<cRegisteredRoute>& RegisteredRoutes() { return Registry(); }

bool WalkRightToTheEnd(cSteer& s, std::int32_t running, int maxFrames) {
  s.Enter(running);
  if (!s.Walk(
          +1, [&] { return s.State() != running; }, maxFrames))
    return false;
  // Any change of state ends the walk, so the destination decides success.
  return s.State() == states::Enter(states::kOverworld) || s.State() == states::kOverworld;
}
