// The enemies frame by frame on small hand-made maps: the factory's placement, the spider's swing and
// turns, the plane between walls, the chalk's cycle, the black pen's patrol, the red pen's sight, charge
// and search, gloating by a dead player 1 and the fly-off of a killed enemy.
#include <cmath>
#include <vector>

#include "support/world_fixture.h"
#include "world/enemies/behaviors.h"
#include "world/enemies/black_pen.h"
#include "world/enemies/grey_chalk.h"
#include "world/enemies/grey_plane.h"
#include "world/enemies/grey_tape_spider.h"
#include "world/enemies/red_pen.h"

namespace {

using world_test::WorldTest;

class Enemies : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    cBlackPen::LoadAssets();
    cRedPen::LoadAssets();
    cGreyChalk::LoadAssets();
    cGreyPlane::LoadAssets();
    cGreyTapeSpider::LoadAssets();
  }

  cEnemy* Make(std::uint32_t kind, std::int32_t x, std::int32_t y) { return CreateEnemy(kind, entities.get(), x, y); }
  template <typename T>
  T* Mind(cEnemy* e) {
    return static_cast<T*>(e->m_Behavior);
  }
  // Steps until the behaviour's state changes (at most limit frames); the frames it took.
  int StepUntilStateChanges(cBehaviors* b, int limit) {
    const std::int32_t from = b->m_State;
    for (int i = 1; i <= limit; ++i) {
      Step();
      if (b->m_State != from) return i;
    }
    return -1;
  }
  bool IsExtraSolid(const cEntity* e) const {
    for (auto* s = g_CollisionManager->m_ExtraSolids; s; s = s->next) {
      if (s->entity == e) return true;
    }
    return false;
  }
};

// A behaviour that reports when it is destroyed.
struct Probe : cBehaviors {
  explicit Probe(bool* gone) : m_Gone(gone) {}
  ~Probe() override { *m_Gone = true; }
  void Update() override {}
  bool* m_Gone;
};

TEST_F(Enemies, TheFactoryPlacesEachKindAndRefusesUnknownKinds) {
  struct Case {
    std::uint32_t kind;
    std::int32_t x, y;  // the sprite position made from (300, 200)
    float vx, speedScale;
  };
  const Case cases[] = {
      {kEnemyBlackPen, 300, 200, 1.0f, 1.5f},    {kEnemyBlackPenToo, 300, 200, 1.0f, 1.5f},
      {kEnemyRedPen, 300, 200, 0.0f, 4.0f},      {kEnemyRedPenToo, 300, 200, 0.0f, 4.0f},
      {kEnemyTapeSpider, 250, -200, 0.0f, 0.0f}, {kEnemyChalk, 236, 136, 0.0f, 0.0f},
      {kEnemyPaperPlane, 250, 175, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    cEnemy* e = Make(c.kind, 300, 200);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->m_Behavior, nullptr);
    EXPECT_EQ(e->m_Behavior->m_Owner, e);
    EXPECT_EQ(e->GetX(), c.x);
    EXPECT_EQ(e->GetY(), c.y);
    EXPECT_EQ(e->m_LastX, c.x);
    EXPECT_EQ(e->m_LastY, c.y);
    EXPECT_FLOAT_EQ(e->m_VelocityX, c.vx);
    EXPECT_FLOAT_EQ(e->m_SpeedScale, c.speedScale);
    EXPECT_EQ(e->m_Harmful, 1);
    EXPECT_EQ(IsExtraSolid(e), c.kind == kEnemyChalk);
    cBehaviors* b = e->m_Behavior;
    const bool rightClass = c.kind == kEnemyBlackPen || c.kind == kEnemyBlackPenToo
                                ? dynamic_cast<cBlackPen*>(b) != nullptr
                            : c.kind == kEnemyRedPen || c.kind == kEnemyRedPenToo ? dynamic_cast<cRedPen*>(b) != nullptr
                            : c.kind == kEnemyTapeSpider ? dynamic_cast<cGreyTapeSpider*>(b) != nullptr
                            : c.kind == kEnemyChalk      ? dynamic_cast<cGreyChalk*>(b) != nullptr
                                                         : dynamic_cast<cGreyPlane*>(b) != nullptr;
    EXPECT_TRUE(rightClass);
    EXPECT_EQ(e->GetSprite()->GetImage(), b->m_CurrentAnimation);
  }

  const std::size_t before = entities->GetCount();
  for (std::uint32_t kind : {4u, 5u, 6u, 10u, 1000u}) EXPECT_EQ(Make(kind, 300, 200), nullptr);
  EXPECT_EQ(entities->GetCount(), before);
  EXPECT_EQ(CreateEnemy(kEnemyBlackPen, nullptr, 0, 0), nullptr);
}

