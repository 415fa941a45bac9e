#pragma once
// Commands: free functions without arguments or result that act on the game object. Buttons, doors,
// power-ups, triggers, screen keys and the level update call them; most write an odd state number so that
// the next frame enters that screen.
#include <cstdint>

#include "core/base/command.h"

void QuitGame();
void ReturnToMainMenu();
void OpenOptions();
void GoToLevelHub();
void OpenControls();
void OpenMultiplayerControls();
void OpenCredits();
void CompleteLevelAndTally();
void StartTutorial();
void GoToOverworld();
void UndoLevelScore();
void QuitLevelToOverworld();
void StartNewGameSlot1();
void StartNewGameSlot2();
void StartNewGameSlot3();
void StartMultiplayerMatch();
void GoToMultiplayerMenu();
void StartQuickPlay();
void GoToMultiplayerLevelSelect();
void GoToMatchSettings();
void GoToCrayonSelect();
void GoToWinnerScreen();
void GoToLoseScreen();
void GoToEnding();
void PowerUpGreen();
void PowerUpRed();
void PowerUpYellow();
void PowerUpPurple();
void PowerUpBrown();
void PowerUpBlack();
void PowerUpSameColour();
void ResumeGame();
void SettleLevelScore(std::int32_t runningState);
void MusicVolumeUp();
void MusicVolumeDown();
void SoundEffectsOn();
void SoundEffectsOff();
void MasterVolumeUp();
void MasterVolumeDown();
void PrevMultiplayerLevel();
void NextMultiplayerLevel();
void PrevCrayonPlayer1();
void NextCrayonPlayer1();
void PrevCrayonPlayer2();
void NextCrayonPlayer2();
void FewerWinsToPlay();
void MoreWinsToPlay();
void MatchTimerOff();
void MatchTimerOn();
void ShorterMatchTime();
void LongerMatchTime();
void StartGrass1();
void StartGrass3();
void StartGrass2();
void StartDesert1();
void StartDesert3();
void StartSnow1();
void StartSnowLevel1();
void StartBonusLevel1();
void StartBonusLevel2();
void LoadSaveSlot1();
void LoadSaveSlot2();
void LoadSaveSlot3();
void SetFullscreenFromOptions();
void SetWindowedFromOptions();
void RandomCrayonsForTwoPlayers();

// Marks the level being played beaten: its completion flag, the overworld door it opens and the count of
// levels beaten; the tutorial also counts as done.
void MarkCurrentLevelBeaten();

// Calls the command when one is given, otherwise returns to the title menu, so that a retry or a
// "Restart" button with nothing stored never calls through a null pointer.
void RunCommandOrMainMenu(Command command);
