/*
 * Turns the player's recent games into points and hands them to the lines. Both graphs pass their
 * values through spreadOut, which spaces them evenly and divides them by a limit. That limit is
 * fixed for proficiency, while for scores it is worked out from the games, so ScoreGraph also
 * writes its own scale. Drawing adds new marker nodes each time, which is why a graph should be
 * drawn only once.
 */
#include "stats/graphs/graphs.h"

#include "engine/text/label.h"
#include "stats/history/proficiency_tracker.h"
#include "stats/history/score_tracker.h"

#include <fmt/core.h>

#include <algorithm>

namespace bristlow {
namespace {

constexpr int MAX_POINTS = 35;
constexpr int GAMES_PER_PROFICIENCY_POINT = 3;

template <class Value>
std::vector<Vec2> spreadOut(const std::vector<Value>& values, std::int64_t maxLimit)
{
    const float step = GraphUtil::getXAxisSeriesMarkerDistance(values.size());
    std::vector<Vec2> points;
    points.reserve(values.size());
    // The size is read before the new point goes in, so it equals the index of the value: with
    // five values, x runs 0, 0.25, 0.5, 0.75, 1.
    for (const Value value : values)
        points.push_back(
            {step * static_cast<float>(points.size()),
             GraphUtil::getNormalizedRelativeYPosition(static_cast<float>(value), static_cast<float>(maxLimit))});
    return points;
}

void plot(GraphLine& line, const std::vector<Vec2>& points, Color markerColor)
{
    line.setPoints(points);
    // The markers become children of the line's node, so they move with it and are switched off
    // with it.
    GraphUtil::addDataPointMarkersOnGraph(points, line.node(), markerColor);
}

} // namespace

std::vector<Vec2> ProficiencyGraph::getGraphDataPoints()
{
    return spreadOut(ProficiencyTracker::getProficiencyGraphDataPoints(MAX_POINTS, GAMES_PER_PROFICIENCY_POINT),
                     MAX_PROFICIENCY);
}

void ProficiencyGraph::drawGraph() const
{
    plot(*lineGraphRenderer, getGraphDataPoints(), dataPointColor);
}

std::int64_t ScoreGraph::getMaxLimitOnYAxis(const std::vector<int>& allScores)
{
    constexpr std::int64_t STEP = 100;
    if (allScores.empty())
        return STEP;
    // Integer division drops the remainder before one step is added: 240 gives 300, and 300 gives
    // 400, so the best score stays below the top. The floor of 100 is applied before the rounding,
    // so a best of 40 gives 200.
    return std::max<std::int64_t>(STEP, std::ranges::max(allScores)) / STEP * STEP + STEP;
}

void ScoreGraph::drawGraph() const
{
    const std::vector<ScoreGraphDataPoint> games = ScoreTracker::getScoreGraphDataPoints(MAX_POINTS);
    std::vector<int> scores(games.size());
    std::ranges::transform(games, scores.begin(), &ScoreGraphDataPoint::score);
    const std::int64_t limit = getMaxLimitOnYAxis(scores);
    setYAxisMarkerText(yAxisMarkers, limit);

    // Points are spread over the games of every mode before they are split up, so x is a game's
    // place in the whole sequence. If games 0 and 2 of three are story games, their points stand
    // at 0 and 1, and the game between them keeps 0.5 on its own line.
    const std::vector<Vec2> points = spreadOut(scores, limit);
    std::map<GAME_MODE, std::vector<Vec2>> pointsByMode;
    for (std::size_t index = 0; index < games.size(); ++index)
        pointsByMode[games[index].gameMode].push_back(points[index]);
    // A mode without games gets an empty list from the map, and so an empty line.
    for (const auto& [mode, line] : lineGraphRenderers)
        plot(*line, pointsByMode[mode], dataPointColor);
}

std::string getMarkerText(std::int64_t maxLimit, float normalizedPercentageOfMaxLimit)
{
    constexpr long long SHORTENED_FROM = 10'000;
    // Rounds to the nearest whole number, so a float product just under 60 still reads "60". From
    // 10000 on the text is in thousands: 12400 becomes "12.4k", while 9999 is written in full.
    const long long value = std::llrint(static_cast<float>(maxLimit) * normalizedPercentageOfMaxLimit);
    return value < SHORTENED_FROM ? std::to_string(value) : fmt::format("{:.1f}k", static_cast<double>(value) / 1000);
}

void setYAxisMarkerText(const std::vector<Handle<Label>>& markers, std::int64_t maxLimit)
{
    const float step = GraphUtil::getXAxisSeriesMarkerDistance(markers.size());
    std::size_t stepsUp = markers.size();
    // The markers run from top to bottom, so the count goes down. With six markers the step is
    // 0.2, and a limit of 300 gives 300, 240, 180, 120, 60 and 0.
    for (const auto& marker : markers)
        marker->setText(getMarkerText(maxLimit, step * static_cast<float>(--stepsUp)));
}

} // namespace bristlow
