/*
 * Implements the argument-free actions that change screens, levels, player colour, volume and
 * match settings. They work on g_Game, which must exist, and most request a screen by storing
 * states::Enter(...) in m_State and returning. Score and progress helpers read m_State to learn
 * which level is being left, so they must run before it is overwritten. Functions that start
 * something replayable also store a command in m_RetryHandler.
 */
#include "core/commands.h"

#include "core/base/globals.h"
#include "core/base/value_types.h"
#include "core/game.h"
#include "core/states.h"
#include "core/volume_control.h"
#include "graphics/renderer.h"
#include "sound/sound_manager.h"
#include "world/player.h"

namespace {

// The completion flag and overworld door of each level state; -1 for states that are not such levels.
struct LevelDoor {
  std::int32_t state;
  int flag;
  std::int32_t door;
};
// States missing here, such as the tutorial, kGrass2 and the bonus levels, make FindLevelDoor
// return null, so each caller needs its own answer for them.
constexpr LevelDoor kLevelDoors[] = {
    {states::kGrass1, cGame::kGrass1, 1},   {states::kGrass3, cGame::kGrass3, 2},
    {states::kDesert1, cGame::kDesert1, 3}, {states::kDesert3, cGame::kDesert3, 4},
    {states::kSnow1, cGame::kSnow1, 5},     {states::kSnowLevel1, cGame::kSnowLevel1, 6},
};

const LevelDoor* FindLevelDoor(std::int32_t state) {
  for (const LevelDoor& door : kLevelDoors) {
    if (door.state == state) return &door;
  }
  return nullptr;
}

// Does nothing while there is no first player.
void SetPlayer1Colour(std::uint32_t colour) {
  if (g_Game->m_Player1) g_Game->m_Player1->SetColour(colour);
}

// Common path of the level starters. The score is settled first because SettleLevelScore compares
// the old m_State with the level about to start. Coming from the overworld there is nothing to
// settle. self is the calling starter, so a retry runs the same path again.
void LevelStart(std::int32_t runningState, Command self) {
  SetPlayer1Colour(kCrayonBlack);
  if (g_Game->m_State != states::kOverworld) SettleLevelScore(runningState);
  g_Game->m_State = states::Enter(runningState);
  g_Game->m_RetryHandler = self;
}

void SetGroupVolume(cSoundManager::Group group, float value) {
  if (g_SoundManager) g_SoundManager->SetGroupVolume(group, value);
}

void StartNewGameSlot(std::int32_t slot) {
  g_Game->m_SaveSlot = slot;
  g_Game->m_NewGame = 1;
  g_Game->m_Loaded = 0;
  g_Game->m_State = states::Enter(states::kOverworld);
}

// The slot is stored before loading, so it stays selected even when the load fails and the level
// hub opens instead.
void LoadSaveSlot(std::int32_t slot, const char* file) {
  g_Game->m_SaveSlot = slot;
  if (g_Game->LoadGame(file)) {
    g_Game->m_NewGame = 0;
    g_Game->m_Loaded = 1;
    GoToOverworld();
  } else {
    g_Game->m_State = states::Enter(states::kLevelHub);
  }
}

// Steps past one end land on the other: in 0 to 4, 4 + 1 becomes 0 and 0 - 1 becomes 4.
void Wrap(std::int32_t& value, int step, std::int32_t low, std::int32_t high) {
  value += step;
  if (value < low) value = high;
  if (value > high) value = low;
}

}  // namespace

// Records the level named by m_State as beaten and places the player at its door. States that are
// neither the tutorial nor in the door table change nothing.
void MarkCurrentLevelBeaten() {
  cGame& game = *g_Game;
  if (game.m_State == states::kTutorial) {
    game.m_TutorialDone = 1;
    game.m_OverworldPosition = 0;
    // The flag is tested before it is set, so replaying a beaten level does not count it twice.
    if (game.m_Completed[cGame::kTutorial] == 0) game.m_LevelsBeaten = SaturatingAdd(game.m_LevelsBeaten, 1);
    game.m_Completed[cGame::kTutorial] = 1;
    game.m_FirstTimeThrough = 0;
  }
  if (const LevelDoor* door = FindLevelDoor(game.m_State)) {
    game.m_OverworldPosition = door->door;
    // Same rule as for the tutorial: only the first win raises the count.
    if (game.m_Completed[door->flag] == 0) game.m_LevelsBeaten = SaturatingAdd(game.m_LevelsBeaten, 1);
    game.m_Completed[door->flag] = 1;
    game.m_FirstTimeThrough = 0;
  }
}

void RunCommandOrMainMenu(Command command) {
  if (command) {
    command();
  } else {
    ReturnToMainMenu();
  }
}