TEST_F(Enemies, EachKindShapesItsGeometry) {
  cEnemy* spider = Make(kEnemyTapeSpider, 400, 100);
  EXPECT_EQ(spider->m_CircleOffsetX, 50);
  EXPECT_EQ(spider->m_CircleOffsetY, 735);
  EXPECT_EQ(spider->m_CircleRadius, 30);
  EXPECT_EQ(spider->m_Solid, 0);
  EXPECT_EQ(spider->m_Gravity, 0);
  EXPECT_EQ(Mind<cGreyTapeSpider>(spider)->m_Tape.GetX(), 350);
  EXPECT_EQ(Mind<cGreyTapeSpider>(spider)->m_Tape.GetY(), 88);

  cEnemy* plane = Make(kEnemyPaperPlane, 400, 100);
  EXPECT_EQ(plane->m_HalfWidth, 42);
  EXPECT_EQ(plane->m_HalfHeight, 19);
  EXPECT_EQ(plane->m_CircleRadius, 19);
  EXPECT_EQ(plane->m_Gravity, 0);
  EXPECT_EQ(plane->m_Solid, 1);

  cEnemy* chalk = Make(kEnemyChalk, 400, 100);
  EXPECT_EQ(chalk->m_BoxOffsetX, 64);
  EXPECT_EQ(chalk->m_BoxOffsetY, 68);
  EXPECT_EQ(chalk->m_HalfWidth, 50);
  EXPECT_EQ(chalk->m_HalfHeight, 46);
  EXPECT_EQ(chalk->m_CircleRadius, 1);

  cEnemy* black = Make(kEnemyBlackPen, 400, 100);
  EXPECT_EQ(black->m_BoxOffsetX, 32);
  EXPECT_EQ(black->m_BoxOffsetY, 64);
  EXPECT_EQ(black->m_HalfWidth, 14);
  EXPECT_EQ(black->m_HalfHeight, 32);
  EXPECT_EQ(black->m_CircleRadius, 14);
  EXPECT_FALSE(Mind<cBlackPen>(black)->m_Cap.IsVisible());

  cEnemy* red = Make(kEnemyRedPen, 400, 100);
  EXPECT_EQ(red->m_BoxOffsetY, 68);
  EXPECT_EQ(red->m_HalfWidth, 8);
  EXPECT_EQ(red->m_HalfHeight, 24);
  EXPECT_EQ(red->m_CircleOffsetY, 64);
  EXPECT_EQ(red->m_CircleRadius, 14);
  EXPECT_FALSE(Mind<cRedPen>(red)->m_Cap.IsVisible());
  // Its sight: 600 pixels ahead of its front edge, from 6 to 96 pixels below its top.
  red->Update();
  EXPECT_EQ(Mind<cRedPen>(red)->m_SightX, 464);
  EXPECT_EQ(Mind<cRedPen>(red)->m_SightY, 106);
  EXPECT_EQ(Mind<cRedPen>(red)->m_SightWidth, 600);
  EXPECT_EQ(Mind<cRedPen>(red)->m_SightHeight, 90);
  Mind<cRedPen>(red)->TurnAround();
  red->Update();
  EXPECT_EQ(Mind<cRedPen>(red)->m_SightX, 400 - 600);
}

TEST_F(Enemies, AnEnemysBehaviourGoesWithItInTheClear) {
  bool gone = false;
  cEnemy* e = Make(kEnemyBlackPen, 0, 0);
  delete e->m_Behavior;
  e->m_Behavior = new Probe(&gone);
  entities->Clear();
  EXPECT_TRUE(gone);
  EXPECT_EQ(cAutoList<cEnemy>::Count(), 0u);
}

