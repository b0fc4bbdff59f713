// The few words in which the rest of the game talks about rules.
#pragma once

namespace bristlow {

/// Which swipes a rule accepts.
enum class OPERATOR_COMBINATION_ROW_COLUMN_TYPE { ROW_ONLY, COLUMN_ONLY, ROW_OR_COLUMN };
using RuleKind = OPERATOR_COMBINATION_ROW_COLUMN_TYPE;

enum class OPERATOR_COMBINATION_PERCEIVED_DIFFICULTY { VERY_EASY = 10, EASY = 20, NORMAL = 30, HARD = 40 };
using PerceivedDifficulty = OPERATOR_COMBINATION_PERCEIVED_DIFFICULTY;

/// The longest side of a grid: for any rule, and for those whose blocks take a while to read.
inline constexpr int MAX_ROW_COLUMN_COUNT = 4;
inline constexpr int ROW_COLUMN_COUNT_PLAYER_FRIENDLY = 3;

} // namespace bristlow
