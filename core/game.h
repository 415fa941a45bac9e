#pragma once
// The single game object: progress, settings, the current level's state, and the state machine that
// picks the screen. A screen is three member functions (enter, update, render) chosen by the state
// number: an even number is a running screen, the odd number above it asks for its enter step.
#include <cstdint>
#include <string>

#include "core/base/timer.h"
#include "core/commands.h"
#include "core/states.h"
#include "graphics/sprite.h"

class cSpriteManager;
class cMeterGauge;
class cDrawingTool;
class cTile;
class cEntityManager;
class cVolumeControl;
class cPlayer;
class cEnemy;
struct cLevelFile;

extern float g_CameraZoom;

class cGame {
 public:
  explicit cGame(cSpriteManager* spriteManager);
  ~cGame();
  cGame(const cGame&) = delete;
  cGame& operator=(const cGame&) = delete;

  // The state machine.
  void EnterState();
  void ResetAfterEnter();
  void Update();
  void Render();
  void SetState(std::int32_t state) { m_State = state; }
  std::int32_t GetState() const { return m_State; }

  // Progress and scoring.
  void AwardExtraLives();
  void AddLife();
  void AddLevelScore();
  bool IsLevelCleared();
  bool IsGameFinished();
  void SetCurrentLevel(std::int32_t stage, std::int32_t world);

  // Save files ("assets\saves\").
  void SaveGame();
  bool LoadGame(const char* fileName);

  // Runs the retry handler; with none stored it returns to the title menu.
  void Retry();

  // Level play, shared by every level state.
  void UpdateLevel();
  void RenderLevel();
  void PauseLevel();
  void ResumeLevel();
  void UpdateLevelObjects();

  // Level set-up steps shared by the level loader and the screens.
  void ShowLoadingScreen();
  void LoadHUD();
  void CreatePlayer();

  // Rebuilds the whole level from "assets\\levels\\<fileName>"; false when the file cannot be used.
  bool LoadLevel(const char* fileName);

  // The level's picture on screen and its prizes: the HUD, the level objects' drawing, points earned.
  void RenderHUD();
  void RenderLevelObjects();
  // Points earned in the level: added to the level score and the score (both held at the i32 limits),
  // then the extra lives they earn.
  void AddPoints(std::int32_t points);

  // Menu screens, the pause menu and the camera (the screens' enter, update and render functions).
  void EnterMainMenu();
  void UpdateMainMenu();
  void RenderMainMenu();
  void LoadPauseMenu();
  // The options, controls, tutorial prompt, credits and ending screens.
  void EnterOptions();
  void UpdateOptions();
  void RenderOptions();
  void EnterControls();
  void UpdateControls();
  void RenderControls();
  void EnterMultiplayerControls();
  void UpdateMultiplayerControls();
  void RenderMultiplayerControls();
  void EnterTutorialPrompt();
  void UpdateTutorialPrompt();
  void RenderTutorialPrompt();
  void EnterCredits();
  void UpdateCredits();
  void RenderCredits();
  void EnterEnding();
  void UpdateEnding();
  void RenderEnding();
  void UpdateCamera();
  // Moves the background picture to where the camera's position puts it (it scrolls slower than the level).
  void PlaceBackground();
  void UpdateTwoPlayerCamera();

  // The enter steps of the map levels, the overworld and the level hub: each loads its file and places
  // what the level adds beside it.
  void EnterTutorial();
  void EnterGrass1();
  void EnterGrass3();
  void EnterGrass2();
  void EnterDesert1();
  void EnterDesert3();
  void EnterSnow1();
  void EnterSnowLevel1();
  void EnterOverworld();
  void EnterLevelHub();
  // The level update's crayon step: the drawing tool, then the meter gauge, while the meter is on.
  void UpdateDrawing();

  // The bonus levels (no file of their own: they stay in the earlier level's map) and the score tally.
  void EnterBonusLevel1();
  void EnterBonusLevel2();
  bool OpenLevelFile(std::string fileName);
  void LoadEnemyResources();
  void LoadObjectResources();
  void EnterScoreTally();
  void UpdateScoreTally();
  void RenderScoreTally();

