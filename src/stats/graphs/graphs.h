// The two graphs of the player's latest games. Each is drawn once.
#pragma once

#include "foundation/settings/game_mode.h"
#include "stats/graphs/graph_line.h"

#include <cstdint>
#include <map>

namespace bristlow {

class Label;

/// One point for every three games.
class ProficiencyGraph : public Component {
public:
    static constexpr int MAX_PROFICIENCY = 100;

    Handle<GraphLine> lineGraphRenderer;
    Color dataPointColor = BLACK_COLOR;

    static std::vector<Vec2> getGraphDataPoints();
    void drawGraph() const;
};

/// One point for every game. The modes each have a line, over one time axis.
class ScoreGraph : public Component {
public:
    std::map<GAME_MODE, Handle<GraphLine>> lineGraphRenderers;
    /// Evenly spaced, from the top down to 0.
    std::vector<Handle<Label>> yAxisMarkers;
    Color dataPointColor = BLACK_COLOR;

    /// The next full hundred above the best score.
    static std::int64_t getMaxLimitOnYAxis(const std::vector<int>& allScores);
    void drawGraph() const;
};

/// Such as "240" or "12.4k".
std::string getMarkerText(std::int64_t maxLimit, float normalizedPercentageOfMaxLimit);
void setYAxisMarkerText(const std::vector<Handle<Label>>& markers, std::int64_t maxLimit);

} // namespace bristlow
