// What one grid is worth.
#pragma once

namespace bristlow::NumberConstants {

inline constexpr int MAX_SCORE_FOR_ONE_GRID = 100;
inline constexpr int INCREMENT_PER_LEVEL_IN_MAX_SCORE_FOR_ONE_GRID = 10;

} // namespace bristlow::NumberConstants