TEST_F(Enemies, TheSpiderSwingsAndTurnsOnItsSchedule) {
  LoadMap(std::vector<std::string>(10, std::string(10, '.')));
  cEnemy* spider = Make(kEnemyTapeSpider, 200, 100);
  cGreyTapeSpider* mind = Mind<cGreyTapeSpider>(spider);
  std::vector<std::pair<int, std::int32_t>> changes;
  std::int32_t state = mind->m_State;
  bool sawFarRight = false;
  for (int frame = 1; frame <= 640; ++frame) {
    Step();
    EXPECT_EQ(spider->GetX(), 150);
    EXPECT_EQ(spider->GetY(), -300);
    if (mind->m_State != state) {
      state = mind->m_State;
      changes.emplace_back(frame, state);
    }
    if (frame == 157) {
      // The swing's right end: the body is about (290, 167) right of and below the pivot.
      EXPECT_NEAR(spider->m_CircleOffsetX, 50 + 290, 1);
      EXPECT_NEAR(spider->m_CircleOffsetY, 400 + 167, 1);
      sawFarRight = true;
    }
  }
  EXPECT_TRUE(sawFarRight);
  // Turn left past the right end (phase above pi / 2), hang left after the 7 x 80 ms turn, turn right past
  // the left end (3 pi / 2), and the next swing turns left again.
  ASSERT_GE(changes.size(), 4u);
  EXPECT_EQ(changes[0].second, cGreyTapeSpider::kTurningLeft);
  EXPECT_EQ(changes[0].first, 158);
  EXPECT_EQ(changes[1].second, cGreyTapeSpider::kHangLeft);
  EXPECT_NEAR(changes[1].first - changes[0].first, 34, 1);
  EXPECT_EQ(changes[2].second, cGreyTapeSpider::kTurningRight);
  EXPECT_EQ(changes[2].first, 472);
  EXPECT_EQ(changes[3].second, cGreyTapeSpider::kHangRight);
  EXPECT_EQ(spider->GetSprite()->IsMirrored(), 0);
  EXPECT_EQ(spider->GetSprite()->GetImage(), cGreyTapeSpider::s_HangRight);
  // The phase wrapped after 629 updates: the spider hangs straight down again in step with a fresh one.
  EXPECT_NEAR(mind->m_Phase, 0.11f, 0.02f);
}

TEST_F(Enemies, APhaseOfExactlyAQuarterSwingDoesNotTurnTheSpider) {
  cEnemy* spider = Make(kEnemyTapeSpider, 200, 100);
  cGreyTapeSpider* mind = Mind<cGreyTapeSpider>(spider);
  // Start just below so that the next update lands exactly on the quarter swing.
  float start = 1.570796f;
  while (start + 0.01f > 1.570796f) start = std::nextafter(start, 0.0f);
  while (start + 0.01f < 1.570796f) start = std::nextafter(start, 2.0f);
  ASSERT_EQ(start + 0.01f, 1.570796f);
  mind->m_Phase = start;
  spider->Update();
  EXPECT_EQ(mind->m_State, cGreyTapeSpider::kHangRight);
  spider->Update();
  EXPECT_EQ(mind->m_State, cGreyTapeSpider::kTurningLeft);
}

TEST_F(Enemies, ThePlaneFliesBetweenTwoWallsTurningAtEach) {
  LoadMap({
      "##########",
      "#.......#.",
      "#.......#.",
      "#.......#.",
      "##########",
  });
  cEnemy* plane = Make(kEnemyPaperPlane, 150, 64);
  cGreyPlane* mind = Mind<cGreyPlane>(plane);
  std::int32_t minX = plane->GetX(), maxX = plane->GetX();
  int turns = 0;
  int turnFrames = 0;
  std::int32_t turnX = 0;
  for (int frame = 0; frame < 600; ++frame) {
    const std::int32_t before = mind->m_State;
    Step();
    minX = std::min(minX, plane->GetX());
    maxX = std::max(maxX, plane->GetX());
    if (mind->m_State == cGreyPlane::kTurning) {
      if (before != cGreyPlane::kTurning) {
        ++turns;
        turnFrames = 0;
        turnX = plane->GetX();
      } else {
        ++turnFrames;
        EXPECT_EQ(plane->GetX(), turnX);  // it does not move while turning
      }
    } else if (before == cGreyPlane::kTurning) {
      // 7 x 40 ms, each frame held for whole updates.
      EXPECT_GE(turnFrames, 16);
      EXPECT_LE(turnFrames, 21);
    }
    EXPECT_EQ(plane->GetY(), 39);
  }
  // Its box never leaves the room between the walls (x 32 to 256).
  EXPECT_GE(minX + 50 - 42, 32 - 4);
  EXPECT_LE(maxX + 50 + 42, 256 + 4);
  EXPECT_LE(minX, 32 - 8 + 4);
  EXPECT_GE(maxX, 256 - 92 - 4);
  // 600 frames of flying 4 pixels a frame over a 132-pixel run with 17-frame turns.
  EXPECT_GE(turns, 10);
  EXPECT_LE(turns, 14);
}

