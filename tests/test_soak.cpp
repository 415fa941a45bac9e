// Soak: seeded random keys and mouse over every screen, each entered through its enter step, round after
// round on the stepped clock. Nothing may crash or trip a sanitizer (the test command builds with ASan
// and UBSan, and LeakSanitizer checks at exit), every screen is reached, and the game's live heap is
// flat once every screen has been entered once.
//
// The test command runs a short form; PLUMQUILL_DRILLS=full runs the long one (at least 216,000 frames,
// an hour at 60 fps); PLUMQUILL_SOAK_FRAMES sets another number of frames and PLUMQUILL_DRILLS_SEED
// another seed. The figures are printed at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/state_table.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "support/drill_support.h"
#include "support/level_fixture.h"

namespace {

// Growth of the live heap allowed between the end of the first round and the end of any later one, not
// counting the decoded pictures the texture manager keeps for later loads (those vary with the order of
// the screens, least recently used first out, within their own budget). Every picture, sound and font has
// been loaded once by then; what is left is the game's per-screen state.
constexpr std::size_t kFlatHeapBytes = 4u << 20;

std::size_t KeptPictureBytes() { return g_Renderer ? g_Renderer->GetTextureManager()->KeptBytes() : 0; }

TEST(Soak, RandomPlayOnEveryScreenKeepsTheHeapFlat) {
  const bool full = drills::FullForm();
  const std::vector<std::int32_t> screens = drills::AllScreens();
  ASSERT_GE(screens.size(), 29u) << "the state table lost screens";
  const int framesPerVisit = full ? 600 : 60;
  const char* goal = std::getenv("PLUMQUILL_SOAK_FRAMES");
  const long frameGoal = goal && *goal ? std::atol(goal) : full ? 216000 : 3000;

  LevelAssets assets;
  HeadlessGame game(assets.root);
  game.Start();
  ASSERT_NE(g_Game, nullptr);
  game.platform.graphics->SetFrameLogDepth(0);

  drills::RandomPlayer player(drills::Seed());
  drills::PlayLog log;
  std::vector<std::size_t> heapAfterRound, keptAfterRound;
  std::vector<long> rssAfterRound;
  long rssAfterFirstLevel = 0;
  while (log.frames < frameGoal || heapAfterRound.size() < 2) {
    std::vector<std::int32_t> order = screens;
    std::shuffle(order.begin(), order.end(), player.Engine());
    for (std::int32_t screen : order) {
      g_Game->SetState(states::Enter(screen));
      drills::Play(game, player, framesPerVisit, log);
      if (!rssAfterFirstLevel && LevelKindOf(screen) != eLevelKind::kNone) rssAfterFirstLevel = drills::RssKb();
    }
    // Each round ends with the same level loaded and then the title menu, each left alone for a moment,
    // so that the rounds are measured alike (a level's pictures and sounds stay until the next load).
    g_Game->SetState(states::Enter(states::kGrass1));
    drills::Idle(game, 30);
    g_Game->SetState(states::Enter(states::kTitleMenu));
    drills::Idle(game, 30);
    keptAfterRound.push_back(KeptPictureBytes());
    const std::size_t heap = drills::LiveHeapBytes();
    heapAfterRound.push_back(heap > keptAfterRound.back() ? heap - keptAfterRound.back() : 0);
    rssAfterRound.push_back(drills::RssKb());
  }

  std::string missed;
  for (std::int32_t screen : screens) {
    if (!log.seen[static_cast<std::size_t>(screen)]) missed += " " + std::to_string(screen);
  }
  EXPECT_TRUE(missed.empty()) << "screens never reached:" << missed;
  EXPECT_TRUE(log.boxes.empty()) << log.boxes.size() << " error boxes, the first: " << log.boxes.front();

  const std::size_t baseline = heapAfterRound.front();
  std::size_t highest = baseline;
  std::string rounds;
  for (std::size_t i = 0; i < heapAfterRound.size(); ++i) {
    highest = std::max(highest, heapAfterRound[i]);
    EXPECT_LE(keptAfterRound[i], cTextureManager::kDefaultKeptBudget) << "round " << i;
    rounds += " " + std::to_string(heapAfterRound[i] / 1024) + "+" + std::to_string(keptAfterRound[i] / 1024) + "/" +
              std::to_string(rssAfterRound[i]);
  }
  EXPECT_LE(highest - baseline, kFlatHeapBytes)
      << "live heap kB + kept pictures kB / RSS kB after each round:" << rounds;

  std::printf("soak: seed %u, %ld frames in %zu rounds of %zu screens (%d frames a visit), %d quits\n", drills::Seed(),
              log.frames, heapAfterRound.size(), screens.size(), framesPerVisit, log.quits);
  std::printf("soak: RSS after the first level load %ld kB, peak %ld kB, last %ld kB\n", rssAfterFirstLevel,
              drills::PeakRssKb(), drills::RssKb());
  std::printf("soak: live heap kB + kept pictures kB / RSS kB after each round:%s\n", rounds.c_str());
  ::testing::Test::RecordProperty("frames", std::to_string(log.frames));
  ::testing::Test::RecordProperty("peak_rss_kb", std::to_string(drills::PeakRssKb()));
  ::testing::Test::RecordProperty("last_rss_kb", std::to_string(drills::RssKb()));
}

}  // namespace
