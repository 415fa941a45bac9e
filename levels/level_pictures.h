#pragma once
// The pictures every level entry loads, kept in one list beside the level load so that the load can
// start decoding them before it asks for them.
#include <string>
#include <vector>

// In the order the level load asks for them, with the level's own tileset and background in their place
// (an empty name is left out). The level's objects may load further pictures of their own.
std::vector<std::string> LevelEntryPictures(const std::string& tileset, const std::string& background);
