#pragma once
// The steps every menu screen shares. A screen's enter step empties the registries it uses (each keeps
// its entry 0, so the screen's own resources get ids 1, 2, 3 ... in load order), loads its pictures,
// fonts, sounds, players and buttons, then writes its running state; its update tests its keys, runs its
// own animation and the buttons; its render draws pictures, entities, buttons, effects and texts.
#include <cstdint>
#include <string>

#include "core/commands.h"
#include "play/registries.h"

class cGame;
class cTile;

// The whole picture of the file on the tile, placed at (x, y).
void PlaceScreenPicture(cTile* tile, const std::string& file, std::int32_t x, std::int32_t y);
// A font of the font folder (never italic, never a system face); 0 when it cannot be made.
std::uint32_t LoadScreenFont(const std::string& file, std::int32_t height, bool bold);
// The Seriffic Grunge 27 font every button label is drawn in; its id becomes the buttons' label font.
std::uint32_t LoadButtonLabelFont();
// The menu screens' first three fonts, in this order: the bold title face at 34, the text face at 24 and
// the button labels.
void LoadMenuFonts();
// Loads the screen's music into the music group as the game's music id (not played yet).
void LoadScreenMusic(cGame& game, const std::string& file, bool looped);
// Escape and Enter, each running its command (null: the key does nothing) in the frame it goes down.
void RunScreenKeys(Command escape, Command enter);
