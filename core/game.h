#pragma once
// The single game object: progress, settings, the current level's state, and the state machine that
// picks the screen. A screen is three member functions (enter, update, render) chosen by the state
// number: an even number is a running screen, the odd number above it asks for its enter step. The state
// table itself is in core/state_table.h.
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
  // The member functions, grouped by the file that defines them.

  // ---- core/game.h ----
  void SetState(std::int32_t state) { m_State = state; }
  std::int32_t GetState() const { return m_State; }
  // True while the versus arena runs (its running state, not its enter step).
  bool InVersusMatch() const { return m_State == states::kVersusLevel; }

  // ---- core/game.cpp: the game object and the state machine ----
  explicit cGame(cSpriteManager* spriteManager);
  ~cGame();
  cGame(const cGame&) = delete;
  cGame& operator=(const cGame&) = delete;
  void EnterState();
  void ResetAfterEnter();
  void Update();
  void Render();
  // Runs the retry handler; with none stored it returns to the title menu.
  void Retry();

  // ---- core/progress.cpp: lives and scoring ----
  void AwardExtraLives();
  void AddLife();
  // Points earned in the level: added to the level score and the score (both held at the i32 limits),
  // then the extra lives they earn.
  void AddPoints(std::int32_t points);
  void AddLevelScore();
  bool IsLevelCleared();
  bool IsGameFinished();
  void SetCurrentLevel(std::int32_t stage, std::int32_t world);

  // ---- core/save_files.cpp: save files ("assets\saves\") ----
  void SaveGame();
  bool LoadGame(const char* fileName);

  // ---- frontend/controls_screen.cpp ----
  void EnterControls();
  void UpdateControls();
  void RenderControls();

  // ---- frontend/crayon_select.cpp ----
  void EnterCrayonSelect();
  void UpdateCrayonSelect();
  void RenderCrayonSelect();

  // ---- frontend/credits_screen.cpp ----
  void EnterCredits();
  void UpdateCredits();
  void RenderCredits();

  // ---- frontend/empty_screens.cpp ----
  void EnterState30();
  void UpdateState30();
  void RenderState30();
  void EnterState32();
  void UpdateState32();
  void RenderState32();

  // ---- frontend/ending_screen.cpp ----
  void EnterEnding();
  void UpdateEnding();
  void RenderEnding();

  // ---- frontend/lose_screen.cpp ----
  void EnterLoseScreen();
  void UpdateLoseScreen();
  void RenderLoseScreen();

  // ---- frontend/main_menu.cpp ----
  void EnterMainMenu();
  void UpdateMainMenu();
  void RenderMainMenu();

  // ---- frontend/match_settings.cpp ----
  void EnterMatchSettings();
  void UpdateMatchSettings();
  void RenderMatchSettings();

  // ---- frontend/options_screen.cpp ----
  void EnterOptions();
  void UpdateOptions();
  void RenderOptions();

  // ---- frontend/score_tally.cpp ----
  void EnterScoreTally();
  void UpdateScoreTally();
  void RenderScoreTally();

  // ---- frontend/tutorial_prompt.cpp ----
  void EnterTutorialPrompt();
  void UpdateTutorialPrompt();
  void RenderTutorialPrompt();

  // ---- frontend/versus_controls_screen.cpp ----
  void EnterMultiplayerControls();
  void UpdateMultiplayerControls();
  void RenderMultiplayerControls();

  // ---- frontend/versus_level_select.cpp ----
  void EnterMultiplayerLevelSelect();
  void UpdateMultiplayerLevelSelect();
  void RenderMultiplayerLevelSelect();

  // ---- frontend/versus_menu.cpp ----
  void EnterMultiplayerMenu();
  void UpdateMultiplayerMenu();
  void RenderMultiplayerMenu();

  // ---- frontend/winner_screen.cpp ----
  void EnterWinnerScreen();
  void UpdateWinnerScreen();
  void RenderWinnerScreen();

  // ---- levels/bonus_levels.cpp: no file of their own, they stay in the earlier level's map ----
  bool OpenLevelFile(std::string fileName);
  void EnterBonusLevel1();
  void EnterBonusLevel2();

  // ---- levels/level_enters.cpp: each loads its file and places what the level adds beside it ----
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

  // ---- levels/level_load.cpp ----
  // Rebuilds the whole level from "assets\\levels\\<fileName>"; false when the file cannot be used.
  bool LoadLevel(const char* fileName);
  void LoadObjectResources();
  void LoadEnemyResources();

 private:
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

 public:
  // ---- levels/versus_arenas.cpp: the arena enter with the crayons' properties ----
  void ApplyCrayonChoices();
  void EnterMultiplayerLevel();

  // ---- play/camera.cpp ----
  void UpdateCamera();
  // Moves the background picture to where the camera's position puts it (it scrolls slower than the level).
  void PlaceBackground();
  void UpdateTwoPlayerCamera();

  // ---- play/hud.cpp ----
  void RenderHUD();

  // ---- play/level_drawing.cpp ----
  // The level update's crayon step: the drawing tool, then the meter gauge, while the meter is on.
  void UpdateDrawing();

  // ---- play/level_play.cpp: level play, shared by every level state ----
  void UpdateLevel();
  void PauseLevel();
  void ResumeLevel();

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

 public:
  // ---- play/level_render.cpp ----
  void RenderLevel();
  void RenderLevelObjects();

  // ---- play/level_setup.cpp: level set-up steps shared by the level loader and the screens ----
  void ShowLoadingScreen();
  void LoadHUD();
  void CreatePlayer();
  void UpdateLevelObjects();

  // ---- play/pause_menu.cpp ----
  void LoadPauseMenu();

 private:
  // ---- play/versus.cpp ----
  // The versus arena's step after the level objects: a match over leads to the next or to the winner.
  void UpdateVersusMatchEnd();

 public:
  // The fields, in their order; the comment names the files that use each (folder/file, without .cpp).

  // ---- Progress, settings and saves ----
  // Completion flags, in this order: tutorial, Grass1, Grass3, Desert1, Desert3, Snow1, snowlevel1.
  enum { kTutorial, kGrass1, kGrass3, kDesert1, kDesert3, kSnow1, kSnowLevel1, kLevelCount };
  // core/{commands,progress,save_files}, frontend/main_menu, levels/{level_enters,level_extras}
  std::uint8_t m_Completed[kLevelCount] = {};

  std::int32_t m_LevelWidth = 0, m_LevelHeight = 0;  // levels/level_load, play/{camera,level_play}, collision
  std::int32_t m_Lives = 5;  // core/{commands,progress,save_files}, levels/level_enters, play/{hud,level_play}
  std::int32_t m_Stage = -1, m_World = -1;  // core/progress, levels/{bonus_levels,level_enters}, play/level_render
  // core/{commands,progress,save_files}, frontend/{lose_screen,score_tally}, levels/level_enters, play/hud
  std::int32_t m_Score = 0;
  // core/{commands,progress}, frontend/{lose_screen,score_tally}, levels/{bonus_levels,level_enters}
  std::int32_t m_LevelScore = 0;
  std::int32_t m_ExtraLivesAwarded = 0;  // core/{commands,progress,save_files}, levels/level_enters
  // core/progress, frontend/score_tally, play/level_setup, world/drawing_tool
  std::int32_t m_DrawsLeft = 0;
  cVolumeControl* m_MasterVolume = nullptr;  // core/{commands,game}
  cVolumeControl* m_MusicVolume = nullptr;   // core/{commands,game}, frontend/main_menu, levels/level_load
  // core/{commands,game,volume_control}, frontend/options_screen, levels/level_load
  cVolumeControl* m_EffectsVolume = nullptr;
  std::uint8_t m_LevelLoad = 0;        // core/game, play/level_setup
  cTile* m_LoadingTile = nullptr;      // core/game, play/level_setup
  cSprite* m_LoadingSprite = nullptr;  // core/game
  // core/progress, levels/level_load, play/{hud,level_play}, world/objects/collectible
  std::int32_t m_BebosCollected = 0, m_BebosInLevel = 0;
  std::int32_t m_OverworldPosition = 0;      // core/{commands,save_files}, levels/level_enters
  std::uint8_t m_FirstTimeThrough = 1;       // core/{commands,save_files}, levels/level_enters
  std::int32_t m_OverworldBackground = 1;    // core/{commands,save_files}, levels/level_enters
  std::int32_t m_LevelsBeaten = 0;           // core/{commands,save_files}, levels/level_enters
  std::int32_t m_OptionsFromHub = 0;         // core/commands, frontend/options_screen
  std::int32_t m_SaveSlot = 0;               // core/{commands,save_files}, levels/level_enters
  std::uint8_t m_NewGame = 0, m_Loaded = 0;  // core/commands
  std::int32_t m_HighScore = 0;              // core/{commands,save_files}, levels/level_enters
  std::uint8_t m_TutorialDone = 0;           // core/commands

  // ---- Versus set-up, with the menu and HUD settings read beside it ----
  // core/commands, frontend/main_menu, play/{level_render,versus}, world/collision/collision_contacts
  std::int32_t m_VersusWins[2] = {0, 0};
  std::uint8_t m_MenuClick = 1;   // frontend/{main_menu,versus_menu}
  std::uint8_t m_HurryUp = 0;     // levels/{level_enters,versus_arenas}, play/level_play
  std::uint8_t m_TitleMusic = 1;  // frontend/main_menu
  // levels/{level_enters,versus_arenas}, play/{hud,level_drawing,level_render}
  std::uint8_t m_MeterEnabled = 1;
  std::int32_t m_HudFontId = 0;     // core/game, play/level_render
  std::int32_t m_HudFontSize = 20;  // core/game
  // frontend/main_menu, world/collision/collision_physics_jump, world/player_controls
  std::uint8_t m_VersusJump[2] = {0, 0};
  std::uint8_t m_Player1Won = 1;                          // frontend/winner_screen, play/versus
  std::uint8_t m_VersusResult = 0;                        // frontend/main_menu, play/versus
  std::uint8_t m_ZoomOut = 0;                             // core/game, play/camera
  std::int32_t m_VersusCameraX = 0, m_VersusCameraY = 0;  // levels/versus_arenas, play/camera
  float m_ZoomOutDepth = 0.0f;                            // core/game, levels/versus_arenas
  std::int32_t m_CloseUpLimits[5] = {0, 0, 0, 0, 0};      // levels/versus_arenas, play/camera
  // core/commands, frontend/{crayon_select,versus_setup}, play/level_setup
  std::int32_t m_CrayonChoice[2] = {0, 0};
  std::uint8_t m_QuickPlay = 0;    // core/commands, frontend/main_menu, play/level_setup
  std::int32_t m_WinsNeeded = 10;  // core/commands, frontend/{main_menu,match_settings}, play/versus
  // core/commands, frontend/{main_menu,match_settings}, levels/versus_arenas, play/{level_play,level_render,versus},
  // world/collision/collision_contacts
  std::uint8_t m_MatchTimer = 0;
  float m_MatchTime = 41.0f;    // core/commands, frontend/{main_menu,match_settings}, levels/versus_arenas
  std::uint8_t m_MenuDemo = 0;  // frontend/{main_menu,versus_setup}, levels/versus_arenas, world/player
  // core/commands, frontend/{main_menu,versus_level_select}, levels/versus_arenas, play/level_setup
  std::int32_t m_VersusLevelIndex = 0;

  // ---- The level run and the HUD ----
  std::int32_t m_ZaveSavedSoundId = 0;             // levels/{level_enters,level_load}
  std::int32_t m_MusicLevel = 10;                  // core/commands, frontend/options_screen
  std::int32_t m_ZaveMask = -1;                    // core/progress, levels/level_enters, world/objects/collectible
  std::int32_t m_TimeLeftAtDeath = 0;              // play/{hud,level_play}, world/collision/collision_contacts
  std::int32_t m_LastZaveX = 0, m_LastZaveY = 0;   // world/objects/collectible
  cEnemy* m_TallyEnemies[2] = {nullptr, nullptr};  // frontend/score_tally
  // core/progress, levels/{level_enters,level_load,versus_arenas}, world/objects/break_block
  std::uint8_t m_Restart = 0;
  std::uint8_t m_ControlsEnabled = 0;  // levels/level_load, world/objects/collectible, world/player_controls
  Command m_RetryHandler = nullptr;    // core/{commands,game}, play/pause_menu
  // Nearly every file of core/, frontend/, levels/ and play/, and world/ through GetState and InVersusMatch
  std::int32_t m_State = states::Enter(states::kTitleMenu);
  std::uint8_t m_Paused = 0;  // core/game, play/{level_play,level_render}
  // No reader or writer: the screen wipe is not drawn.
  std::uint8_t m_Wipe = 0;
  std::int32_t m_WipeIndex = 0;
  std::int32_t m_NewPlayerX = 0, m_NewPlayerY = 0;  // levels/bonus_levels, play/level_setup
  // core/game, levels/{bonus_levels,level_enters,versus_arenas}, play/{hud,level_play,level_render,versus},
  // world/collision/collision_contacts
  cTimer* m_LevelCountdown = nullptr;
  // core/game, levels/{bonus_levels,level_load}, play/{level_drawing,level_render}, world/{player,player_controls}
  cDrawingTool* m_DrawingTool = nullptr;
  cMeterGauge* m_MeterGauge = nullptr;  // core/game, play/{hud,level_drawing,level_play,level_setup}
  // Pictures placed by screens; the first is the background tile (also the level's background picture).
  // core/game, every screen of frontend/, levels/level_load, play/{camera,level_render}
  cTile* m_PictureTiles[6] = {};
  cTile* m_HudStrip = nullptr;    // core/game, play/{hud,level_setup}
  cTile* m_PauseLayer = nullptr;  // core/game, play/{level_render,pause_menu}
  cTile* m_LifeIcon = nullptr;    // core/game, play/{hud,level_play,level_setup}
  // The mouse cursor, and the cursor laid over it where drawing is refused.
  cTile* m_CursorTile = nullptr;                   // core/game, frontend/main_menu, play/{level_play,level_render}
  cTile* m_NoDrawCursorTile = nullptr;             // core/game, play/level_render
  std::int32_t m_MusicId = 0, m_HurryMusicId = 0;  // the screens and levels that play music; play/level_play
  // owns every entity: core/game, frontend/{score_tally,screen}, levels/{bonus_levels,level_load,map_objects},
  // play/level_setup
  cEntityManager* m_EntityManager = nullptr;
  // Most files of frontend/, levels/, play/ and world/
  cPlayer* m_Player1 = nullptr;
  // core/{commands,game}, the versus screens, levels/{level_load,map_objects,versus_arenas},
  // play/{camera,level_render,level_setup}, world/collision, world/player_controls
  cPlayer* m_Player2 = nullptr;
  // Animation ids of the banner letters L, E, V, C, A, R.
  std::int32_t m_BannerAnimations[6] = {};  // levels/level_load
  // levels/level_load, play/{level_play,level_render}
  cSprite m_BannerLetters[10] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  cTimer m_LevelClearStopwatch;  // core/progress, levels/level_load, play/level_play
  // The credits' burst height (drawn once per run, then at every burst) and the ending's stopwatch.
  std::int32_t m_BurstHeight = 0;     // frontend/credits_screen
  std::uint8_t m_BurstHeightSet = 0;  // frontend/credits_screen
  cTimer m_EndingTimer;               // frontend/ending_screen

 private:
  cSpriteManager* m_SpriteManager;  // core/game
};
