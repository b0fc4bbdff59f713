/*
 * Builds achievements that differ in what they measure and in what the measure is compared with.
 * Each public function wraps its measures in an Evaluator, which makes one Achievement subclass
 * for a kind and a tier. Progress then comes from the current game, from the lifetime statistics,
 * or from a list of values kept for the tier. Two orders matter: lifetime totals must hold a
 * finished game before that game can count in them, and doProcessStatistics must have run for a
 * game before the kinds that count games can see it.
 */
#include "stats/achievements/evaluators.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/settings/settings.h"
#include "foundation/storage/z_player_prefs.h"
#include "stats/achievements/achievement.h"
#include "stats/achievements/wording.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"
#include "stats/truncated.h"

#include <fmt/core.h>

namespace bristlow::evaluators {

namespace {

// Goes through the manager's handle, so a StatisticsManager has to exist before progress is asked
// for. Building an achievement does not need it.
OverallStatistics& lifetime()
{
    return StatisticsManager::currentStatisticsManager->getOverAllStatistics();
}

class SingleGameAchievement : public Achievement {
public:
    SingleGameAchievement(const AchievementKind& kind, const AchievementTier& tier, GameMeasure inGame,
                          LifetimeMeasure bestEver)
        : Achievement(kind, tier), inGame_(std::move(inGame)), bestEver_(std::move(bestEver))
    {
    }

    float getProgressPercentage(const CurrentGameStatistics* game) const override
    {
        const int target = getValueToReach();
        // The null check comes first, so without a game only the best ever decides. With a target
        // of 500, a game at 300 and a best of 520 the result is COMPLETE; with a best of 480 it is
        // 0, as there is no partial progress.
        const bool reached = (game && inGame_(*game, tier()) >= target) || bestEver_(lifetime(), tier()) >= target;
        return reached ? COMPLETE : 0;
    }

private:
    GameMeasure inGame_;
    LifetimeMeasure bestEver_;
};

class LifetimeAchievement : public Achievement, public IProgressDisplayAchievement {
public:
    LifetimeAchievement(const AchievementKind& kind, const AchievementTier& tier, LifetimeMeasure total, Shown shown)
        : Achievement(kind, tier), total_(std::move(total)), shown_(shown)
    {
    }

    // The game is ignored on purpose of the total: what it added shows up here once the lifetime
    // statistics contain it.
    float getProgressPercentage(const CurrentGameStatistics* /*game*/) const override
    {
        return percentageOf(static_cast<float>(total()));
    }

    // Cut to a whole number for display, while the percentage above uses the total with its
    // fraction.
    int getCurrentProgressCount() const override { return truncatedToInt(total()); }
    int getValueToHit() const override { return getValueToReach(); }

    std::string getFormattedProgressDisplayString() const override
    {
        if (shown_ == Shown::AS_COUNT)
            return IProgressDisplayAchievement::getFormattedProgressDisplayString();
        // Total and target are centimetres here: 250 of 1000 reads 2.5 / 10, each number followed
        // by the same localized unit.
        const std::string unit = LocalizationManager::getLocalizedTextWrappedInCorrectFont("unit.m");
        return fmt::format("{0}{2} / {1}{2}", wording::metresText(getCurrentProgressCount()),
                           wording::metresText(getValueToHit()), unit);
    }

private:
    double total() const { return total_(lifetime(), tier()); }

    LifetimeMeasure total_;
    Shown shown_;
};

// CONSECUTIVE changes two things: a game below the minimum empties the list, and an unfinished
// streak is reported online as 0.
enum class Games { ANY, CONSECUTIVE };

/// The records cannot tell how many games reached a value, so each tier keeps a list of its own.
class ProcessStatisticsBeforeEvaluationAchievement : public Achievement, public IProgressDisplayAchievement {
public:
    ProcessStatisticsBeforeEvaluationAchievement(const AchievementKind& kind, const AchievementTier& tier,
                                                 GameMeasure inGame, Games games)
        : Achievement(kind, tier), inGame_(std::move(inGame)), games_(games)
    {
    }

    // Has to run once for each finished game, since every call may change the saved list. With a
    // minimum of 5, a game worth 3 clears a CONSECUTIVE list, while a game worth 7 goes on to be
    // saved. Under ANY the 3 goes to the save call too, which is given the minimum to compare
    // with.
    void doProcessStatistics(const CurrentGameStatistics& game) override
    {
        const std::string key = getSaveKey();
        const int value = truncatedToInt(inGame_(game, tier()));
        // Fetched first, so that the step below works on what earlier games left under this key.
        lifetime().retrieveAchievementValueStore(key);
        if (value < tier().minimum && games_ == Games::CONSECUTIVE)
            OverallStatistics::clearSavedValues(key);
        else
            lifetime().saveGreaterThanAchievementMinReqdValue(tier().minimum, value, getValueToReach(), key);
    }

