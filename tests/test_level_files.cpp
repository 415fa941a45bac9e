// The game's own level files: every file the level list and the versus arenas open exists, reads, loads
// through the game's loader and keeps the rules a playable level needs; picture and collision agree
// cell by cell; and each map level is finished by its recorded route with time to spare.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/timer.h"
#include "core/game.h"
#include "core/states.h"
#include "graphics/renderer.h"
#include "graphics/tile.h"
#include "graphics/tile_map.h"
#include "levels/level_extras.h"
#include "levels/level_file.h"
#include "levels/level_list.h"
#include "platform/key_codes.h"
#include "support/headless_game.h"
#include "support/level_fixture.h"
#include "support/route_file.h"
#include "world/collision/collision_shape.h"
#include "world/player.h"

namespace {

const char* const kArenas[] = {"multilevel.xml", "multi1.xml", "multi2.xml", "multi3.xml",
                               "multi4.xml",     "multi5.xml", "multi6.xml"};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string BuiltLevel(const std::string& name) { return std::string(PLUMQUILL_TEST_ASSETS) + "/levels/" + name; }

bool IsMapLevel(const cLevelEntry& e) { return e.kind == eEnterKind::kMapLevel || e.kind == eEnterKind::kShort; }

int Count(const cLevelFile& f, eMapObjectKind kind) {
  int n = 0;
  for (const cMapObjectDesc& o : f.objects) n += o.kind == kind;
  return n;
}

std::int32_t Cell(const cLevelFile& f, int column, int row) {
  if (column < 0 || row < 0 || column >= f.width || row >= f.height) return -1;
  return f.backgroundLayer[static_cast<std::size_t>(row) * f.width + column];
}

bool Open(std::int32_t type) { return type == 256 || type == 257; }

// A cell the player's box may stand in: open, or a decoration cell that never collides.
bool Passable(const cLevelFile& f, int column, int row) {
  const std::int32_t t = Cell(f, column, row);
  if (t < 0) return row < 0;  // above the level is open, beyond the sides is not
  if (Open(t)) return true;
  const cCollisionShape* shape = FindTileShape(static_cast<std::int16_t>(t));
  return shape && shape->IsEmpty();
}

// A cell whose top edge holds an entity up.
bool Floor(const cLevelFile& f, int column, int row) {
  const std::int32_t t = Cell(f, column, row);
  if (t < 0 || Open(t)) return false;
  const cCollisionShape* shape = FindTileShape(static_cast<std::int16_t>(t));
  return shape && shape->top;
}

// The rules every map level, the overworld, the hub and the arenas share or differ in.
void CheckContent(const std::string& name, const cLevelFile& f, bool mapLevel, bool arena) {
  SCOPED_TRACE(name);
  ASSERT_FALSE(f.objects.empty());
  EXPECT_EQ(f.objects[0].kind, eMapObjectKind::kPlayer) << "the Player comes first";
  EXPECT_EQ(Count(f, eMapObjectKind::kPlayer), 1);
  EXPECT_EQ(Count(f, eMapObjectKind::kZuzud), arena ? 1 : 0);
  const int zaves = Count(f, eMapObjectKind::kZave);
  if (mapLevel) {
    EXPECT_GE(zaves, 1);
    EXPECT_LE(zaves, 32);
  } else if (name != "finalselect.xml") {
    EXPECT_EQ(zaves, 0) << "the overworld and the arenas hold no Zave";
  }
  if (arena) {
    EXPECT_EQ(Count(f, eMapObjectKind::kPowerUp), 0);
  } else if (!mapLevel) {
    EXPECT_EQ(Count(f, eMapObjectKind::kEnemy), 0);
  }

  // Players stand on a floor with their box in open cells.
  for (const cMapObjectDesc& o : f.objects) {
    if (o.kind != eMapObjectKind::kPlayer && o.kind != eMapObjectKind::kZuzud) continue;
    const int column = (o.x + 32) / 32, feetRow = (o.y + 96) / 32;
    EXPECT_TRUE(Passable(f, column, feetRow - 1) && Passable(f, column, feetRow - 2)) << o.name << " box";
    EXPECT_TRUE(Floor(f, column, feetRow)) << o.name << " floor";
  }
  // A retry puts the player where the last Zave was taken: that box must be open, with a floor below.
  for (const cMapObjectDesc& o : f.objects) {
    if (o.kind != eMapObjectKind::kZave) continue;
    const int column = (o.x - 20 + 32) / 32, feetRow = (o.y - 28 + 96) / 32;
    EXPECT_TRUE(Passable(f, column, feetRow - 1) && Passable(f, column, feetRow - 2)) << "Zave at " << o.x;
    bool floor = false;
    for (int row = feetRow; row < f.height && !floor; ++row) floor = Floor(f, column, row);
    EXPECT_TRUE(floor) << "Zave at " << o.x << " has no floor below";
  }
  // The bonus levels' hosts: a black power-up leads to the bonus level, and the first power-up, which the
  // bonus level turns into its exit, stands at the exit sign.
  const struct {
    const char* file;
    int signX, signY;
  } kHosts[] = {{"grass3.xml", 1072, 1248}, {"desert1(new).xml", 7824, 384}};
  for (const auto& host : kHosts) {
    if (name != host.file) continue;
    bool black = false;
    const cMapObjectDesc* first = nullptr;
    for (const cMapObjectDesc& o : f.objects) {
      if (o.kind != eMapObjectKind::kPowerUp) continue;
      black = black || o.colour == 0xFF000000u;
      if (!first) first = &o;
    }
    EXPECT_TRUE(black) << "no black power-up";
    ASSERT_NE(first, nullptr);
    EXPECT_LE(std::abs(first->x - host.signX) + std::abs(first->y - host.signY), 64) << "first power-up";
  }
  // Conveyors keep their cells open.
  for (const cMapObjectDesc& o : f.objects) {
    if (o.kind != eMapObjectKind::kConveyor) continue;
    for (int i = 0; i < o.length; ++i) EXPECT_TRUE(Open(Cell(f, o.x / 32 + i, o.y / 32))) << "conveyor " << o.x;
  }
  // Map levels close their right edge, so nobody walks out of the level.
  if (mapLevel || name == "finaloverworld.xml" || name == "finalselect.xml") {
    for (int row = 0; row < f.height; ++row) {
      EXPECT_FALSE(Open(Cell(f, f.width - 1, row))) << "right edge open at row " << row;
    }
  }
}

// Every edge of a solid cell that faces an open cell is a full straight edge of its collision shape, and
// no decoration cell that paints the ground's inside touches an open cell: what looks solid is solid.
void CheckPictureMatchesCollision(const std::string& name, const cLevelFile& f) {
  SCOPED_TRACE(name);
  int faults = 0;
  for (int row = 0; row < f.height; ++row) {
    for (int column = 0; column < f.width; ++column) {
      const std::int32_t t = Cell(f, column, row);
      if (Open(t)) continue;
      const cCollisionShape* shape = FindTileShape(static_cast<std::int16_t>(t));
      ASSERT_NE(shape, nullptr);
      const bool interior = t == 100 || t == 182 || (t >= 216 && t <= 221);
      const bool ledge = shape->top && !shape->bottom && !shape->left && !shape->right;
      auto openAt = [&](int c, int r) {
        const std::int32_t n = Cell(f, c, r);
        return n >= 0 && Open(n);
      };
      if (interior) {
        if (openAt(column, row - 1) || openAt(column, row + 1) || openAt(column - 1, row) || openAt(column + 1, row)) {
          ADD_FAILURE() << "ground inside " << t << " shows at an open cell (" << column << ", " << row << ")";
          ++faults;
        }
        continue;
      }
      if (shape->IsEmpty() || ledge) continue;
      auto full = [](const cCollisionSegment* s, bool horizontal, int at) {
        if (!s) return false;
        return horizontal ? (s->dy == 0 && s->y == at && std::abs(s->dx) == 32)
                          : (s->dx == 0 && s->x == at && std::abs(s->dy) == 32);
      };
      const bool ok = (!openAt(column, row - 1) || full(shape->top, true, 0)) &&
                      (!openAt(column, row + 1) || full(shape->bottom, true, 32)) &&
                      (!openAt(column - 1, row) || full(shape->left, false, 0)) &&
                      (!openAt(column + 1, row) || full(shape->right, false, 32));
      if (!ok) {
        ADD_FAILURE() << "tile " << t << " at (" << column << ", " << row << ") lacks an edge facing an open cell";
        ++faults;
      }
      if (faults > 5) return;
    }
  }
}

using LevelFilesTest = LevelGameTest;

// Each level of the level list and each arena: read, checked, and loaded by the game's own loader.
TEST_F(LevelFilesTest, EveryLevelFileReadsLoadsAndKeepsTheRules) {
  std::size_t count = 0;
  const cLevelEntry* entries = LevelEntries(count);
  std::vector<std::pair<std::string, const cLevelEntry*>> files;
  for (std::size_t i = 0; i < count; ++i) files.emplace_back(entries[i].file, &entries[i]);
  for (const char* arena : kArenas) files.emplace_back(arena, nullptr);
  ASSERT_EQ(files.size(), 17u);

  for (const auto& [requested, entry] : files) {
    const std::string name = Lower(requested);
    SCOPED_TRACE(name);
    cLevelFile f;
    ASSERT_EQ(ReadLevelFile(BuiltLevel(name), f), eLevelFileResult::kOk);
    EXPECT_GE(f.width, 25);
    EXPECT_GE(f.height, 19);
    const bool arena = entry == nullptr;
    CheckContent(name, f, entry && IsMapLevel(*entry), arena);
    CheckPictureMatchesCollision(name, f);

    // The level's own extras land inside the map, rows of break blocks in open cells.
    if (entry) {
      std::size_t n = 0;
      const cLevelExtra* extras = LevelExtras(entry->running, n);
      for (std::size_t i = 0; i < n; ++i) {
        const cLevelExtra& e = extras[i];
        EXPECT_LT(e.x, f.width * 32) << "extra " << i;
        EXPECT_LT(e.y, f.height * 32) << "extra " << i;
        if (e.kind != eExtraKind::kBreakRow) continue;
        for (int b = 0; b < e.count; ++b) EXPECT_TRUE(Open(Cell(f, (e.x >> 5) + b, e.y >> 5))) << "break row " << i;
      }
    }

    // The game's loader builds it: the size, the Background layer's cells, the Player's position.
    ASSERT_TRUE(g_Game->LoadLevel(requested.c_str()));
    EXPECT_EQ(g_Game->m_LevelWidth, f.width * 32);
    EXPECT_EQ(g_Game->m_BebosInLevel, Count(f, eMapObjectKind::kZave));
    EXPECT_EQ(g_Game->m_Player1->GetX(), f.objects[0].x);
    EXPECT_EQ(g_Game->m_Player1->GetY(), f.objects[0].y);
    cTileMap* map = g_Renderer->GetTileMap();
    const int column = f.width / 2, row = f.height - 1;
    EXPECT_EQ(map->GetCell(column, row)->GetType(), Cell(f, column, row));
  }
}

// The overworld's floor carries every return spawn, and standing under a door never fires it.
TEST_F(LevelFilesTest, OverworldFloorCarriesEverySpawnBelowItsDoor) {
  cLevelFile f;
  ASSERT_EQ(ReadLevelFile(BuiltLevel("finaloverworld.xml"), f), eLevelFileResult::kOk);
  for (int p = 0; p <= 6; ++p) {
    const int x = 144 + 256 * p;
    for (int column = (x + 18) / 32; column <= (x + 46) / 32; ++column) {
      EXPECT_TRUE(Floor(f, column, 896 / 32)) << "spawn " << p;
      for (int row = 24; row < 28; ++row) EXPECT_TRUE(Passable(f, column, row)) << "spawn " << p;
    }
  }
  // Played: the crayon stands still on the floor where the overworld puts it.
  g_Game->SetState(states::Enter(states::kOverworld));
  game.Frames(60);
  ASSERT_EQ(g_Game->GetState(), states::kOverworld);
  EXPECT_EQ(g_Game->m_Player1->GetY() + 96, 896);
}

// The hub's tutorial sign draws its corner picture (a style without one) as a flat white 32 x 32 box at
// (58, 196); the hub's foreground hangs a framed drawing over it.
TEST_F(LevelFilesTest, HubShowsNoFlatBoxAboveTheTutorialSign) {
  g_Game->SetState(states::Enter(states::kLevelHub));
  game.Frames(3);
  ASSERT_EQ(g_Game->GetState(), states::kLevelHub);
  std::vector<std::uint32_t> frame;
  game.platform.graphics->ReadBack(frame);
  const cPoint* camera = g_Renderer->GetCamera();
  int white = 0;
  for (int y = 196; y < 228; ++y)
    for (int x = 58; x < 90; ++x)
      white += (frame[static_cast<std::size_t>(y - camera->y) * plat::kFrameWidth + (x - camera->x)] & 0xFFFFFFu) ==
               0xFFFFFFu;
  EXPECT_LT(white, 100) << "of the box's 1024 pixels are flat white";
}

// ---- recorded routes ----

struct cRouteResult {
  bool completed = false;
  float timeLeft = 0.0f;
  int frames = 0;
  int bebos = 0;
};

float TimeLeft() {
  const cTimer* t = g_Game->m_LevelCountdown;
  return t->GetRemaining() - t->GetElapsed();
}

// Plays a route from the level's enter step; done when the overworld is entered.
cRouteResult PlayRoute(HeadlessGame& game, std::int32_t running, const std::vector<plat::InputFrame>& route) {
  cRouteResult result;
  g_Game->SetState(states::Enter(running));
  for (const plat::InputFrame& frame : route) game.platform.input.Queue(frame);
  game.platform.input.QueueIdle(600);
  for (int i = 0; i < static_cast<int>(route.size()) + 600; ++i) {
    const std::int32_t before = g_Game->GetState();
    if (before == running) {
      result.timeLeft = TimeLeft();
      result.bebos = g_Game->m_BebosCollected;
    }
    game.Frame();
    ++result.frames;
    const std::int32_t now = g_Game->GetState();
    if (before == running && (now == states::Enter(states::kOverworld) || now == states::kOverworld)) {
      result.completed = true;
      return result;
    }
  }
  return result;
}

std::string RoutePath(const std::string& file) {
  return std::string(PLUMQUILL_TEST_FIXTURES) + "/routes/" + Lower(file) + ".keys";
}

class LevelRouteTest : public LevelGameTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(LevelRouteTest, RecordedRouteFinishesTheLevelWithTimeToSpare) {
  const cLevelEntry* entry = FindLevelEntry(GetParam());
  ASSERT_NE(entry, nullptr);
  const std::string path = RoutePath(entry->file);
  const std::vector<plat::InputFrame> route = ReadRoute(path);
  ASSERT_FALSE(route.empty()) << path;
  const cRouteResult result = PlayRoute(game, GetParam(), route);
  EXPECT_TRUE(result.completed) << entry->file << ": " << result.bebos << " Bebos of " << g_Game->m_BebosInLevel
                                << " after " << result.frames << " frames";
  EXPECT_GE(result.timeLeft, 0.4f * entry->countdownSeconds) << entry->file;
  std::printf("[ route ] %s: finished with %.1f s of %.0f s left (%d frames)\n", entry->file, result.timeLeft,
              entry->countdownSeconds, result.frames);
}

// Each route runs under its level's name.
std::string LevelName(const ::testing::TestParamInfo<std::int32_t>& info) {
  switch (info.param) {
    case states::kTutorial:
      return "tutorial";
    case states::kGrass1:
      return "grass1";
    case states::kGrass3:
      return "grass3";
    case states::kGrass2:
      return "grass2";
    case states::kDesert1:
      return "desert1";
    case states::kDesert3:
      return "desert3";
    case states::kSnow1:
      return "snow1";
    case states::kSnowLevel1:
      return "snowlevel1";
  }
  return "state_" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(MapLevels, LevelRouteTest,
                         ::testing::Values(states::kTutorial, states::kGrass1, states::kGrass3, states::kGrass2,
                                           states::kDesert1, states::kDesert3, states::kSnow1, states::kSnowLevel1),
                         LevelName);

}  // namespace
