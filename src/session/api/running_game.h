// The running game, as the screens that interrupt it, the bonuses and the entry animation see it.
#pragma once

#include "engine/tween/tween.h"
#include "session/api/game_state.h"

namespace bristlow {

class CurrentGameStatistics;
class Node;

class IRunningGame {
public:
    /// Posted when the player taps to start.
    static constexpr auto START_BUTTON_TAP_NOTIFICATION = "START_BUTTON_TAP_NOTIFICATION";

    /// Empty outside a game, and in the tutorial. A game sets it to `{*this, *this}`.
    static inline Handle<IRunningGame> current;

    virtual ~IRunningGame() = default;

    static bool isInState(GAME_STATE state) { return current && current->getCurrentGameState() == state; }
    virtual GAME_STATE getCurrentGameState() const = 0;
    virtual CurrentGameStatistics& getCurrentGameStatistics() const = 0;
    /// The program is closing: a game under way ends as the pause menu's end-game button ends it, and is recorded.
    virtual void endBeforeClosing() {}

    // --- The score and the moustache ---

    virtual int currentGameScore() const = 0;
    virtual void addToScore(float additionalScore) = 0;
    virtual bool isHighScoreAchievedInGame() const = 0;
    /// From 0 to 100.
    virtual float getMoustachePercentageProgress() = 0;
    virtual float getMoustacheLengthInCentiMetreAtGameStart() const = 0;

    // --- Mr. Bristlow, whom a screen may borrow, and the place to put him back ---

    virtual Node& bristlowCharacter() const = 0;
    virtual Node& bristlowParentContainer() const = 0;

    // --- The entry animation ---

    /// Nothing without a starting bonus.
    virtual Sequence runInitialScoreBoostAnimationIfNeeded() = 0;
    /// The game becomes ready to start, and shows the badges of its boosters.
    virtual void onStartButtonAnimationComplete() = 0;
    virtual void hideBoostHelpTextIndicators() = 0;

    // --- The continue screen's choices. The game takes the payment and removes the screen. ---

    virtual void onUserUsedRewardedVideoOption() = 0;
    virtual void onUserUsedCurrencyOptionToContinueGame() = 0;
    virtual void onUserDeclinedToContinueGame() = 0;

    // --- A screen is done. The game destroys it and goes on. ---

    virtual void onHighScoreScreenClose() = 0;
    virtual void onWorldChangeOverScreenClose() = 0;
    virtual void onFullLengthMoustacheMilestoneScreenClose() = 0;
    virtual void onMarathonCompleteCongratulatoryScreenClose() = 0;
    virtual void onCompletedAchievementsScreenClose() = 0;
};

} // namespace bristlow