// The loop in RunGame ends after the pass in progress, and normal shut-down follows.
void QuitGame() { g_Running = 0; }

// What happens to progress depends on the screen being left. The win and lose screens end the run
// and reset it, a few menu-like screens change nothing, and any other state updates the high score
// and saves.
void ReturnToMainMenu() {
  cGame& game = *g_Game;
  const std::int32_t state = game.m_State;
  if (state == states::kWinnerScreen || state == states::kLoseScreen) {
    game.m_Score = 0;
    game.m_Lives = 5;
    game.m_FirstTimeThrough = 1;
    game.m_OverworldBackground = 1;
    game.m_LevelsBeaten = 0;
    game.m_ExtraLivesAwarded = 0;
    game.m_VersusWins[0] = 0;
    game.m_VersusWins[1] = 0;
  } else if (state == states::kNoScreen || state == states::kOptions || state == states::kLevelHub ||
             state == states::kCredits || state == states::kVersusLevel) {
    // These screens keep no progress of their own.
  } else {
    if (game.m_Score > game.m_HighScore) game.m_HighScore = game.m_Score;
    // Runs while m_State still holds the screen being left; the title state is stored afterwards.
    game.SaveGame();
  }
  game.m_State = states::Enter(states::kTitleMenu);
}

void OpenOptions() {
  cGame& game = *g_Game;
  if (game.m_State == states::kTitleMenu || game.m_State == states::kVersusControls) {
    game.m_OptionsFromHub = 0;
  } else if (game.m_State == states::kControls) {
    // Coming from the controls screen keeps the remembered origin, with anything other than 1
    // turned into 0.
    game.m_OptionsFromHub = game.m_OptionsFromHub == 1 ? 1 : 0;
  } else {
    game.m_OptionsFromHub = 1;
  }
  game.m_State = states::Enter(states::kOptions);
}

void GoToLevelHub() { g_Game->m_State = states::Enter(states::kLevelHub); }
void OpenControls() { g_Game->m_State = states::Enter(states::kControls); }
void OpenMultiplayerControls() { g_Game->m_State = states::Enter(states::kVersusControls); }
void OpenCredits() { g_Game->m_State = states::Enter(states::kCredits); }

void StartTutorial() {
  g_Game->m_State = states::Enter(states::kTutorial);
  g_Game->m_RetryHandler = StartTutorial;
}

// From the title menu this starts a fresh run; from a level it first records the win.
void GoToOverworld() {
  cGame& game = *g_Game;
  if (game.m_State == states::kTitleMenu) {
    game.m_NewGame = 1;
    game.m_Loaded = 0;
    game.m_OverworldPosition = 50;
    game.m_Score = 0;
    game.m_ExtraLivesAwarded = 0;
    game.m_Lives = 5;
  }
  // Must come before m_State changes, or the finished level could no longer be recognised.
  MarkCurrentLevelBeaten();
  game.m_State = states::Enter(states::kOverworld);
  game.m_RetryHandler = GoToOverworld;
}

// Takes the current level's points back, along with the extra lives they earned at one per 1000
// points. With a score of 2300 and a level score of 500, the score becomes 1800 and d is 1 - 2 =
// -1, so one life and one award are removed. m_LevelScore itself is not cleared.
void UndoLevelScore() {
  cGame& game = *g_Game;
  // Widened before the sign change, since negating the lowest 32-bit value would overflow.
  game.m_Score = SaturatingAdd(game.m_Score, -static_cast<std::int64_t>(game.m_LevelScore));
  // m_Score is already reduced here, so adding m_LevelScore restores the earlier total for
  // comparison.
  const std::int64_t d = game.m_Score / 1000 - (static_cast<std::int64_t>(game.m_Score) + game.m_LevelScore) / 1000;
  game.m_Lives = SaturatingAdd(game.m_Lives, d);
  game.m_ExtraLivesAwarded = SaturatingAdd(game.m_ExtraLivesAwarded, d);
}

// Leaves a level without a win: the points are undone and no completion flag is set, unlike
// GoToOverworld.
void QuitLevelToOverworld() {
  cGame& game = *g_Game;
  UndoLevelScore();
  if (const LevelDoor* door = FindLevelDoor(game.m_State)) {
    game.m_OverworldPosition = door->door;
  } else if (game.m_State == states::kTutorial) {
    // The tutorial drops the whole score, not just the level's share.
    game.m_Score = 0;
    game.m_OverworldPosition = 0;
  } else {
    game.m_OverworldPosition = 50;
  }
  game.m_State = states::Enter(states::kOverworld);
}

void StartNewGameSlot1() { StartNewGameSlot(1); }
void StartNewGameSlot2() { StartNewGameSlot(2); }
void StartNewGameSlot3() { StartNewGameSlot(3); }