TEST_F(Enemies, AKilledEnemyFliesOffByPlayerOnesDirection) {
  struct Case {
    std::uint32_t kind;
    float p1vx;
    float vx, spin;
  };
  const Case cases[] = {
      {kEnemyBlackPen, 0.0f, -0.5f, 0.0f},     {kEnemyBlackPen, 2.0f, 0.5f, 0.0f},
      {kEnemyRedPen, 0.0f, -0.5f, 0.0f},       {kEnemyRedPen, -1.0f, -0.5f, 0.0f},
      {kEnemyTapeSpider, 0.0f, -0.5f, 0.0f},   {kEnemyTapeSpider, 1.0f, 0.5f, 0.0f},
      {kEnemyPaperPlane, 0.0f, -3.0f, -0.02f}, {kEnemyPaperPlane, 1.0f, 0.5f, 0.02f},
  };
  cPlayer* p1 = MakePlayer1(0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " p1 vx " << c.p1vx);
    p1->m_VelocityX = c.p1vx;
    cEnemy* e = Make(c.kind, 400, 400);
    e->SetDead(true);
    e->Update();
    EXPECT_FLOAT_EQ(e->m_VelocityX, c.vx);
    EXPECT_FLOAT_EQ(e->m_VelocityY, -1.0f);
    EXPECT_FLOAT_EQ(e->m_SpeedScale, 3.0f);
    EXPECT_FLOAT_EQ(e->m_Spin, c.spin);
    EXPECT_EQ(e->m_Solid, 0);
    EXPECT_EQ(e->m_Gravity, 1);
    // The fly-off is set once: the falling enemy keeps what gravity makes of it.
    e->m_VelocityY = 2.0f;
    e->Update();
    EXPECT_FLOAT_EQ(e->m_VelocityY, 2.0f);
  }
}

TEST_F(Enemies, TheChalkDropsRestsAndRisesBackToItsStart) {
  LoadMap({
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "##########",
  });
  // Its box bottom starts at 100 + 68 + 46 = 114 ... the floor's top is 224: about 110 pixels to fall.
  cEnemy* chalk = Make(kEnemyChalk, 160, 164);
  cGreyChalk* mind = Mind<cGreyChalk>(chalk);
  const std::int32_t startY = chalk->GetY();
  const int waited = StepUntilStateChanges(mind, 400);
  EXPECT_NEAR(waited, 180, 1);  // 3.0 s
  EXPECT_EQ(chalk->GetY(), startY);
  EXPECT_EQ(mind->m_StartY, startY);
  const int fell = StepUntilStateChanges(mind, 100);
  EXPECT_EQ(mind->m_State, cGreyChalk::kResting);
  EXPECT_NEAR(fell, (224 - (startY + 68 + 46)) / 8 + 1, 2);
  EXPECT_EQ(chalk->GetY() + 68 + 46, 224);  // resting on the floor
  const int rested = StepUntilStateChanges(mind, 200);
  EXPECT_NEAR(rested, 120, 1);  // 2.0 s
  const std::int32_t lowY = chalk->GetY();
  const int rose = StepUntilStateChanges(mind, 100);
  EXPECT_EQ(mind->m_State, cGreyChalk::kWaiting);
  EXPECT_NEAR(rose, (lowY - startY) / 4, 2);  // about 4 pixels a frame
  EXPECT_EQ(chalk->GetY(), startY);
  EXPECT_FLOAT_EQ(chalk->m_SpeedScale, 0.0f);
  // Standing still again until the next drop.
  Step(60);
  EXPECT_EQ(chalk->GetY(), startY);
}

TEST_F(Enemies, AChalkWithNoFloorFallsForeverAndADeadOneKeepsItsCycle) {
  LoadMap(std::vector<std::string>(6, std::string(6, '.')));
  cEnemy* falling = Make(kEnemyChalk, 96, 64);
  Step(200);
  EXPECT_EQ(Mind<cGreyChalk>(falling)->m_State, cGreyChalk::kFalling);
  const std::int32_t y = falling->GetY();
  Step(100);
  EXPECT_EQ(Mind<cGreyChalk>(falling)->m_State, cGreyChalk::kFalling);
  EXPECT_GT(falling->GetY(), y + 700);

  LoadMap({"......", "......", "......", "......", "######"});
  cEnemy* dead = Make(kEnemyChalk, 96, 64);
  dead->SetDead(true);
  std::vector<std::int32_t> states;
  for (int i = 0; i < 500; ++i) {
    Step();
    if (states.empty() || states.back() != Mind<cGreyChalk>(dead)->m_State)
      states.push_back(Mind<cGreyChalk>(dead)->m_State);
  }
  ASSERT_GE(states.size(), 5u);
  EXPECT_EQ(std::vector<std::int32_t>(states.begin(), states.begin() + 5), (std::vector<std::int32_t>{0, 1, 2, 3, 0}));
  EXPECT_TRUE(IsExtraSolid(dead));
}