  // Versus mode: the arena enter with the crayons' properties, the set-up screens, the result screens.
  void EnterMultiplayerLevel();
  void ApplyCrayonChoices();
  void EnterMultiplayerMenu();
  void UpdateMultiplayerMenu();
  void RenderMultiplayerMenu();
  void EnterMatchSettings();
  void UpdateMatchSettings();
  void RenderMatchSettings();
  void EnterMultiplayerLevelSelect();
  void UpdateMultiplayerLevelSelect();
  void RenderMultiplayerLevelSelect();
  void EnterCrayonSelect();
  void UpdateCrayonSelect();
  void RenderCrayonSelect();
  void EnterWinnerScreen();
  void UpdateWinnerScreen();
  void RenderWinnerScreen();
  void EnterLoseScreen();
  void UpdateLoseScreen();
  void RenderLoseScreen();
  void EnterState30();
  void UpdateState30();
  void RenderState30();
  void EnterState32();
  void UpdateState32();
  void RenderState32();

  // Completion flags, in this order: tutorial, Grass1, Grass3, Desert1, Desert3, Snow1, snowlevel1.
  enum { kTutorial, kGrass1, kGrass3, kDesert1, kDesert3, kSnow1, kSnowLevel1, kLevelCount };
  std::uint8_t m_Completed[kLevelCount] = {};

  std::int32_t m_LevelWidth = 0, m_LevelHeight = 0;
  std::int32_t m_Lives = 5;
  std::int32_t m_Stage = -1, m_World = -1;
  std::int32_t m_Score = 0;
  std::int32_t m_LevelScore = 0;
  std::int32_t m_ExtraLivesAwarded = 0;
  std::int32_t m_DrawsLeft = 0;
  cVolumeControl* m_MasterVolume = nullptr;
  cVolumeControl* m_MusicVolume = nullptr;
  cVolumeControl* m_EffectsVolume = nullptr;
  std::uint8_t m_LevelLoad = 0;
  std::int32_t m_BebosCollected = 0, m_BebosInLevel = 0;
  std::int32_t m_OverworldPosition = 0;
  std::uint8_t m_FirstTimeThrough = 1;
  std::int32_t m_OverworldBackground = 1;
  std::int32_t m_LevelsBeaten = 0;
  std::int32_t m_OptionsFromHub = 0;
  std::int32_t m_SaveSlot = 0;
  std::uint8_t m_NewGame = 0, m_Loaded = 0;
  std::int32_t m_HighScore = 0;
  std::uint8_t m_TutorialDone = 0;
  std::int32_t m_VersusWins[2] = {0, 0};
  std::uint8_t m_MenuClick = 1;
  std::uint8_t m_HurryUp = 0;
  std::uint8_t m_TitleMusic = 1;
  std::uint8_t m_MeterEnabled = 1;
  std::int32_t m_HudFontId = 0;
  std::int32_t m_HudFontSize = 20;
  std::uint8_t m_VersusJump[2] = {0, 0};
  std::uint8_t m_Player1Won = 1;
  std::uint8_t m_VersusResult = 0;
  std::uint8_t m_ZoomOut = 0;
  std::int32_t m_VersusCameraX = 0, m_VersusCameraY = 0;
  float m_ZoomOutDepth = 0.0f;
  std::int32_t m_CloseUpLimits[5] = {0, 0, 0, 0, 0};
  std::int32_t m_CrayonChoice[2] = {0, 0};
  std::uint8_t m_QuickPlay = 0;
  std::int32_t m_WinsNeeded = 10;
  std::uint8_t m_MatchTimer = 0;
  float m_MatchTime = 41.0f;
  std::uint8_t m_MenuDemo = 0;
  std::int32_t m_VersusLevelIndex = 0;
  std::int32_t m_ZaveSavedSoundId = 0;
  std::int32_t m_MusicLevel = 10;
  std::int32_t m_ZaveMask = -1;
  std::int32_t m_TimeLeftAtDeath = 0;
  std::int32_t m_LastZaveX = 0, m_LastZaveY = 0;
  cEnemy* m_TallyEnemies[2] = {nullptr, nullptr};
  std::uint8_t m_Restart = 0;
  std::uint8_t m_ControlsEnabled = 0;
  Command m_RetryHandler = nullptr;
  std::int32_t m_State = states::Enter(states::kTitleMenu);
  std::uint8_t m_Paused = 0;
  std::uint8_t m_Wipe = 0;
  std::int32_t m_WipeIndex = 0;
  std::int32_t m_NewPlayerX = 0, m_NewPlayerY = 0;
  cTile* m_LoadingTile = nullptr;
  cSprite* m_LoadingSprite = nullptr;
  cTimer* m_LevelCountdown = nullptr;
  cDrawingTool* m_DrawingTool = nullptr;
  cMeterGauge* m_MeterGauge = nullptr;
  // Pictures placed by screens; the first is the background tile (also the level's background picture).
  cTile* m_PictureTiles[6] = {};
  cTile* m_HudStrip = nullptr;
  cTile* m_PauseLayer = nullptr;
  cTile* m_LifeIcon = nullptr;
  std::int32_t m_MusicId = 0, m_HurryMusicId = 0;
  cEntityManager* m_EntityManager = nullptr;  // owns every entity
  cPlayer* m_Player1 = nullptr;
  cPlayer* m_Player2 = nullptr;
  // The mouse cursor, and the cursor laid over it where drawing is refused.
  cTile* m_CursorTile = nullptr;
  cTile* m_NoDrawCursorTile = nullptr;
  // Animation ids of the banner letters L, E, V, C, A, R.
  std::int32_t m_BannerAnimations[6] = {};
  cSprite m_BannerLetters[10] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  cTimer m_LevelClearStopwatch;
  // The credits' burst height (drawn once per run, then at every burst) and the ending's stopwatch.
  std::int32_t m_BurstHeight = 0;
  std::uint8_t m_BurstHeightSet = 0;
  cTimer m_EndingTimer;

