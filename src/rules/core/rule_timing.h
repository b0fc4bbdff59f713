// How long the player gets: to read a rule, and to solve its grid.
#pragma once

#include "rules/core/rule_enums.h"

namespace bristlow {

class Node;

/// For a rule that is short, or whose panel was not measured.
inline constexpr float DEFAULT_READING_SECONDS = 0.5f;

/// By the grid's area and the chosen difficulty level. A harder rule gets no more than an easy one.
float getTimeForCurrentGridWithPerceivedDifficulty(PerceivedDifficulty perceivedDifficulty, int numRows,
                                                   int numColumns);

/// At most 4 seconds, and less with every grid played of the rule, down to none.
float readingTimeFor(int characters, int words, int timesPlayed);
float getReadingTimeBasedOnNumberOfCharacters(const Node& panel, int timesPlayed);

} // namespace bristlow
