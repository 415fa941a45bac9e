// The score tally after a bonus level: the level's points and draw bonus go into the score, and the
// screen shows the sums while the crayon and two black pens walk across it row by row.
#include "frontend/score_tally.h"

#include "core/base/globals.h"
#include "core/commands.h"
#include "core/game.h"
#include "core/states.h"
#include "frontend/screen.h"
#include "graphics/colours.h"
#include "graphics/font_manager.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "graphics/tile.h"
#include "gui/gui_manager.h"
#include "platform/crt.h"
#include "sound/sound_manager.h"
#include "world/enemies/enemy.h"
#include "world/entity.h"
#include "world/player.h"

namespace {

constexpr std::uint32_t kFontLabel = 3;
constexpr std::uint32_t kFontNewScore = 4;

// The walkers cross the screen on six rows 96 pixels apart, then start again at the top.
constexpr std::int32_t kWrapX = 820;
constexpr std::int32_t kRestartX = -64;
constexpr std::int32_t kRowStep = 96;
constexpr std::int32_t kLastRowY = 504;
constexpr std::int32_t kPenStep = 3;
constexpr std::int32_t kCrayonStep = 5;
constexpr std::int32_t kCloseToPen = 128;

void Wrap(cEntity& entity) {
  if (entity.GetX() <= kWrapX) return;
  entity.SetPosition(kRestartX, entity.GetY() + kRowStep);
  if (entity.GetY() > kLastRowY) entity.SetY(0);
}

void Walk(cEntity& entity, std::int32_t step) {
  entity.SetX(entity.GetX() + step);
  entity.GetSprite()->SetImage(entity.m_WalkImage);
  Wrap(entity);
}

void DrawCentred(std::uint32_t font, const char* text, const plat::Rect& rect) {
  g_Renderer->GetFontManager()->DrawTextInRectShadow(font, text, &rect, kWhite, kGrey, cFontManager::kCenter);
}

}  // namespace

void FormatTallyTexts(const cGame& game, cTallyTexts& texts) {
  if (game.m_DrawsLeft >= 0) {
    const std::int32_t timesDrawn = 100 - game.m_DrawsLeft;
    plat::FormatInto(texts.drawBonus, sizeof texts.drawBonus,
                     "\n\n\n\nDraw Limit For Bonus: 100\nAmount of Times Drawn: %d\nDraw Bonus: (100 - %d) x 2 = %d",
                     timesDrawn, timesDrawn, 2 * game.m_DrawsLeft);
  } else {
    plat::FormatInto(texts.drawBonus, sizeof texts.drawBonus, "%s", "\n\n\n\nDraw Bonus:\n+0");
  }
  // The score before the level, worked out wide: the score is held at the i32 limits.
  plat::FormatInto(texts.oldScore, sizeof texts.oldScore, "\nOld Score: %lld",
                   static_cast<long long>(game.m_Score) - game.m_LevelScore);
  plat::FormatInto(texts.newScore, sizeof texts.newScore, "\n\n\nYour New Score Is :\n %d", game.m_Score);
}

void PrefetchScoreTallyPictures() {
  if (g_Renderer) g_Renderer->GetTextureManager()->Prefetch({"blue_back_blank.png", "winner.png", "button01.png"});
}

void CompleteLevelAndTally() {
  MarkCurrentLevelBeaten();
  g_Game->m_State = states::Enter(states::kScoreTally);
  // The rest of this frame and the wait for the next cover the decoding of the tally's pictures.
  PrefetchScoreTallyPictures();
}

void cGame::EnterScoreTally() {
  // Begun when the tally was asked for, if it was; taken by the loads below.
  PrefetchScoreTallyPictures();
  ClearScreenRegistries(*this, kClearEverything);
  AddLevelScore();

  CreatePlayer();
  if (m_Player1) m_Player1->SetPosition(100, 0);
  LoadEnemyResources();
  m_TallyEnemies[0] = CreateEnemy(kEnemyBlackPen, m_EntityManager, 250, 0);
  m_TallyEnemies[1] = CreateEnemy(kEnemyBlackPen, m_EntityManager, 282, 0);

  PlaceScreenPicture(m_PictureTiles[0], "blue_back_blank.png", 0, 0);
  PlaceScreenPicture(m_PictureTiles[1], "winner.png", 189, 140);

  LoadScreenMusic(*this, "wave.mp3", true);
  g_SoundManager->Play(static_cast<std::uint32_t>(m_MusicId));

  LoadMenuFonts();
  LoadScreenFont("Galapogos BRK.ttf", 48, false);

  g_GUIManager->AddButton("Continue", GoToOverworld, 325, 450, "button01.png", 150, 150);
  if (g_Renderer) g_Renderer->GetTextureManager()->EndPrefetch();
  m_State = states::kScoreTally;
}

void cGame::UpdateScoreTally() {
  cEnemy* pen = m_TallyEnemies[0];
  if (m_Player1) {
    m_Player1->GetSprite()->SetImage(m_Player1->m_WalkImage);
    // The crayon slows to the pens' step once it is within 128 pixels of the first pen on its row.
    const bool close = pen && pen->GetX() - m_Player1->GetX() < kCloseToPen && pen->GetY() == m_Player1->GetY();
    m_Player1->SetX(m_Player1->GetX() + (close ? kPenStep : kCrayonStep));
    Wrap(*m_Player1);
  }
  for (cEnemy* enemy : m_TallyEnemies) {
    if (enemy) Walk(*enemy, kPenStep);
  }
  g_GUIManager->Update();
  cEntity::UpdateAll();
}

void cGame::RenderScoreTally() {
  m_PictureTiles[0]->Draw();
  m_PictureTiles[1]->Draw();
  cEntity::RenderAll();
  g_GUIManager->DrawAll();

  cTallyTexts texts;
  FormatTallyTexts(*this, texts);
  const plat::Rect screen{0, 0, 800, 600};
  DrawCentred(kFontLabel, texts.drawBonus, screen);
  DrawCentred(kFontLabel, texts.oldScore, screen);
  DrawCentred(kFontLabel, "\n\n\n\n\n\n\n\n\n\n\nOld Score + LevelScore + Draw Bonus + Time Bonus = New Score", screen);
  DrawCentred(kFontNewScore, texts.newScore, plat::Rect{0, 185, 800, 500});
}
