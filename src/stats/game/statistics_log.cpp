// Writes a game's statistics to the debug log.
#include "engine/core/log.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow {

namespace {

// Takes plain values such as numbers and text. A Tally would fit this template too, but overload
// resolution prefers the narrower one below, so callers can use one name for both.
template <class Value>
void logValue(std::string_view name, const Value& value)
{
    logDebug("{} : {}", name, value);
}

// Logs one line per kind, with the name of the tally, the name of the kind and its count. A tally
// without entries logs nothing, not even its own name.
template <class Kind>
void logValue(std::string_view name, const Tally<Kind>& tally)
{
    for (const auto& [kind, count] : tally)
        logDebug("{} {} : {}", name, nameOf(kind), count);
}

/// A game has the figures of a world under the same names, as sums.
void logFigures(const CurrentGameWorldStatistics& figures)
{
    // The world log and the game log both go through this list, so a figure added here appears in
    // both. worldId is not in it, because the sums of a game belong to no single world; the world
    // log writes it separately.
    logValue("totalScore", figures.totalScore);
    logValue("levelNum", figures.levelNum);
    logValue("moustacheLength", figures.moustacheLength);
    logValue("inGameCurrencyCollected", figures.inGameCurrencyCollected);
    logValue("numGridsCleared", figures.numGridsCleared);
    logValue("numGridsFailedToClear", figures.numGridsFailedToClear);
    logValue("totalTimePlayed", figures.totalTimePlayed);
    logValue("totalTimeGivenToSolveTheGrids", figures.totalTimeGivenToSolveTheGrids);
    logValue("actualTimeTakenToClearTheGrids", figures.actualTimeTakenToClearTheGrids);
    logValue("powerUpsUsed", figures.powerUpsUsed);
    logValue("powerUpsEarnedOrBurned", figures.powerUpsEarnedOrBurned);
    logValue("bonusEarned", figures.bonusEarned);
    logValue("bonusEarnedFactorCount", figures.bonusEarnedFactorCount);
    logValue("bonusMissed", figures.bonusMissed);
}

} // namespace

void CurrentGameWorldStatistics::logAllDetails() const
{
    logDebug("****************** World Statistics Log Start *******************");
    logValue("worldId", worldId);
    logFigures(*this);
    logDebug("****************** World Statistics Log End *******************");
}

void CurrentGameStatistics::logAllDetails() const
{
    logDebug("****************** Current Game Statistics Log Start *******************");
    logValue("startWorldId", startWorldId);
    logValue("currentGameMode", EnumHelper::getEnumNameAsString(currentGameMode));
    logValue("difficultyLevel", EnumHelper::getEnumNameAsString(difficultyLevel));
    logValue("powerUpsCountAtStartOfGame", powerUpsCountAtStartOfGame);
    // Packs the sums into a temporary world record, which lives until logFigures returns.
    // Designated initializers must follow the order in which the struct declares its members. A
    // member left out keeps its default: that suits worldId, which is not printed here, but a
    // forgotten figure would be logged as zero.
    logFigures({.totalScore = totalScore(),
                .levelNum = levelNum(),
                .moustacheLength = moustacheLength(),
                .inGameCurrencyCollected = inGameCurrencyCollected(),
                .powerUpsUsed = powerUpsUsed(),
                .powerUpsEarnedOrBurned = powerUpsEarnedOrBurned(),
                .numGridsCleared = numGridsCleared(),
                .numGridsFailedToClear = numGridsFailedToClear(),
                .totalTimePlayed = totalTimePlayed(),
                .totalTimeGivenToSolveTheGrids = totalTimeGivenToSolveTheGrids(),
                .actualTimeTakenToClearTheGrids = actualTimeTakenToClearTheGrids(),
                .bonusEarned = bonusEarned(),
                .bonusEarnedFactorCount = bonusEarnedFactorCount(),
                .bonusMissed = bonusMissed()});
    // Each world's block lands between the start and end lines of the game, after the sums.
    for (const CurrentGameWorldStatistics& share : worldStatistics)
        share.logAllDetails();
    logDebug("****************** Current Game Statistics Log End *******************");
}

} // namespace bristlow
