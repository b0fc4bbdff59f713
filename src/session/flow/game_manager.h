// The flow of a game, as the scene's buttons and the other aspects drive it.
#pragma once

#include "session/api/game_state.h"
#include "session/delegators/base_manager.h"

namespace bristlow {

class IGameManager : public IBaseManager {
public:
    // --- Answers. Ignored unless a grid is waiting for one. ---

    virtual void leftToRightSwipe(int rowNum, bool playTapSound) = 0;
    virtual void rightToLeftSwipe(int rowNum, bool playTapSound) = 0;
    virtual void topToBottomSwipe(int colNum, bool playTapSound) = 0;

    virtual GAME_STATE getCurrentGameState() const = 0;
    virtual void setCurrentGameState(GAME_STATE state) = 0;

    // --- A screen has closed ---

    /// A high-score or a change-over screen.
    virtual void onExtraNotificationScreenClose() = 0;
    virtual void onCompletedAchievementsScreenClose() = 0;
    virtual void onFullLengthMoustacheMilestoneScreenClose() = 0;
    virtual void onMarathonCompleteCongratulatoryScreenClose() = 0;

    // --- The continue offer. Only the first choice counts. ---

    virtual void onUserUsedRewardedVideoOption() = 0;
    virtual void onUserDeclinedToContinueGame() = 0;
    virtual void onUserUsedCurrencyOptionToContinueGame() = 0;

    // --- Buttons ---

    virtual void onPauseButtonClick() = 0;
    virtual void onResumeButtonClick() = 0;
    virtual void onQuitButtonClick() = 0;
    virtual void OnContinueGameUsingLifeButtonClick() = 0;
    /// Of the life menu.
    virtual void onEndGameButtonClick() = 0;
    virtual void onStartButtonClick() = 0;
    /// Ends the game as the pause menu's end-game button would, from whatever it is doing.
    virtual void endBeforeClosing() = 0;
};

} // namespace bristlow
