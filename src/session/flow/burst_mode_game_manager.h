// A race against one clock. A wrong answer costs seconds rather than the game, and is explained at leisure the first
// few times.
#pragma once

#include "session/flow/default_game_manager.h"

namespace bristlow {

class BurstModeGameManager final : public DefaultGameManager {
public:
    static constexpr auto BURST_MODE_ERROR_INFO_COUNT_SHOWN_KEY = "BURST_MODE_ERROR_INFO_COUNT_SHOWN_KEY";

    void ManagerUpdate() override;
    /// A row for a column and a column for a row share one.
    static std::string getErrorInfoTypeShownCountKey(ERROR_INFO_TYPE errorInfoTypeShown);

private:
    bool shouldReadingTimeBeCalculated() const override { return false; }
    void onUserWrongAnswer(const Sequence& existingAnimationSequence) override;
    void hideErrorDescriptionGUI() override;
    /// The game-over panel explains nothing: it was the clock.
    ERROR_INFO_TYPE showErrorDescriptionIfNeeded() override;

    static int getCurrentErrorInfoShownCount(ERROR_INFO_TYPE errorInfoTypeShown);
    static void markErrorInfoCountShown(ERROR_INFO_TYPE errorInfoTypeShown);
    /// Counts the showing, and starts the countdown for a long one.
    float getDelayTimeBasedOnErrorInfoTypeShown(ERROR_INFO_TYPE errorInfoTypeShown, float defaultTime);
    void showResumeGameInfo(float timeToShow) { resumeSecondsLeft_ = timeToShow; }
    void hideResumeGameInfo();

    float resumeSecondsLeft_ = 0;
};

} // namespace bristlow
