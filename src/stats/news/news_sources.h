// What there is to say about the player's own records. A source has nothing while its figure is too small to mention.
#pragma once

#include <optional>
#include <string>

namespace bristlow {

using NewsItem = std::optional<std::string>;

namespace HighScoreNews {
NewsItem getOverAllHighScoreText();
}

namespace RankNews {
NewsItem getTopOfLeaderboardText();
NewsItem getTop10RankText();
NewsItem getTop100RankText();
} // namespace RankNews

namespace RulesDiscoveredNews {
/// Has never anything to say, but keeps its place, and its draw, in the line-up.
NewsItem getRulesDiscoveredText();
} // namespace RulesDiscoveredNews

namespace StatsNews {
NewsItem getGridsCompletedText();
NewsItem getGamesCompletedText();
} // namespace StatsNews

namespace DiamondCountNews {
NewsItem getDiamondCountText();
}

// The ticker does not carry the remaining ones.

namespace ProficiencyNews {
// Kept by design: nothing in the game calls it.
NewsItem getCurrentProficiencyText();
// Kept by design: nothing in the game calls it.
NewsItem getIncreasedOrDecreasedProficiencyText();
} // namespace ProficiencyNews

namespace AchievementNews {
// Kept by design: nothing in the game calls it.
NewsItem getAchievementCompletedCountText();
} // namespace AchievementNews

} // namespace bristlow
