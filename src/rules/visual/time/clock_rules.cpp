#include "rules/visual/time/clock_rules.h"

#include "rules/sentences/clock_sentences.h"
#include "rules/visual/time/random_times.h"

#include <array>

namespace bristlow {
namespace {

/// Seconds for one turn of the minute hand.
struct Periods {
    float least;
    float most;

    float draw() const { return Random::rangeFloat(least, most); }
};

constexpr Periods ANY_PACE{0.5, 2};

/// The odd one out is at least twice as fast, or as slow, as any other.
struct Race {
    Periods others;
    float oddOneOut;
};

constexpr Race FASTEST_RACE{{1.5, 3}, 0.5};
constexpr Race SLOWEST_RACE{{0.5, 1.5}, 3};

ClockTimeInfo dial(CLOCK_ANIMATIONS way, float period)
{
    return {.clockAnimationDuration = period, .clockAnimations = {way}};
}

ClockTimeInfo drawRunningOrStoppedClock()
{
    using enum CLOCK_ANIMATIONS;
    constexpr std::array WAYS{ROTATING_INFINITE_CLOCKWISE, ROTATING_INFINITE_ANTI_CLOCKWISE, NONE, NONE};
    const CLOCK_ANIMATIONS way = Random::pick(WAYS);
    // Every clock draws a pace; a stopped one then drops it.
    const float pace = ANY_PACE.draw();
    if (way != NONE)
        return dial(way, pace);
    ClockTimeInfo stopped = dial(NONE, 0);
    stopped.minutes = drawMinutesPastTheHour();
    stopped.hour = drawHourBeforeMidday();
    return stopped;
}

RuleTraits traitsOf(std::string_view id, CLOCK_ANIMATION_STATUS counted)
{
    switch (counted) {
    case CLOCK_ANIMATION_STATUS::ROTATING_CLOCKWISE:
        return {id, PerceivedDifficulty::NORMAL, ROW_COLUMN_COUNT_PLAYER_FRIENDLY};
    case CLOCK_ANIMATION_STATUS::ROTATING_ANTI_CLOCKWISE: return {id, PerceivedDifficulty::NORMAL};
    default: return {id, PerceivedDifficulty::EASY};
    }
}

} // namespace

MovingClocksRule::MovingClocksRule(int gridStyles, int resultStyles, std::string_view id,
                                   CLOCK_ANIMATION_STATUS counted)
    : PictureCountRule(gridStyles, resultStyles, traitsOf(id, counted)), counted_(counted)
{
    useChain(TimeClockTypeAnimationCountOperator{});
}

RuleSentence MovingClocksRule::sentence() const
{
    using enum CLOCK_ANIMATION_STATUS;
    switch (counted_) {
    case ROTATING_CLOCKWISE: return getClockwiseMovingClocksCountMatchRowColumnTextCondition();
    case ROTATING_ANTI_CLOCKWISE: return getAntiClockwiseMovingClocksCountMatchRowColumnTextCondition();
    case NONE: return getStoppedClocksCountMatchRowColumnTextCondition();
    default: return getMovingClocksCountMatchRowColumnTextCondition();
    }
}

GridBlockMatrix MovingClocksRule::generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles)
{
    return fillGrid(numRows, numColumns, styles, [](int, int) { return clockContent(drawRunningOrStoppedClock()); });
}

ClockSpeedRule::ClockSpeedRule(int /*gridStyles*/, int /*resultStyles*/, std::string_view id,
                               CLOCK_ANIMATION_TIME_STATUS wanted)
    : OperatorCombination(1, 1), id_(id), wanted_(wanted)
{
    useChain(ClockAnimationFastestSlowestWholeGridOperator{});
}

RuleTraits ClockSpeedRule::traits() const
{
    return {id_, PerceivedDifficulty::HARD, ROW_COLUMN_COUNT_PLAYER_FRIENDLY, TargetDisplay::NONE};
}

RuleSentence ClockSpeedRule::sentence() const
{
    return wantsFastest() ? getFastestMovingClockMatchRowColumnTextCondition()
                          : getSlowestMovingClockMatchRowColumnTextCondition();
}

Puzzle ClockSpeedRule::generateInfoWrapper(int numRows, int numColumns, const Styles& styles)
{
    const Race& race = wantsFastest() ? FASTEST_RACE : SLOWEST_RACE;
    const int oddRow = Random::range(0, numRows);
    const int oddColumn = Random::range(0, numColumns);
    Random::range(0, 1); // Which of the block's clocks, and it holds one.
    const auto contentAt = [&](int row, int column) {
        // The odd one out draws a pace like the others, then takes its own.
        const float drawn = race.others.draw();
        const float period = row == oddRow && column == oddColumn ? race.oddOneOut : drawn;
        return clockContent(dial(CLOCK_ANIMATIONS::ROTATING_INFINITE_CLOCKWISE, period));
    };
    GridBlockMatrix blocks = fillGrid(numRows, numColumns, styles, contentAt);
    // Its row and its column both hold the odd one out, so the way alone picks the line.
    const SwipeDirection way = chooseDirection();
    return puzzleOf(std::move(blocks), {way, isAlongRow(way) ? oddRow : oddColumn});
}

} // namespace bristlow
