/*
 * Handles a lost grid in burst mode: while the clock has time left, the mistake is explained, a
 * pause follows and the next grid is asked for. The pause depends on how often that kind of
 * mistake has been explained, a count kept in the preferences. A long pause also starts a
 * countdown, which ManagerUpdate runs down and shows. With no time left, the game ends instead.
 */
#include "session/flow/burst_mode_game_manager.h"

#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "foundation/localization/localization_manager.h"
#include "session/timer/game_timer_manager.h"

#include <fmt/core.h>

namespace bristlow {

// The names are part of the save file's keys.
BRISTLOW_ENUM_MEMBERS(ERROR_INFO_TYPE, NONE, ROW_SWIPED_IN_PLACE_OF_COLUMN, COLUMNS_SWIPED_IN_PLACE_OF_ROW,
                      MIN_1_BLOCK_CRITERIA_MISMATCH, ALL_BLOCKS_UNIQUE_CRITERIA_REQD, OPERATOR_SWAPPED);

namespace {

constexpr float SHORT_PAUSE = 0.2f;
/// Each further showing of a mistake is a second shorter.
constexpr int FIRST_EXPLANATION_SECONDS = 8;
constexpr float LEAST_COUNTDOWN_SECONDS = 3;

} // namespace

void BurstModeGameManager::ManagerUpdate()
{
    DefaultGameManager::ManagerUpdate();
    // Runs in each frame, with or without a countdown. Hiding sets the value back to 0, so it does
    // not drift further below zero.
    resumeSecondsLeft_ -= Time::delta();
    if (resumeSecondsLeft_ <= 0) {
        hideResumeGameInfo();
    } else if (scene().pauseInfoGameObject && scene().pauseInfoTextGUI) {
        scene().pauseInfoGameObject->setActive(true);
        // Rounded to the nearest second: 2.6 seconds left reads 3, and 0.4 reads 0.
        LocalizationManager::setupTextGUIWithLocalizedTextForCurrentLanguage(
            scene().pauseInfoTextGUI, "burstMode.resumeText", {std::to_string(std::lrint(resumeSecondsLeft_))});
    }
}

void BurstModeGameManager::onUserWrongAnswer(const Sequence& existingAnimationSequence)
{
    if (GameTimerDelegatorManager::manager().timeLeft() <= 0) {
        shakeAndEndGame();
        return;
    }
    // Names the base class because the override below only hides things and returns NONE, which
    // would make every pause the short one.
    const ERROR_INFO_TYPE mistake = DefaultGameManager::showErrorDescriptionIfNeeded();
    const float delay = getDelayTimeBasedOnErrorInfoTypeShown(mistake, SHORT_PAUSE);
    markCorrectRowOrColumn();
    // Waited out before the next grid is asked for, so that a level's end does not cut the explanation short.
    after(existingAnimationSequence,
          [this, delay] { after(makeSequence(*this).appendInterval(delay), [this] { createNextGrid(false, 0); }); });
}

void BurstModeGameManager::hideErrorDescriptionGUI()
{
    DefaultGameManager::hideErrorDescriptionGUI();
    hideResumeGameInfo();
}

ERROR_INFO_TYPE BurstModeGameManager::showErrorDescriptionIfNeeded()
{
    hideErrorDescriptionGUI();
    return ERROR_INFO_TYPE::NONE;
}

std::string BurstModeGameManager::getErrorInfoTypeShownCountKey(ERROR_INFO_TYPE errorInfoTypeShown)
{
    if (errorInfoTypeShown == ERROR_INFO_TYPE::COLUMNS_SWIPED_IN_PLACE_OF_ROW)
        errorInfoTypeShown = ERROR_INFO_TYPE::ROW_SWIPED_IN_PLACE_OF_COLUMN;
    // Changing either half of the key would orphan the counts that players have already saved.
    return fmt::format("{}:{}", nameOf(errorInfoTypeShown), BURST_MODE_ERROR_INFO_COUNT_SHOWN_KEY);
}

int BurstModeGameManager::getCurrentErrorInfoShownCount(ERROR_INFO_TYPE errorInfoTypeShown)
{
    return preferences().getInt(getErrorInfoTypeShownCountKey(errorInfoTypeShown));
}

void BurstModeGameManager::markErrorInfoCountShown(ERROR_INFO_TYPE errorInfoTypeShown)
{
    preferences().setInt(getErrorInfoTypeShownCountKey(errorInfoTypeShown),
                         getCurrentErrorInfoShownCount(errorInfoTypeShown) + 1);
}

float BurstModeGameManager::getDelayTimeBasedOnErrorInfoTypeShown(ERROR_INFO_TYPE errorInfoTypeShown, float defaultTime)
{
    if (errorInfoTypeShown == ERROR_INFO_TYPE::NONE)
        return defaultTime;
    // Read before the showing is counted, so the first one sees 0 and gets the full 8 seconds.
    const int timesShown = getCurrentErrorInfoShownCount(errorInfoTypeShown);
    markErrorInfoCountShown(errorInfoTypeShown);

    // Counts 0 to 7 give 8 seconds down to 1, and from the ninth showing on the default applies.
    // The countdown appears down to 3 seconds, which is the sixth showing (8 - 5).
    const float delay = timesShown < FIRST_EXPLANATION_SECONDS ? FIRST_EXPLANATION_SECONDS - timesShown : defaultTime;
    if (delay >= LEAST_COUNTDOWN_SECONDS)
        showResumeGameInfo(delay);
    return delay;
}

void BurstModeGameManager::hideResumeGameInfo()
{
    resumeSecondsLeft_ = 0;
    if (scene().pauseInfoGameObject)
        scene().pauseInfoGameObject->setActive(false);
}

} // namespace bristlow