TEST_F(Enemies, TheBlackPenPausesAtALedgeTurnsAndWalksBack) {
  LoadMap({
      "............",
      "............",
      "............",
      "............",
      "######......",
      "############",
  });
  cEnemy* pen = Make(kEnemyBlackPen, 40, 32);
  cBlackPen* mind = Mind<cBlackPen>(pen);
  Step(3);  // lands on the floor
  const std::int32_t groundY = pen->GetY();
  std::vector<std::pair<int, std::int32_t>> changes;
  std::int32_t state = mind->m_State;
  std::int32_t maxX = pen->GetX();
  for (int frame = 1; frame <= 400; ++frame) {
    Step();
    maxX = std::max(maxX, pen->GetX());
    EXPECT_EQ(pen->GetY(), groundY);
    if (mind->m_State != state) {
      state = mind->m_State;
      changes.emplace_back(frame, state);
    }
  }
  ASSERT_GE(changes.size(), 3u);
  EXPECT_EQ(changes[0].second, cBlackPen::kLedgePause);
  EXPECT_EQ(changes[1].second, cBlackPen::kTurning);
  EXPECT_EQ(changes[1].first - changes[0].first, 50);
  EXPECT_EQ(changes[2].second, cBlackPen::kWalking);
  EXPECT_EQ(mind->m_Facing, cBehaviors::kFacingLeft);
  EXPECT_EQ(pen->GetSprite()->IsMirrored(), 1);
  // It stopped with its box over the ledge's edge (x 192), not beyond it.
  EXPECT_LE(maxX + 32 - 14, 192);
  EXPECT_GE(maxX + 32 + 14, 192);
}

TEST_F(Enemies, TheBlackPenTurnsAtAFarWallAndIsStunnedByANearOne) {
  struct Case {
    int roomCells;
    bool stunned;
  };
  for (const Case c : {Case{1, true}, Case{4, false}}) {
    SCOPED_TRACE(c.roomCells);
    const std::string room = "#" + std::string(static_cast<std::size_t>(c.roomCells), '.') + "#";
    LoadMap({room, room, room, room, std::string(room.size(), '#')});
    // Against the right wall from the start: a pen that has not just turned only turns.
    cEnemy* pen = Make(kEnemyBlackPen, 32 + 32 * c.roomCells - 46, 32);
    cBlackPen* mind = Mind<cBlackPen>(pen);
    std::vector<std::int32_t> states;
    int stunnedFor = 0;
    for (int i = 0; i < 700; ++i) {
      Step();
      if (mind->m_State == cBlackPen::kStunned) ++stunnedFor;
      if (states.empty() || states.back() != mind->m_State) states.push_back(mind->m_State);
    }
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[1], cBlackPen::kTurning);
    const bool sawStun = std::find(states.begin(), states.end(), cBlackPen::kStunned) != states.end();
    EXPECT_EQ(sawStun, c.stunned);
    if (c.stunned) {
      std::vector<std::int32_t> expected = {cBlackPen::kWalking, cBlackPen::kTurning, cBlackPen::kWalking,
                                            cBlackPen::kBonk,    cBlackPen::kStunned, cBlackPen::kRecovering,
                                            cBlackPen::kWalking};
      ASSERT_GE(states.size(), expected.size());
      EXPECT_EQ(std::vector<std::int32_t>(states.begin(), states.begin() + 7), expected);
      EXPECT_GE(stunnedFor, 299);
    }
    entities->Clear();
    g_CollisionManager->ClearExtraSolids();
  }
}

// A red pen on a floor facing right, player 1 standing 300 pixels ahead of it.
class RedPenSight : public Enemies {
 protected:
  void Build(bool wall, bool gap) {
    std::vector<std::string> rows(8, std::string(30, '.'));
    rows[7] = std::string(30, '#');
    if (wall) {
      for (int r = 0; r < 7; ++r) rows[r][10] = '#';
      if (gap) rows[5][10] = '.';  // the row the line of sight runs along
    }
    LoadMap(rows);
    pen = Make(kEnemyRedPen, 64, 128);
    p1 = MakePlayer1(448, 128);
    Step(2);
  }
  cEnemy* pen = nullptr;
  cPlayer* p1 = nullptr;
};

