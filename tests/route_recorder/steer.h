#pragma once
// Steering a headless game frame by frame and recording the input it held, to make the recorded routes.
// The game's own code moves the crayon: a steering step only chooses the keys and the mouse from what the
// game shows (the player's position, the tile map, the enemies), so a route is always one the game plays.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/scripted_input.h"

class HeadlessGame;
class cPlayer;

using cUntil = std::function<bool()>;

// How a walk handles what lies ahead.
struct cWalkStyle {
  bool autoJump = true;        // jump at a wall, a gap or an enemy ahead
  bool jumpAlways = false;     // jump whenever standing
  int jumpHold = 25;           // frames the jump key is held (fewer give a lower jump)
  std::vector<int> extraKeys;  // held on every frame of the walk as well
};

class cSteer {
 public:
  explicit cSteer(HeadlessGame& game) : m_Game(game) {}

  // Asks for a level's enter step (the odd state above `running`) and runs the frame that enters it.
  void Enter(std::int32_t running);
  // One frame with this input, recorded.
  void Step(const plat::InputFrame& frame);
  void Keys(std::vector<int> held, int frames = 1);
  void Idle(int frames);
  // Idles until the condition holds; false if it did not within maxFrames.
  bool IdleUntil(const cUntil& done, int maxFrames);
  // Walks one way (+1 right, −1 left, 0 stand) until the condition holds; false if it did not in time.
  bool Walk(int direction, const cUntil& done, int maxFrames = 3600, const cWalkStyle& style = {});
  // Walks until the player's box centre is within 3 px of x (on whatever floor it is on).
  bool WalkTo(int x, int maxFrames = 3600, const cWalkStyle& style = {});
  // A jump: the jump key held for `hold` frames with the direction key, then released, then waits to land.
  bool Jump(int direction, int hold = 24, int maxFrames = 240);
  // Holds the dig key (standing) for the given frames.
  void Dig(int frames);
  // Moves the cursor to a world point in one frame, then presses and releases the left button there.
  void DrawAt(int worldX, int worldY);
  // A stroke: pressed at the first point, dragged through the others, released at the last.
  void DrawStroke(const std::vector<std::pair<int, int>>& worldPoints);

  cPlayer* Player() const;
  int CentreX() const;  // the player's box centre
  int Feet() const;     // the y of the player's feet
  bool Grounded() const;
  std::int32_t State() const;
  float TimeLeft() const;  // of the level countdown
  int Frames() const { return static_cast<int>(m_Route.size()); }
  const std::vector<plat::InputFrame>& Route() const { return m_Route; }

 private:
  plat::InputFrame CursorTo(int worldX, int worldY) const;

  HeadlessGame& m_Game;
  std::vector<plat::InputFrame> m_Route;
};

// A route recipe: steers from a fresh started game and says whether it reached its goal.
using cRouteRecipe = bool (*)(cSteer&);
int RegisterRoute(const char* name, const char* file, cRouteRecipe recipe);

struct cRegisteredRoute {
  const char* name;
  const char* file;  // written under tests/fixtures/routes/
  cRouteRecipe recipe;
};
const std::vector<cRegisteredRoute>& RegisteredRoutes();

// Defines and registers a recipe: PLUMQUILL_ROUTE(grass1, "grass1.xml.keys") { ...steer s...; return ok; }
#define PLUMQUILL_ROUTE(id, file)                                                      \
  static bool RouteRecipe_##id(cSteer& s);                                             \
  static const int kRouteRegistered_##id = RegisterRoute(#id, file, RouteRecipe_##id); \
  static bool RouteRecipe_##id(cSteer& s)

// Enters a level and walks right, jumping at walls, gaps and enemies, until the level is left; true when
// that ends on the overworld (the level was finished).
bool WalkRightToTheEnd(cSteer& s, std::int32_t running, int maxFrames = 60 * 200);