void StartMultiplayerMatch() {
  g_Game->m_State = states::Enter(states::kVersusLevel);
  g_Game->m_RetryHandler = StartMultiplayerMatch;
}

void GoToMultiplayerMenu() { g_Game->m_State = states::Enter(states::kVersusMenu); }

void StartQuickPlay() {
  g_Game->m_QuickPlay = 1;
  g_Game->m_State = states::Enter(states::kVersusLevel);
  // A retry goes through StartMultiplayerMatch, which leaves m_QuickPlay as it is.
  g_Game->m_RetryHandler = StartMultiplayerMatch;
}

void GoToMultiplayerLevelSelect() { g_Game->m_State = states::Enter(states::kVersusLevelSelect); }
void GoToMatchSettings() { g_Game->m_State = states::Enter(states::kMatchSettings); }
void GoToCrayonSelect() { g_Game->m_State = states::Enter(states::kCrayonSelect); }
void GoToWinnerScreen() { g_Game->m_State = states::Enter(states::kWinnerScreen); }
void GoToLoseScreen() { g_Game->m_State = states::Enter(states::kLoseScreen); }
void GoToEnding() { g_Game->m_State = states::Enter(states::kEnding); }

void PowerUpGreen() { SetPlayer1Colour(kCrayonGreen); }
void PowerUpRed() { SetPlayer1Colour(kCrayonRed); }
void PowerUpYellow() { SetPlayer1Colour(kCrayonYellow); }
void PowerUpPurple() { SetPlayer1Colour(kCrayonPurple); }
void PowerUpBrown() { SetPlayer1Colour(kCrayonBrown); }

// In two levels this power-up also opens a bonus level. LevelStart then banks the points earned so
// far, because the state being left differs from the bonus level, and makes the bonus level the
// retry target.
void PowerUpBlack() {
  SetPlayer1Colour(kCrayonBlack);
  if (g_Game->m_State == states::kGrass3) {
    StartBonusLevel1();
  } else if (g_Game->m_State == states::kDesert1) {
    StartBonusLevel2();
  }
}

void PowerUpSameColour() {
  if (g_Game->m_Player1) SetPlayer1Colour(g_Game->m_Player1->GetColour());
}

void ResumeGame() { g_Game->ResumeLevel(); }

// Decides what becomes of the level score when a level starts. Arriving from another state banks
// it, except from the tutorial prompt or the options. Starting the level already running is a
// restart, so its points are undone unless the player is dead.
void SettleLevelScore(std::int32_t runningState) {
  cGame& game = *g_Game;
  if (game.m_State != runningState) {
    if (game.m_State != states::kTutorialPrompt && game.m_State != states::kOptions) game.AddLevelScore();
  } else {
    // A missing player counts as alive, so the points are undone.
    const bool dead = game.m_Player1 && game.m_Player1->IsDead();
    if (!dead) UndoLevelScore();
  }
}

// Keeps two figures: the volume control's value, which goes to the sound group, and m_MusicLevel,
// a whole number held between 0 and 10.
void MusicVolumeUp() {
  g_Game->m_MusicVolume->Adjust(0.1f);
  SetGroupVolume(cSoundManager::kMusicGroup, g_Game->m_MusicVolume->GetValue());
  if (g_Game->m_MusicLevel < 10) ++g_Game->m_MusicLevel;
}

void MusicVolumeDown() {
  g_Game->m_MusicVolume->Adjust(-0.1f);
  SetGroupVolume(cSoundManager::kMusicGroup, g_Game->m_MusicVolume->GetValue());
  if (g_Game->m_MusicLevel > 0) --g_Game->m_MusicLevel;
}

// Switches with a single step of 1.0, ten times the step of the music and master controls.
void SoundEffectsOn() {
  g_Game->m_EffectsVolume->Adjust(1.0f);
  SetGroupVolume(cSoundManager::kEffectsGroup, g_Game->m_EffectsVolume->GetValue());
}

void SoundEffectsOff() {
  g_Game->m_EffectsVolume->Adjust(-1.0f);
  SetGroupVolume(cSoundManager::kEffectsGroup, g_Game->m_EffectsVolume->GetValue());
}

void MasterVolumeUp() {
  g_Game->m_MasterVolume->Adjust(0.1f);
  SetGroupVolume(cSoundManager::kMasterGroup, g_Game->m_MasterVolume->GetValue());
}

void MasterVolumeDown() {
  g_Game->m_MasterVolume->Adjust(-0.1f);
  SetGroupVolume(cSoundManager::kMasterGroup, g_Game->m_MasterVolume->GetValue());
}