TEST_F(RedPenSight, ARedPenSpotsThroughAGapButNotThroughAWall) {
  struct Case {
    bool wall, gap, spots;
  };
  for (const Case c : {Case{false, false, true}, Case{true, true, true}, Case{true, false, false}}) {
    SCOPED_TRACE(testing::Message() << "wall " << c.wall << " gap " << c.gap);
    Build(c.wall, c.gap);
    cRedPen* mind = Mind<cRedPen>(pen);
    EXPECT_EQ(mind->m_State == cRedPen::kAlert, c.spots);
    if (!c.spots) {
      EXPECT_EQ(mind->m_State, cRedPen::kOnGuard);
    }
    entities->Clear();
  }
}

TEST_F(RedPenSight, TheBandReachesFromThePensFrontEdge600PixelsAheadTouchingEdgesIncluded) {
  LoadMap(std::vector<std::string>(5, std::string(30, '.')));
  cEnemy* red = Make(kEnemyRedPen, 64, 32);
  cRedPen* mind = Mind<cRedPen>(red);
  p1 = MakePlayer1(0, 32);
  ASSERT_EQ(p1->m_Bounds.width, 64);
  mind->UpdateSight();
  // The band runs from x 128 (the pen's x + 64) to 728.
  const std::pair<std::int32_t, bool> cases[] = {{63, false}, {64, true}, {728, true}, {729, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    p1->SetPosition(c.first, 32);
    EXPECT_EQ(mind->PlayerInSight(), c.second);
  }
  p1->SetPosition(300, 32 + 6 + 90 + 1);  // below the band
  EXPECT_FALSE(mind->PlayerInSight());
}

TEST_F(RedPenSight, AChargeBonksIntoAWallAndTheStunnedPenSearches) {
  std::vector<std::string> rows(8, std::string(30, '.'));
  rows[7] = std::string(30, '#');
  for (int r = 0; r < 7; ++r) rows[r][12] = '#';
  for (int r = 0; r < 7; ++r) rows[r][0] = '#';
  LoadMap(rows);
  pen = Make(kEnemyRedPen, 64, 128);
  p1 = MakePlayer1(448 + 64, 128);  // behind the wall: in the band, but out of sight
  cRedPen* mind = Mind<cRedPen>(pen);
  Step(2);
  EXPECT_EQ(mind->m_State, cRedPen::kOnGuard);
  p1->SetPosition(300, 128);  // in front of the wall: spotted
  EXPECT_EQ(StepUntilStateChanges(mind, 2), 1);
  EXPECT_EQ(mind->m_State, cRedPen::kAlert);
  p1->SetPosition(448 + 64, 128);  // back behind the wall: the charge goes on in the band
  const int alert = StepUntilStateChanges(mind, 60);
  EXPECT_NEAR(alert, 15, 1);  // the jump, 8 x 30 ms
  EXPECT_EQ(mind->m_State, cRedPen::kCharge);
  const std::int32_t chargeX = pen->GetX();
  Step(10);
  // 4 pixels a frame, from the frame after the one that set the charge's velocity.
  EXPECT_EQ(pen->GetX() - chargeX, 36);
  StepUntilStateChanges(mind, 200);
  EXPECT_EQ(mind->m_State, cRedPen::kBonk);
  EXPECT_NEAR(pen->GetX() + 32 + 8, 384, 1);  // its box against the wall
  // Bonk, six plays of the reel, fall down, then 5 s stunned, the recovery, and the search.
  const int bonked = StepUntilStateChanges(mind, 400);
  EXPECT_EQ(mind->m_State, cRedPen::kStunned);
  EXPECT_NEAR(bonked, (4 * 30 + 6 * 8 * 50 + 5 * 50) * 60 / 1000, 6);
  EXPECT_NEAR(StepUntilStateChanges(mind, 400), 300, 1);
  EXPECT_EQ(mind->m_State, cRedPen::kRecovering);
  StepUntilStateChanges(mind, 100);
  EXPECT_EQ(mind->m_State, cRedPen::kLooking);
}

TEST_F(RedPenSight, ALostChargeSkidsSearchesFourTimesAndGoesBackOnGuard) {
  Build(false, false);
  cRedPen* mind = Mind<cRedPen>(pen);
  ASSERT_EQ(mind->m_State, cRedPen::kAlert);
  p1->SetPosition(2000, 2000);  // gone
  StepUntilStateChanges(mind, 60);
  ASSERT_EQ(mind->m_State, cRedPen::kCharge);
  EXPECT_NEAR(StepUntilStateChanges(mind, 100), 48, 1);  // 0.8 s
  EXPECT_EQ(mind->m_State, cRedPen::kSkidding);
  EXPECT_FLOAT_EQ(pen->m_VelocityX, 0.0f);
  std::vector<std::int32_t> states;
  std::vector<int> looks;
  int frame = 0, lookStart = 0;
  while (frame < 1200 && mind->m_State != cRedPen::kOnGuard) {
    const std::int32_t before = mind->m_State;
    Step();
    ++frame;
    if (mind->m_State == before) continue;
    states.push_back(mind->m_State);
    if (mind->m_State == cRedPen::kLooking) lookStart = frame;
    if (before == cRedPen::kLooking) looks.push_back(frame - lookStart);
  }
  const std::vector<std::int32_t> expected = {cRedPen::kLooking,    cRedPen::kSearchTurn, cRedPen::kLooking,
                                              cRedPen::kSearchTurn, cRedPen::kLooking,    cRedPen::kSearchTurn,
                                              cRedPen::kLooking,    cRedPen::kGivingUp,   cRedPen::kOnGuard};
  EXPECT_EQ(states, expected);
  ASSERT_EQ(looks.size(), 4u);
  for (int l : looks) EXPECT_NEAR(l, 60, 1);  // 1.0 s each
  // Three turns from facing right: it stands guard facing left.
  EXPECT_EQ(mind->m_Facing, cBehaviors::kFacingLeft);
  EXPECT_EQ(pen->GetSprite()->IsMirrored(), 1);
  EXPECT_EQ(pen->GetSprite()->GetImage(), cRedPen::s_Animations.stand);
}

// Both distances count, each strictly below 20 pixels (sprite positions).
TEST_F(Enemies, PensGloatByADeadPlayerOneWithin20Pixels) {
  LoadMap({"..........", "..........", "..........", "..........", "##########"});
  struct Case {
    std::uint32_t kind;
    std::int32_t dx, dy;
    bool gloats;
  };
  const Case cases[] = {
      {kEnemyBlackPen, 25, 0, false}, {kEnemyBlackPen, 19, 0, true},   {kEnemyBlackPen, 0, 19, true},
      {kEnemyBlackPen, 0, 20, false}, {kEnemyBlackPen, 19, -19, true}, {kEnemyBlackPen, 19, -25, false},
      {kEnemyRedPen, -25, 0, false},  {kEnemyRedPen, -19, 0, true},    {kEnemyRedPen, 20, 0, false},
      {kEnemyRedPen, 0, -19, true},   {kEnemyRedPen, -19, 20, false},  {kEnemyRedPen, -19, 19, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " dx " << c.dx << " dy " << c.dy);
    const bool black = c.kind == kEnemyBlackPen;
    cEnemy* pen = Make(c.kind, 128, 32);
    Step(20);  // on the ground
    cPlayer* p1 = MakePlayer1(pen->GetX() + c.dx, pen->GetY() + c.dy);
    p1->m_Solid = 0;
    p1->m_Gravity = 0;
    p1->SetDead(true);
    const std::int32_t gloat =
        black ? static_cast<std::int32_t>(cBlackPen::kGloating) : static_cast<std::int32_t>(cRedPen::kGloating);
    Step();
    EXPECT_EQ(pen->m_Behavior->m_State >= gloat && pen->m_Behavior->m_State <= gloat + 3, c.gloats);
    if (c.gloats) {
      // It turns to face the player when it faces away (a player at dx <= 0 of a right-facing pen).
      const std::int32_t groundY = pen->GetY();
      bool leftGround = false;
      bool sawJump = false;
      for (int i = 0; i < 200; ++i) {
        Step();
        leftGround = leftGround || pen->GetY() < groundY;
        sawJump = sawJump ||
                  pen->GetSprite()->GetImage() == (black ? cBlackPen::s_Animations.jump : cRedPen::s_Animations.jump);
      }
      EXPECT_EQ(pen->m_Behavior->m_State, gloat + 3);
      EXPECT_EQ(pen->m_Behavior->m_Facing, c.dx <= 0 ? cBehaviors::kFacingLeft : cBehaviors::kFacingRight);
      EXPECT_TRUE(sawJump);
      // The red pen hops off the ground; the black pen plays the jump on the spot.
      EXPECT_EQ(leftGround, !black);
    }
    entities->Clear();
    g_Game->m_Player1 = nullptr;
  }
}

TEST_F(Enemies, AKilledRedPenJumpsLeftAndItsCapRidesOnIt) {
  cPlayer* p1 = MakePlayer1(0, 0);
  p1->m_VelocityX = 0.0f;
  cEnemy* pen = Make(kEnemyRedPen, 400, 100);
  cRedPen* mind = Mind<cRedPen>(pen);
  EXPECT_FALSE(mind->m_Cap.IsVisible());
  pen->SetDead(true);
  const std::int32_t x = pen->GetX();
  pen->Update();
  EXPECT_EQ(mind->m_State, cRedPen::kDying);
  EXPECT_EQ(pen->GetX(), x - 64);
  EXPECT_FALSE(mind->m_Cap.IsVisible());
  EXPECT_EQ(pen->GetSprite()->GetImage(), cRedPen::s_Animations.death);
  int frames = 0;
  while (mind->m_State == cRedPen::kDying && frames < 60) {
    Wait(1.0 / 60.0);
    pen->Update();
    ++frames;
  }
  EXPECT_EQ(mind->m_State, cRedPen::kDead);
  EXPECT_NEAR(frames, 7 * 30 * 60 / 1000, 2);  // the death animation, 7 x 30 ms
  EXPECT_TRUE(mind->m_Cap.IsVisible());
  EXPECT_EQ(pen->GetSprite()->GetImage(), cRedPen::s_Animations.dead);
  for (int i = 0; i < 3; ++i) {
    Wait(1.0 / 60.0);
    pen->Update();
    EXPECT_EQ(mind->m_Cap.GetX(), pen->GetX() + 16);
    EXPECT_EQ(mind->m_Cap.GetY(), pen->GetY() - 12);
  }

  // Facing left (mirrored), the pen stays and the cap is mirrored, on its far side.
  cEnemy* left = Make(kEnemyBlackPen, 400, 100);
  Mind<cBlackPen>(left)->TurnAround();
  left->SetDead(true);
  left->Update();
  EXPECT_EQ(left->GetX(), 400);
  EXPECT_EQ(Mind<cBlackPen>(left)->m_Cap.IsMirrored(), 1);
  EXPECT_EQ(Mind<cBlackPen>(left)->m_Cap.GetX(), 400 + 64);
}

TEST_F(Enemies, EnemiesAtAndBeyondTheLevelsEdgesReadNothingOutsideTheGrid) {
  LoadMap({"........", "........", "........", "........", "########"});
  cEnemy* plane = Make(kEnemyPaperPlane, 60, 20);
  cEnemy* pen = Make(kEnemyBlackPen, 160, 32);
  pen->SetDead(true);  // falls through the floor and out of the level
  cEnemy* red = Make(kEnemyRedPen, 0, 32);
  cEnemy* chalk = Make(kEnemyChalk, 200, 0);
  cEnemy* spider = Make(kEnemyTapeSpider, 10, 10);
  const std::int32_t spiderX = spider->GetX(), spiderY = spider->GetY();
  Mind<cRedPen>(red)->TurnAround();  // facing off the level's left edge
  cPlayer* p1 = MakePlayer1(-40, 32);
  p1->m_Gravity = 0;
  p1->m_Solid = 0;
  for (int i = 0; i < 900; ++i) {
    Step();
    Mind<cRedPen>(red)->PlayerInSight();
  }
  EXPECT_GT(pen->GetY(), 5 * 32);
  EXPECT_GT(chalk->GetY(), 0);
  EXPECT_LT(plane->GetX(), 60);
  // The spider swung on in place: 900 updates are a whole swing of 629 and 271 more, which passed the
  // right end of the next swing, so it hangs facing left with its body where the rotation puts it.
  EXPECT_EQ(spider->GetX(), spiderX);
  EXPECT_EQ(spider->GetY(), spiderY);
  cGreyTapeSpider* swing = Mind<cGreyTapeSpider>(spider);
  EXPECT_NEAR(swing->m_Phase, 0.01f * (900 - 629), 0.02f);
  EXPECT_EQ(swing->m_State, cGreyTapeSpider::kHangLeft);
  // Phase 2.71: turned by sin(2.71) x 1.047198 = 0.438, the body 142 right of and 303 below the pivot.
  EXPECT_NEAR(spider->GetSprite()->GetRotation(), 0.438f, 0.01f);
  EXPECT_NEAR(spider->m_CircleOffsetX, 192, 3);
  EXPECT_NEAR(spider->m_CircleOffsetY, 703, 2);
}

}  // namespace