 private:
  // The steps of one frame of level play, in the order UpdateLevel runs them.
  void UpdatePauseToggle();
  void UpdateHurryUp();
  void UpdateTimeOutAndFall();
  void UpdateDeath();
  void EndPausedFrame(bool dead);
  void UpdateCompletion();
  void UpdateClearBanner();
  void UpdateCrayonTint();
  // The versus arena's step after the level objects: a match over leads to the next or to the winner.
  void UpdateVersusMatchEnd();

  // The steps of a level load, in the order LoadLevel runs them.
  void EmptySharedRegistries();
  bool ReadLevel(const char* fileName, cLevelFile& level);
  void ResetLevelContents();
  void LoadLevelFonts();
  void LoadLevelPictures(const cLevelFile& level);
  void LoadLevelSounds(const cLevelFile& level);
  void SetLevelSize(const cLevelFile& level);
  void BuildTileLayers(const cLevelFile& level);
  void PrepareClearBanner();

  cSpriteManager* m_SpriteManager;
};

// Which kind of level a screen is; the level update's clock, completion and banner rules follow from it.
enum class eLevelKind : std::uint8_t {
  kNone,       // not a level: a menu or another screen
  kMap,        // the tutorial and the map levels: timed, completed once every Bebo is saved
  kBonus,      // a bonus level: timed, shows the clear banner, but its Bebos never complete it
  kHub,        // the level hub: no clock, shows the clear banner
  kOverworld,  // the overworld: no clock, no banner
  kVersus,     // the versus arena: no level clock (a timed match only hurries), no banner
};

// Every enter value with an enter function, every running value with its update, render and cursor.
struct cStateEntry {
  void (cGame::*enter)();
  void (cGame::*update)();
  void (cGame::*render)();
  bool cursor;
  bool blackClear;
  bool demoPlayers;  // the screen's players move but read no keys
  eLevelKind level;
};

// The row for a state number, or null when the number names no screen.
const cStateEntry* FindStateEntry(std::int32_t state);
// The level kind of a running state; kNone for every other number.
eLevelKind LevelKindOf(std::int32_t state);
// True for the enter values of the level states.
bool IsLevelEnterState(std::int32_t state);
// True for the screens whose players show themselves without reading keys.
bool IsDemoState(std::int32_t state);
// The overworld, the level hub and the versus arena have no level clock that runs out.
bool HasNoTimeLimit(std::int32_t state);
// Saving every Bebo completes the level (after the banner's wait) in every state but these: the bonus
// levels, the hub, the overworld and the versus arena.
bool IsCompletedByBebos(std::int32_t state);
// The clear banner is moved and faded in every state but the overworld and the versus arena.
bool ShowsClearBanner(std::int32_t state);
// The overworld and the level hub: maps of doors, whose level objects stand still.
bool IsDoorMap(std::int32_t state);
