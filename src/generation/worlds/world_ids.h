// The worlds' identifiers. They are part of the save file's keys, so they never change.
#pragma once

#include <string>

namespace bristlow {

// Gives each world a string id spelled like its constant, and sets two level numbers beside them.
// The order of these lines carries no rank: WorldsManager takes that from the world catalogue and
// finds a world by comparing ids.
inline const std::string MARATHON_WORLD_ID = "MARATHON_WORLD_ID";
inline const std::string BASIC_WORLD_ID = "BASIC_WORLD_ID";
inline const std::string CIRCLES_WORLD_ID = "CIRCLES_WORLD_ID";
inline const std::string NUMBERS_I_WORLD_ID = "NUMBERS_I_WORLD_ID";
inline const std::string SHAPES_WORLD_ID = "SHAPES_WORLD_ID";
inline const std::string ALPHABET_I_WORLD_ID = "ALPHABET_I_WORLD_ID";
inline const std::string NUMBERS_II_WORLD_ID = "NUMBERS_II_WORLD_ID";
inline const std::string TIME_WORLD_ID = "TIME_WORLD_ID";
inline const std::string NUMBERS_LETTERS_BOX_WORLD_ID = "NUMBERS_LETTERS_BOX_WORLD_ID";
inline const std::string ALPHABET_II_WORLD_ID = "ALPHABET_II_WORLD_ID";
inline const std::string MOVING_WORLD_ID = "MOVING_WORLD_ID";
inline const std::string ENDLESS_MIXED_WORLD_ID = "ENDLESS_MIXED_WORLD_ID";
inline const std::string NUMBERS_ONLY_MIXED_WORLD_ID = "NUMBERS_ONLY_MIXED_WORLD_ID";

inline constexpr int MIN_LEVEL_NUM_AT_WORLD_START = 1;
// With levels numbered from 1, twenty of them run from 1 to 20.
inline constexpr int MARATHON_WORLD_NUM_LEVELS = 20;

} // namespace bristlow
