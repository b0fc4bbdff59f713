/*
 * Chooses which continue offer a lost game gets, and remembers past offers so as to space them
 * out. getContinueGameOptions only reads; after the offer has been shown,
 * markContinueGameOptionScreenShownToUser must record it, or the pacing stands still. The last
 * showing is stored as lifetime games and seconds and compared with the overall statistics, to
 * which the running game is added by hand. The waits until the next offer are drawn at random.
 * Payment and the questions about an option are static and use none of this state.
 */
#include "economy/continue_offer/continue_game_option_manager.h"

#include "economy/upgrades/booster_effects.h"
#include "economy/wallet/in_game_currency_global.h"
#include "economy/wallet/in_game_currency_local.h"
#include "engine/core/random.h"
#include "foundation/storage/z_player_prefs.h"
#include "services/ads/ad_manager.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"

namespace bristlow {
namespace {

using enum CONTINUE_GAME_OPTIONS;

// These strings name saved values. Changing one cuts players off from what they have already
// stored.
constexpr auto NUM_GAMES_BEFORE_OPTION_CAN_BE_RESHOWN_SAVE_KEY = "NUM_GAMES_BEFORE_OPTION_CAN_BE_RESHOWN_SAVE_KEY";
constexpr auto NUM_SECONDS_BEFORE_OPTION_CAN_BE_RESHOWN_SAVE_KEY = "NUM_SECONDS_BEFORE_OPTION_CAN_BE_RESHOWN_SAVE_KEY";
constexpr auto NUM_TIMES_AFTER_WHICH_REWARDED_VIDEO_OPTION_CAN_BE_SHOWN_SAVE_KEY =
    "NUM_TIMES_AFTER_WHICH_REWARDED_VIDEO_OPTION_CAN_BE_SHOWN_SAVE_KEY";
constexpr auto NUM_GAMES_PLAYED_WHEN_LAST_TIME_OPTION_WAS_SHOWN_SAVE_KEY =
    "NUM_GAMES_PLAYED_WHEN_LAST_TIME_OPTION_WAS_SHOWN_SAVE_KEY";
constexpr auto NUM_SECONDS_PLAYED_WHEN_LAST_TIME_OPTION_WAS_SHOWN_SAVE_KEY =
    "NUM_SECONDS_PLAYED_WHEN_LAST_TIME_OPTION_WAS_SHOWN_SAVE_KEY";
constexpr auto CURRENT_COUNT_WITHOUT_REWARDED_VIDEO_OPTION_SAVE_KEY =
    "CURRENT_COUNT_WITHOUT_REWARDED_VIDEO_OPTION_SAVE_KEY";

/// Both ends included.
struct Range {
    int min;
    int max;

