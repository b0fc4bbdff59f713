/*
 * Builds the fixed table of rows for the statistics screen, pairing a caption with a function that
 * draws one number from a StatisticsSummary and writes it as text. The helpers in the unnamed
 * namespace make single rows, and statisticsFigures() lines them up in display order. Captions and
 * values are kept as functions, not as finished text, so the language and the totals are looked up
 * at the moment of each call. The average clearance texts stand outside the table, while the
 * moustache length text also serves as a format inside it.
 */
#include "stats/screens/statistics_figures.h"

#include "economy/aids/power_up_names.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/text/text_util.h"
#include "kit/palette.h"
#include "stats/records/statistics_summary.h"
#include "stats/truncated.h"

namespace bristlow {
namespace {

using Summary = StatisticsSummary;

// The name is the tail of the localization key: "avgScore" looks up "statistics.label.avgScore".
std::string labelText(const std::string& name, const LocalizationManager::Replacements& replacements = {})
{
    return LocalizationManager::getLocalizedTextForCurrentLanguage("statistics.label." + name, replacements);
}

// Cuts the fraction off and does not round, so an average of 7.9 shows as 7; NaN shows as 0.
std::string countText(double count)
{
    return TextUtil::getNumericTextWithCorrectFontTag(truncatedToInt(count));
}

std::string timeText(double seconds)
{
    return TextUtil::getTimeString(truncatedToInt(seconds));
}

// The unit ends the key, as in "avgSolveTime.seconds", and the truncated amount goes in as its one
// replacement. Small capitals are applied before the font tag is wrapped around the result.
std::string solveTimeText(const std::string& unit, double amount)
{
    const std::string text = labelText("avgSolveTime." + unit, {std::to_string(truncatedToInt(amount))});
    return TextUtil::getTextWithCorrectOriginalWithoutZeroDescenderFontTag(TextUtil::getSmallCapsText(text));
}

// Value is deduced from the query, so queries of different number types share this helper as long
// as the format accepts them. The caption captures the bare pointer, so name must outlive the row,
// as a string literal does.
template <class Value, class Format>
StatisticsFigure figure(const char* name, const char* icon, Color color, Value (Summary::*query)() const, Format format)
{
    return {name, icon, color, [name] { return labelText(name); },
            [query, format](const Summary& summary) { return format((summary.*query)()); }};
}

StatisticsFigure aidFigure(POWERUP_TYPE aid, const char* icon)
{
    return {EnumHelper::getEnumNameAsString(aid), icon, palette::RED,
            [aid] { return getPowerUpName(aid) + " - " + labelText("aidUsed"); },
            [aid](const Summary& summary) { return countText(summary.powerUpsUsed()[aid]); }};
}

// Only sets the flag on its copy of the row; leaving the row out in other modes is up to whoever
// reads the table.
StatisticsFigure onlyInBurst(StatisticsFigure row)
{
    row.burstOnly = true;
    return row;
}

} // namespace

const std::vector<StatisticsFigure>& statisticsFigures()
{
    using namespace palette;
    constexpr auto lengthText = getMoustacheLengthString;
    // Built at the first call and never changed afterwards. The screen's Row holds a reference to
    // its figure, which stays good only because these elements never move.
    static const std::vector<StatisticsFigure> FIGURES{
        figure("gamesPlayed", "play_arrow", BLUE, &Summary::totalGamesPlayed, countText),
        figure("totalGameTime", "schedule", BLUE, &Summary::totalTimePlayed, timeText),
        figure("avgGameTime", "schedule", BLUE, &Summary::averageTimePlayedPerGame, timeText),
        figure("highestScore", "star", RED, &Summary::highestScore, countText),
        figure("avgScore", "star", RED, &Summary::averageScorePerGame, countText),
        figure("totalDiamondsCollected", "diamond", TEAL, &Summary::totalInGameCurrencyCollected, countText),
        figure("highestDiamondsCollected", "diamond", TEAL, &Summary::highestInGameCurrencyCollected, countText),
        figure("avgDiamondsPerGame", "diamond", TEAL, &Summary::averageInGameCurrencyCollectedPerGame, countText),
        figure("totalMoustacheLength", "straighten", INK, &Summary::totalMoustacheLength, lengthText),
        figure("highestMoustacheLength", "straighten", INK, &Summary::highestMoustacheLength, lengthText),
        figure("avgMoustacheLength", "straighten", INK, &Summary::averageMoustacheLengthPerGame, lengthText),
        figure("gridsSolvedSuccessfully", "apps", BLUE, &Summary::totalNumGridsCleared, countText),
        onlyInBurst(figure("gridsFailedToSolve", "close", BLUE, &Summary::totalNumGridsFailedToClear, countText)),
        figure("avgGridsPerGame", "apps", BLUE, &Summary::averageGridsClearedPerGame, countText),
        aidFigure(POWERUP_TYPE::TIME_FREEZE, "ac_unit"),
        aidFigure(POWERUP_TYPE::TIME_ADD, "alarm_add"),
        aidFigure(POWERUP_TYPE::TWO_HINT, "lightbulb"),
        aidFigure(POWERUP_TYPE::TWO_SWIPE, "repeat"),
    };
    return FIGURES;
}

// Takes centimetres and shows metres: 250 is written as 2.5 metres. Number and unit need different
// font tags, so each is tagged by itself before they are joined.
std::string getMoustacheLengthString(float centimetres)
{
    constexpr float CENTIMETRES_PER_METRE = 100;
    const std::string unit = " " + LocalizationManager::getLocalizedTextForCurrentLanguage("unit.m");
    return TextUtil::getFloatNumericTextWithCorrectFontTag(centimetres / CENTIMETRES_PER_METRE, 2) +
           TextUtil::getTextWithCorrectOriginalWithoutZeroDescenderFontTag(unit);
}

// Expects a value already scaled to 100: 87.9 shows as 87, but a share such as 0.5 would show as
// 0.
std::string getAverageClearanceRateText(double percent)
{
    return solveTimeText("percentage", percent);
}

std::string getAverageClearanceRateInSecondsText(double seconds)
{
    return solveTimeText("seconds", seconds);
}

} // namespace bristlow