// The versus level index cycles through 0 to 4.
void PrevMultiplayerLevel() { Wrap(g_Game->m_VersusLevelIndex, -1, 0, 4); }
void NextMultiplayerLevel() { Wrap(g_Game->m_VersusLevelIndex, 1, 0, 4); }
// Crayon choices cycle through 0 to 2, the same range that indexes the table in
// RandomCrayonsForTwoPlayers.
void PrevCrayonPlayer1() { Wrap(g_Game->m_CrayonChoice[0], -1, 0, 2); }
void NextCrayonPlayer1() { Wrap(g_Game->m_CrayonChoice[0], 1, 0, 2); }
void PrevCrayonPlayer2() { Wrap(g_Game->m_CrayonChoice[1], -1, 0, 2); }
void NextCrayonPlayer2() { Wrap(g_Game->m_CrayonChoice[1], 1, 0, 2); }

// The wins needed stay between 1 and 10, and stop at the ends instead of wrapping.
void FewerWinsToPlay() {
  if (g_Game->m_WinsNeeded > 1) --g_Game->m_WinsNeeded;
}

void MoreWinsToPlay() {
  if (g_Game->m_WinsNeeded < 10) ++g_Game->m_WinsNeeded;
}

void MatchTimerOff() { g_Game->m_MatchTimer = 0; }
void MatchTimerOn() { g_Game->m_MatchTimer = 1; }

// Match time moves in steps of 1 between 31 and 61; 31.5 would drop to 30.5 and is raised to 31.
void ShorterMatchTime() {
  g_Game->m_MatchTime -= 1.0f;
  if (g_Game->m_MatchTime < 31.0f) g_Game->m_MatchTime = 31.0f;
}

void LongerMatchTime() {
  g_Game->m_MatchTime += 1.0f;
  if (g_Game->m_MatchTime > 61.0f) g_Game->m_MatchTime = 61.0f;
}

// Each starter passes itself to LevelStart, which stores it as the retry command.
void StartGrass1() { LevelStart(states::kGrass1, StartGrass1); }
void StartGrass3() { LevelStart(states::kGrass3, StartGrass3); }
void StartGrass2() { LevelStart(states::kGrass2, StartGrass2); }
void StartDesert1() { LevelStart(states::kDesert1, StartDesert1); }
void StartDesert3() { LevelStart(states::kDesert3, StartDesert3); }
void StartSnow1() { LevelStart(states::kSnow1, StartSnow1); }
void StartSnowLevel1() { LevelStart(states::kSnowLevel1, StartSnowLevel1); }
void StartBonusLevel1() { LevelStart(states::kBonusLevel1, StartBonusLevel1); }
void StartBonusLevel2() { LevelStart(states::kBonusLevel2, StartBonusLevel2); }

void LoadSaveSlot1() { LoadSaveSlot(1, "file1.sav"); }
void LoadSaveSlot2() { LoadSaveSlot(2, "file2.sav"); }
void LoadSaveSlot3() { LoadSaveSlot(3, "file3.sav"); }

// The device is set up first and the options screen is then entered afresh; without a renderer
// only the screen changes.
void SetFullscreenFromOptions() {
  if (g_Renderer) g_Renderer->CreateDevice(true);
  g_Game->m_State = states::Enter(states::kOptions);
}

void SetWindowedFromOptions() {
  if (g_Renderer) g_Renderer->CreateDevice(false);
  g_Game->m_State = states::Enter(states::kOptions);
}

// Draws a new crayon for each player whose stored choice is within 0 to 2, and gives the player
// that crayon's colour, mass and acceleration. Both draws are independent, so the two players can
// get the same one.
void RandomCrayonsForTwoPlayers() {
  struct Crayon {
    std::uint32_t colour;
    float mass;
    float runAcceleration;
  };
  // Indexed by the crayon choice; the lighter the crayon, the faster it accelerates.
  static const Crayon kCrayons[3] = {
      {kCrayonRed, 2.0f, 0.01f}, {kCrayonGreen, 1.0f, 0.02f}, {kCrayonBlue, 0.75f, 0.05f}};
  cPlayer* players[2] = {g_Game->m_Player1, g_Game->m_Player2};
  for (int i = 0; i < 2; ++i) {
    std::int32_t& choice = g_Game->m_CrayonChoice[i];
    // An out-of-range choice leaves both the choice and the player untouched.
    if (choice < 0 || choice > 2) continue;
    choice = static_cast<std::int32_t>(RandomInt(3, 0));
    // The new choice is already stored, so it holds even when the player does not exist.
    if (!players[i]) continue;
    players[i]->SetColour(kCrayons[choice].colour);
    players[i]->SetMass(kCrayons[choice].mass);
    players[i]->SetRunAcceleration(kCrayons[choice].runAcceleration);
  }
}