    // The upper end of Random::range is left out, hence the + 1: {0, 1} gives 0 or 1.
    int draw() const { return Random::range(min, max + 1); }
};

// Both waits come out as 0 for now, so the very next game may get an offer if enough grids were
// cleared.
constexpr Range GAMES_BETWEEN_OFFERS{0, 0};
constexpr Range SECONDS_BETWEEN_OFFERS{0, 0};
/// A player who can pay sees the video button only after more offers without it than this.
constexpr Range OFFERS_WITHOUT_VIDEO{0, 1};

/// A shorter game is sooner restarted than continued.
constexpr int MIN_GRIDS_FOR_AN_OFFER = 4;
/// A game this good gets its offer however recent the last one was.
constexpr int GRIDS_OF_A_LONG_GAME = 50;

const OverallStatistics& overall()
{
    return StatisticsManager::currentStatisticsManager->getOverAllStatistics();
}

} // namespace

void ContinueGameOptionManager::onCreate()
{
    currentContinueGameOptionManager = this;
    retrieveLastTimeOptionShownValues();

    // A first launch, or a last offer made in a game that the statistics never came to hold.
    const int games = overall().totalGamesPlayed();
    if (numGamesPlayedWhenLastTimeOptionWasShown_ < 1 || numGamesPlayedWhenLastTimeOptionWasShown_ > games) {
        // Games and seconds are reset together, so that both describe the same moment. With 41
        // saved but only 40 games in the statistics, the last showing counts as game 40.
        numGamesPlayedWhenLastTimeOptionWasShown_ = games;
        numSecondsPlayedWhenLastTimeOptionWasShown_ = overall().totalTimePlayed();
        saveLastTimeOptionShownValues();
    }
    // Draws all three waits anew, the one for the video included.
    setUpOptionAvailableValues(true);
}

CONTINUE_GAME_OPTIONS ContinueGameOptionManager::getContinueGameOptions(const CurrentGameStatistics& game,
                                                                        const InGameCurrencyLocal& gameDiamonds) const
{
    const int timesShown = game.numTimesContinueGameOptionShownToPlayer;
    const bool isFirstOffer = timesShown == 0;
    // Only the first offer in a game is subject to the pacing; later ones are held just to the
    // limit per game. With a limit of 3, a game that has had 1 or 2 offers may get another, and
    // one that has had 3 may not.
    const bool mayOffer = isFirstOffer
                              ? isGoodTimeToShowContinueGameOption(game)
                              : timesShown < BoosterEffects::getNumberOfTimesContinueGameOptionShouldBeShownInOneGame();
    if (!mayOffer)
        return NO_SHOW;

    const bool videoIsReady = isRewardedVideoAdAvailable();
    // A player who can pay sees the video only now and then. One who can't gets it whenever it is
    // ready, whatever the count.
    if (isInGameCurrencyUseOptionAvailable(gameDiamonds))
        return videoIsReady && isRewardedVideoAdOptionShowCriteriaFulfilled()
                   ? CURRENCY_AVAILABLE_REWARDED_VIDEO_AVAILABLE
                   : CURRENCY_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE;
    if (videoIsReady)
        return CURRENCY_NOT_AVAILABLE_REWARDED_VIDEO_AVAILABLE;
    // A forced offer hopes for a video by the time of the tap. Where none can ever come, it could only be declined.
    return isFirstOffer || !AdManager::canEverShowRewardedVideos()
               ? NO_SHOW
               : CURRENCY_NOT_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE_FORCE_SHOW;
}

void ContinueGameOptionManager::markContinueGameOptionScreenShownToUser(const CurrentGameStatistics& game,
                                                                        bool wasRewardedVideoOptionPresented)
{
    // The running game is not yet in the overall statistics, so it is added here, and its seconds
    // below. A showing after 40 recorded games is stored as game 41.
    numGamesPlayedWhenLastTimeOptionWasShown_ = overall().totalGamesPlayed() + 1;
    numSecondsPlayedWhenLastTimeOptionWasShown_ = overall().totalTimePlayed() + game.totalTimePlayed();
    currentCountWithoutRewardedVideoOption_ =
        wasRewardedVideoOptionPresented ? 0 : currentCountWithoutRewardedVideoOption_ + 1;
    saveLastTimeOptionShownValues();
    // A new video wait is drawn only after the video was offered. Otherwise the goal would move
    // while the showings without it are still being counted.
    setUpOptionAvailableValues(wasRewardedVideoOptionPresented);
}

// For a price of 100 with 30 in the wallet and 80 in the game, the wallet pays 30 and the game 70.
// Ask isInGameCurrencyUseOptionAvailable first: if both together fall short, they are emptied and
// nothing is reported.
void ContinueGameOptionManager::useInGameCurrencyOptionToContinueGame(int currencyToDeduct,
                                                                      InGameCurrencyLocal& gameDiamonds)
{
    const int fromWallet = std::min(InGameCurrencyGlobal::currentCurrencyCount(), currencyToDeduct);
    InGameCurrencyGlobal::deductFromCurrency(fromWallet, CURRENCY_EARN_AND_USE_SOURCES::USE_CONTINUE_GAME);
    gameDiamonds.deductFromInGameCurrencyCount(
        std::min(currencyToDeduct - fromWallet, gameDiamonds.currentInGameCurrencyCount()));
}

bool ContinueGameOptionManager::canContinueGameOptionBeShown(CONTINUE_GAME_OPTIONS option)
{
    return option != NO_SHOW;
}

bool ContinueGameOptionManager::isVideoAdOptionEnabled(CONTINUE_GAME_OPTIONS option)
{
    // Not even on a forced offer where the build has no videos at all: the choice could only ever say no.
    return option != NO_SHOW && option != CURRENCY_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE &&
           AdManager::canEverShowRewardedVideos();
}

// The forced offer does not count here, since it is made only when the player can't pay.
bool ContinueGameOptionManager::isCurrencyOptionEnabled(CONTINUE_GAME_OPTIONS option)
{
    return option == CURRENCY_AVAILABLE_REWARDED_VIDEO_AVAILABLE ||
           option == CURRENCY_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE;
}

bool ContinueGameOptionManager::isRewardedVideoAdAvailable()
{
    // Without an ad manager there is simply no video.
    return AdManager::currentAdManager &&
           AdManager::currentAdManager->isAdReadyForViewing(AD_FORMAT_TYPE::REWARDED_VIDEOS);
}

bool ContinueGameOptionManager::isInGameCurrencyUseOptionAvailable(const InGameCurrencyLocal& gameDiamonds)
{
    // What the wallet must add. A price of 100 with 80 in the game leaves 20; at zero or below,
    // the game's diamonds are enough by themselves.
    const int shortfall =
        BoosterEffects::getInGameCurrencyCostToContinueGame() - gameDiamonds.currentInGameCurrencyCount();
    return InGameCurrencyGlobal::currentCurrencyCount() >= shortfall;
}

bool ContinueGameOptionManager::isGoodTimeToShowContinueGameOption(const CurrentGameStatistics& game) const
{
    // The + 1 counts the running game. With a wait of 2 and the last showing in game 41, game 42
    // gives 0 + 1 and is refused, while game 43 gives 1 + 1 and passes. This test comes first, so
    // even a long game must pass it.
    if (getNumGamesPlayedSinceLastTimeOptionWasShown() + 1 < numGamesBeforeOptionCanBeReshown_)
        return false;
    if (game.numGridsCleared() >= GRIDS_OF_A_LONG_GAME)
        return true;
    const double secondsSince =
        overall().totalTimePlayed() + game.totalTimePlayed() - numSecondsPlayedWhenLastTimeOptionWasShown_;
    // Below 50 grids both conditions must hold: enough seconds of play since the last showing, and
    // at least 4 grids.
    return secondsSince >= numSecondsBeforeOptionCanBeReshown_ && game.numGridsCleared() >= MIN_GRIDS_FOR_AN_OFFER;
}

bool ContinueGameOptionManager::isRewardedVideoAdOptionShowCriteriaFulfilled() const
{
    // Strictly more: a draw of 0 means one offer without the video before it returns, and a draw
    // of 1 means two.
    return currentCountWithoutRewardedVideoOption_ > numTimesAfterWhichRewardedVideoOptionCanBeShown_;
}

// Counts recorded games only. It is -1 from a showing until the game of that showing enters the
// statistics.
int ContinueGameOptionManager::getNumGamesPlayedSinceLastTimeOptionWasShown() const
{
    return overall().totalGamesPlayed() - numGamesPlayedWhenLastTimeOptionWasShown_;
}

// Called with false, it keeps the current video wait and saves it again unchanged.
void ContinueGameOptionManager::setUpOptionAvailableValues(bool resetRewardedVideoReqdCount)
{
    numGamesBeforeOptionCanBeReshown_ = GAMES_BETWEEN_OFFERS.draw();
    numSecondsBeforeOptionCanBeReshown_ = SECONDS_BETWEEN_OFFERS.draw();
    if (resetRewardedVideoReqdCount)
        numTimesAfterWhichRewardedVideoOptionCanBeShown_ = OFFERS_WITHOUT_VIDEO.draw();
    saveNextTimeOptionAvailableValues();
}

void ContinueGameOptionManager::saveNextTimeOptionAvailableValues() const
{
    ZPlayerPrefs::SetInt(NUM_GAMES_BEFORE_OPTION_CAN_BE_RESHOWN_SAVE_KEY, numGamesBeforeOptionCanBeReshown_);
    ZPlayerPrefs::SetFloat(NUM_SECONDS_BEFORE_OPTION_CAN_BE_RESHOWN_SAVE_KEY,
                           static_cast<float>(numSecondsBeforeOptionCanBeReshown_));
    ZPlayerPrefs::SetInt(NUM_TIMES_AFTER_WHICH_REWARDED_VIDEO_OPTION_CAN_BE_SHOWN_SAVE_KEY,
                         numTimesAfterWhichRewardedVideoOptionCanBeShown_);
}

void ContinueGameOptionManager::saveLastTimeOptionShownValues() const
{
    ZPlayerPrefs::SetInt(NUM_GAMES_PLAYED_WHEN_LAST_TIME_OPTION_WAS_SHOWN_SAVE_KEY,
                         numGamesPlayedWhenLastTimeOptionWasShown_);
    // Stored as a float, which holds every whole second only up to 16,777,216. The running value
    // stays a double.
    ZPlayerPrefs::SetFloat(NUM_SECONDS_PLAYED_WHEN_LAST_TIME_OPTION_WAS_SHOWN_SAVE_KEY,
                           static_cast<float>(numSecondsPlayedWhenLastTimeOptionWasShown_));
    ZPlayerPrefs::SetInt(CURRENT_COUNT_WITHOUT_REWARDED_VIDEO_OPTION_SAVE_KEY, currentCountWithoutRewardedVideoOption_);
}

// Must run before onCreate checks the games count, because that check replaces values that can't
// be right.
void ContinueGameOptionManager::retrieveLastTimeOptionShownValues()
{
    numGamesPlayedWhenLastTimeOptionWasShown_ =
        ZPlayerPrefs::GetInt(NUM_GAMES_PLAYED_WHEN_LAST_TIME_OPTION_WAS_SHOWN_SAVE_KEY);
    numSecondsPlayedWhenLastTimeOptionWasShown_ =
        ZPlayerPrefs::GetFloat(NUM_SECONDS_PLAYED_WHEN_LAST_TIME_OPTION_WAS_SHOWN_SAVE_KEY);
    currentCountWithoutRewardedVideoOption_ =
        ZPlayerPrefs::GetInt(CURRENT_COUNT_WITHOUT_REWARDED_VIDEO_OPTION_SAVE_KEY);
}

} // namespace bristlow
