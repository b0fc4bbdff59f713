// Decides whether a lost game may be continued, and with what. Paces the offer across games, and takes the payment.
#pragma once

#include "economy/api/continue_game_options.h"
#include "engine/scene/component.h"

namespace bristlow {

class CurrentGameStatistics;
class InGameCurrencyLocal;

class ContinueGameOptionManager : public Component {
public:
    static inline Handle<ContinueGameOptionManager> currentContinueGameOptionManager;

    CONTINUE_GAME_OPTIONS getContinueGameOptions(const CurrentGameStatistics& game,
                                                 const InGameCurrencyLocal& gameDiamonds) const;
    /// The caller counts the showing in the game's statistics.
    void markContinueGameOptionScreenShownToUser(const CurrentGameStatistics& game,
                                                 bool wasRewardedVideoOptionPresented);
    /// The wallet pays first, and the running game's diamonds make up the rest.
    static void useInGameCurrencyOptionToContinueGame(int currencyToDeduct, InGameCurrencyLocal& gameDiamonds);

    static bool canContinueGameOptionBeShown(CONTINUE_GAME_OPTIONS option);
    static bool isVideoAdOptionEnabled(CONTINUE_GAME_OPTIONS option);
    static bool isCurrencyOptionEnabled(CONTINUE_GAME_OPTIONS option);
    static bool isRewardedVideoAdAvailable();
    /// The price is BoosterEffects::getInGameCurrencyCostToContinueGame.
    static bool isInGameCurrencyUseOptionAvailable(const InGameCurrencyLocal& gameDiamonds);

protected:
    void onCreate() override;

private:
    bool isGoodTimeToShowContinueGameOption(const CurrentGameStatistics& game) const;
    bool isRewardedVideoAdOptionShowCriteriaFulfilled() const;
    int getNumGamesPlayedSinceLastTimeOptionWasShown() const;
    void setUpOptionAvailableValues(bool resetRewardedVideoReqdCount);
    void saveNextTimeOptionAvailableValues() const;
    void saveLastTimeOptionShownValues() const;
    void retrieveLastTimeOptionShownValues();

    // Lifetime counts at the last showing, the game of that showing included.
    int numGamesPlayedWhenLastTimeOptionWasShown_ = 0;
    double numSecondsPlayedWhenLastTimeOptionWasShown_ = 0;
    /// Showings in a row.
    int currentCountWithoutRewardedVideoOption_ = 0;

    int numGamesBeforeOptionCanBeReshown_ = 0;
    int numSecondsBeforeOptionCanBeReshown_ = 0;
    int numTimesAfterWhichRewardedVideoOptionCanBeShown_ = 0;
};

} // namespace bristlow
