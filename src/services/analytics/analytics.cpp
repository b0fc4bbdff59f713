/*
 * Turns gameplay facts into named telemetry events. Names are built from parts joined by colons,
 * and send is the one way out to the telemetry service, which has to exist by then. Plain
 * occurrences go through markCountEvent, while end-of-game figures go through sendAmount or
 * sendTally, which leave out anything not above zero. Renaming a part or changing the order of
 * parts changes the event names that are recorded.
 */
#include "services/analytics/analytics.h"

#include "engine/ports/services/service_ports.h"
#include "engine/ports/services/telemetry.h"
#include "stats/game/current_game_statistics.h"

#include <fmt/core.h>

namespace bristlow::Analytics {
namespace {

std::string joined(std::string_view first, std::string_view second)
{
    return fmt::format("{}:{}", first, second);
}

// Takes both arguments by value and moves them into the event, so callers may build them from
// temporaries.
void send(std::string name, AnalyticsEvent::Parameters parameters)
{
    services().telemetry->recordEvent({std::move(name), std::move(parameters)});
}

// Zero and negative amounts produce no event at all. It is a template so that counts pass through
// as int and the moustache length as float.
template <class Number>
void sendAmount(std::string name, std::string parameter, Number amount)
{
    if (amount > 0)
        send(std::move(name), {{std::move(parameter), amount}});
}

// Sends one event for the whole tally, with a parameter per key. With counts of 2 and 0 for two
// keys, only the first becomes a parameter; if no count is above zero, nothing is sent.
template <class Key>
void sendTally(std::string name, const Tally<Key>& tally)
{
    AnalyticsEvent::Parameters parameters;
    for (const auto& [key, count] : tally)
        if (count > 0)
            parameters.emplace_back(joined(nameOf(key), COUNT_ANALYTICS_KEY), count);
    if (!parameters.empty())
        send(std::move(name), std::move(parameters));
}

// One start gives three events: the button with its mode and level, the starting world, and the
// overall total. The total's key is reused as the suffix of the world's event, so the two stay
// distinct by their prefix.
void markGameStarted(const std::string& tapKey, std::string_view startWorldId)
{
    markCountEvent(tapKey);
    markCountEvent(joined(startWorldId, TOTAL_GAMES_PLAYED_ANALYTICS_KEY));
    markCountEvent(TOTAL_GAMES_PLAYED_ANALYTICS_KEY);
}

} // namespace

void markCountEvent(std::string_view key, int count)
{
    // Unlike sendAmount, this sends whatever count it is given, zero included. The key is copied,
    // so a view of a temporary string is enough.
    send(std::string(key), {{COUNT_ANALYTICS_KEY, count}});
}

std::string getAnalyticsKey(GAME_MODE gameMode, DifficultyLevel level, std::string_view suffix, std::string_view prefix)
{
    // The parts run from mode to level to suffix, and a prefix, when there is one, goes in front:
    // "prefix:mode:level:suffix". An empty prefix adds no leading colon.
    const std::string key = fmt::format("{}:{}:{}", EnumHelper::getEnumNameAsString(gameMode),
                                        EnumHelper::getEnumNameAsString(level), suffix);
    return prefix.empty() ? key : joined(prefix, key);
}

void markStartButtonTapped(GAME_MODE gameMode, DifficultyLevel level, std::string_view startWorldId)
{
    markGameStarted(getAnalyticsKey(gameMode, level, TAP_ON_START_BUTTON_ANALYTICS_KEY), startWorldId);
}

void markReplayButtonTapped(GAME_MODE gameMode, DifficultyLevel level, std::string_view startWorldId)
{
    markGameStarted(getAnalyticsKey(gameMode, level, TAP_ON_REPLAY_BUTTON_ANALYTICS_KEY), startWorldId);
}

void markLanguageUsed(std::string_view languageId)
{
    markCountEvent(joined(languageId, LANGUAGE_CHANGED_KEY));
}

void markShopVisited()
{
    markCountEvent(SHOP_VISITED_ANALYTICS_KEY);
}

void markWorldUnlockedThroughGameplay(GAME_MODE gameMode, DifficultyLevel level, std::string_view worldId)
{
    // The world is part of the suffix, which gives "mode:level:world:key". The event for diamonds
    // carries no mode or level and is just "world:key".
    markCountEvent(getAnalyticsKey(gameMode, level, joined(worldId, WORLD_UNLOCKED_THROUGH_GAMEPLAY_ANALYTICS_KEY)));
}

void markWorldUnlockedThroughDiamonds(std::string_view worldId)
{
    markCountEvent(joined(worldId, WORLD_UNLOCKED_THROUGH_DIAMONDS_ANALYTICS_KEY));
}

void markWorldCompleted(GAME_MODE gameMode, DifficultyLevel level, std::string_view worldId)
{
    markCountEvent(getAnalyticsKey(gameMode, level, joined(worldId, WORLD_COMPLETED_ANALYTICS_KEY)));
}

void markBoosterUpgrade(std::string_view upgradeId)
{
    markCountEvent(joined(upgradeId, BOOSTER_UPGRADED_ANALYTICS_KEY));
}

void markAidBoughtInShopUsingDiamonds(POWERUP_TYPE aidBought, int count)
{
    // The event name is the same for every aid; the aid is told apart by the parameter, its name
    // joined to the count key.
    sendAmount(AIDS_BOUGHT_IN_SHOP_USING_IN_GAME_CURRENCY_ANALYTICS_KEY, joined(nameOf(aidBought), COUNT_ANALYTICS_KEY),
               count);
}

// Reports a finished game as up to six separate events under the same mode and level. Each helper
// skips its event when there is nothing to report, so a game without bonuses sends no bonus event.
// Calling this twice for one game would record its figures twice.
void markEndGameAnalytics(const CurrentGameStatistics& stats)
{
    const GAME_MODE mode = stats.currentGameMode;
    const DifficultyLevel level = stats.difficultyLevel;
    markNumGridsPlayedInCurrentGame(mode, level, stats.numGridsCleared());
    markLevelReachedInCurrentGame(mode, level, stats.totalLevelsCountInGame());
    markNumDiamondsCollectedInCurrentGame(mode, level, stats.inGameCurrencyCollected());
    markMoustacheLengthReachedInCurrentGame(mode, level, stats.moustacheLength());
    markAidsUsedInCurrentGame(mode, level, stats.powerUpsUsed());
    markBonusEarnedInCurrentGame(mode, level, stats.bonusEarnedFactorCount());
}

void markNumGridsPlayedInCurrentGame(GAME_MODE gameMode, DifficultyLevel level, int count)
{
    sendAmount(getAnalyticsKey(gameMode, level, NUM_GRIDS_IN_ONE_GAME_ANALYTICS_KEY), COUNT_ANALYTICS_KEY, count);
}

void markLevelReachedInCurrentGame(GAME_MODE gameMode, DifficultyLevel level, int levelNum)
{
    // The value goes under a level key rather than the count key, as it is a level reached and not
    // a number of occurrences.
    sendAmount(getAnalyticsKey(gameMode, level, NUM_LEVELS_IN_ONE_GAME_ANALYTICS_KEY), LEVEL_REACHED_ANALYTICS_KEY,
               levelNum);
}

void markNumDiamondsCollectedInCurrentGame(GAME_MODE gameMode, DifficultyLevel level, int count)
{
    sendAmount(getAnalyticsKey(gameMode, level, NUM_DIAMONDS_IN_ONE_GAME_ANALYTICS_KEY), COUNT_ANALYTICS_KEY, count);
}

void markMoustacheLengthReachedInCurrentGame(GAME_MODE gameMode, DifficultyLevel level, float moustacheLength)
{
    // Sent as a fractional length, so even a value below 1 is reported as long as it is above
    // zero.
    sendAmount(getAnalyticsKey(gameMode, level, MOUSTACHE_LENGTH_IN_ONE_GAME_ANALYTICS_KEY),
               LENGTH_REACHED_ANALYTICS_KEY, moustacheLength);
}

void markAidsUsedInCurrentGame(GAME_MODE gameMode, DifficultyLevel level, const Tally<POWERUP_TYPE>& powerUpsUsed)
{
    // The mode and level are in the event name, while each aid used becomes a parameter of that
    // one event.
    sendTally(getAnalyticsKey(gameMode, level, AIDS_USED_IN_ONE_GAME_ANALYTICS_KEY), powerUpsUsed);
}

void markBonusEarnedInCurrentGame(GAME_MODE gameMode, DifficultyLevel level, const Tally<BONUS_TYPE>& bonusesEarned)
{
    sendTally(getAnalyticsKey(gameMode, level, BONUS_EARNED_IN_ONE_GAME_ANALYTICS_KEY), bonusesEarned);
}

} // namespace bristlow::Analytics