    float getProgressPercentage(const CurrentGameStatistics* /*game*/) const override
    {
        return percentageOf(static_cast<float>(getCurrentProgressCount()));
    }

    // A streak can fall back to nothing, so only a full one is passed on: 3 of 5 games gives 0, 5
    // of 5 gives COMPLETE. Under ANY partial progress goes out as it is.
    float getProgressPercentageToSendToOnlineGameService(const CurrentGameStatistics* game) const override
    {
        const float progress = getProgressPercentage(game);
        return games_ == Games::CONSECUTIVE && progress < COMPLETE ? 0 : progress;
    }

    // The list holds one value for each counted game, so its size is the progress; the values
    // themselves do not matter here.
    int getCurrentProgressCount() const override
    {
        const std::string key = getSaveKey();
        lifetime().retrieveAchievementValueStore(key);
        return static_cast<int>(lifetime().getAchievementValues(key).size());
    }

    int getValueToHit() const override { return getValueToReach(); }

private:
    // Part of the save format: with another pattern the lists already stored would no longer be
    // found.
    std::string getSaveKey() const { return fmt::format("{}_{}", achievmentId(), getAchievementType()); }

    GameMeasure inGame_;
    Games games_;
};

/// Once completed, it keeps the target and the text of the difficulty that it was completed at.
class LevelReachedAchievement : public Achievement {
public:
    using Achievement::Achievement;

    int getValueToReach() const override { return getLevelToReachForDifficultyLevel(getDifficultyLevelToUse()); }

    float getProgressPercentage(const CurrentGameStatistics* game) const override
    {
        // Compares the level in the current world only. Without a game the answer is 0, even for
        // an achievement completed earlier.
        return game && game->levelNum() >= getValueToReach() ? COMPLETE : 0;
    }

    std::string getAchievementText() const override
    {
        // A target of 1 gets its own sentence, which leaves out the difficulty.
        if (getValueToReach() == 1)
            return "Level Up for the First time!";
        return fmt::format("Reach Level {} ({} Difficulty Mode)!", getValueToReach(),
                           Settings::getDifficultyLevelNameTextString(getDifficultyLevelToUse()));
    }

    // Freezes the difficulty. Marking it again writes the stored name back, even if the setting
    // has changed in between, because getDifficultyLevelToUse prefers the stored one.
    void markAchievementAsCompleted() override
    {
        Achievement::markAchievementAsCompleted();
        ZPlayerPrefs::SetString(getDifficultySaveKey(), EnumHelper::getEnumNameAsString(getDifficultyLevelToUse()));
    }

private:
    int getLevelToReachForDifficultyLevel(DifficultyLevel level) const { return tier().levelsToReach[level]; }
    std::string getDifficultySaveKey() const { return achievmentId() + "_DIFFICULTY_LEVEL"; }

    // Until a difficulty is stored, the target and the text follow the current setting and change
    // with it.
    DifficultyLevel getDifficultyLevelToUse() const
    {
        const std::string difficultySettingAtWhichAchievementCompleted =
            ZPlayerPrefs::GetString(getDifficultySaveKey());
        return difficultySettingAtWhichAchievementCompleted.empty()
                   ? Settings::currentDifficultyLevel()
                   : EnumHelper::GetEnumValue(difficultySettingAtWhichAchievementCompleted, DifficultyLevel::DEFAULT);
    }
};

template <class Judge, class... Arguments>
Evaluator evaluatorOf(Arguments... arguments)
{
    // The lambda keeps its own copies of the measures and copies them again into each achievement,
    // so one Evaluator can serve any number of tiers.
    return [... arguments = std::move(arguments)](const AchievementKind& kind, const AchievementTier& tier) {
        return std::make_unique<Judge>(kind, tier, arguments...);
    };
}

} // namespace

Evaluator inOneGame(GameMeasure inGame, LifetimeMeasure bestEver)
{
    return evaluatorOf<SingleGameAchievement>(std::move(inGame), std::move(bestEver));
}

Evaluator overLifetime(LifetimeMeasure total, Shown shown)
{
    return evaluatorOf<LifetimeAchievement>(std::move(total), shown);
}

Evaluator inSeveralGames(GameMeasure inGame)
{
    return evaluatorOf<ProcessStatisticsBeforeEvaluationAchievement>(std::move(inGame), Games::ANY);
}

Evaluator inConsecutiveGames(GameMeasure inGame)
{
    return evaluatorOf<ProcessStatisticsBeforeEvaluationAchievement>(std::move(inGame), Games::CONSECUTIVE);
}

// Takes no measure: the levels come from the tier's levelsToReach, one for each difficulty.
Evaluator levelReached()
{
    return evaluatorOf<LevelReachedAchievement>();
}

} // namespace bristlow::evaluators
