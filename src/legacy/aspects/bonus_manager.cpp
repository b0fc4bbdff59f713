/*
 * Offers a bonus on some grids, marks on the timer how long it can be won, and settles it as
 * claimed or missed. `attemptToAttachBonus` checks the spacing, draws a bonus and attaches it,
 * which sets the time limit, places the marker and restarts the spacing. From then on `onUpdate`
 * watches for the limit or a power-up, while `gridCleared` settles the bonus when the grid ends.
 * The attached bonus is the shared state: while it is set no other is offered, and without it both
 * of those do nothing.
 */
#include "legacy/aspects/bonus_manager.h"

#include "economy/aids/base_power_up.h"
#include "economy/bonuses/bonuses.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/settings/settings.h"
#include "foundation/util/util.h"
#include "session/help/help_text_gui.h"
#include "session/timer/game_timer.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow::legacy {
namespace {

// A grid of 3 by 3 just qualifies; one of 2 by 4 does not.
constexpr int MIN_BLOCKS = 9;
constexpr int DRAWS = 11;
constexpr float CLAIMED_VOLUME = 0.8f;
constexpr float DROPPED_VOLUME = 0.3f;
constexpr float HELP_MOVEMENT = 5;
constexpr float HELP_MOVEMENT_SECONDS = 1;

int getNumGridsGapBeforeNextBonus()
{
    return Random::range(BonusManager::getMinNumGridsGapBeforeNextBonus(),
                         BonusManager::getMaxNumGridsGapBeforeNextBonus() + 1);
}

double getMinTimeInBetweenBonusesBeforeNextBonus()
{
    // The default difficulty spaces bonuses further apart than the others, both in seconds here
    // and in points below.
    return Settings::currentDifficultyLevel() == DifficultyLevel::DEFAULT ? 100 : 60;
}

std::int64_t getMinScoreValueBetweenBonusesBeforeNextBonus()
{
    return Settings::currentDifficultyLevel() == DifficultyLevel::DEFAULT ? 2000 : 1500;
}

} // namespace

void BonusManager::onStart()
{
    // Kept before the marker is ever moved. Each placement is measured from these anchors, so
    // shifts do not add up from one bonus to the next.
    defaultBonusContainerAnchors_ = bonusUIContainer->anchors();
    bonusUIContainer->setActive(false);
    numGridsToBeClearedBeforeNextBonus_ = getNumGridsGapBeforeNextBonus();
    bonusHelptextOKButton->clicked.connect(*this, [this] { onBonusHelpTextOKButtonClick(); });
}

void BonusManager::onUpdate()
{
    // Using a power-up loses the bonus even with time to spare. `missBonus` empties the handle, so
    // a bonus is not missed again on the next frame.
    if (currentBonusAvailableToGain_ &&
        (timer->timeLeft() < minTimeInWhichToClearGridToGainBonus_ || BasePowerUp::isPowerUpInProgress))
        missBonus();
}

// --- Offering ---

void BonusManager::attemptToAttachBonus(Vec2 gridSize)
{
    if (!canBonusBePresented(gridSize))
        return;
    if (const Handle<BaseBonus> bonus = chooseNextBonus())
        attachBonus(*bonus);
}

bool BonusManager::canBonusBePresented(Vec2 gridSize) const
{
    const CurrentGameStatistics& game = *currentGameStatistics;
    // The stored values start at 0, so the first bonus is measured from zero grids, seconds and
    // points.
    const int gridsSince = game.numGridsCleared() - currentNumGridsClearedStatsValueWhenPresentingBonus_;
    // All conditions must hold together. The gap in grids must be exceeded, not just reached:
    // after an offer at 30 cleared grids with a gap of 12, 42 is too few and 43 is enough. Time
    // and score need only reach their minimum.
    return !currentBonusAvailableToGain_ && static_cast<int>(gridSize.x) * static_cast<int>(gridSize.y) >= MIN_BLOCKS &&
           gridsSince > numGridsToBeClearedBeforeNextBonus_ &&
           game.totalTimePlayed() - timeInGameWhenPresentingBonus_ >= getMinTimeInBetweenBonusesBeforeNextBonus() &&
           game.totalScore() - scoreValueWhenPresentingBonus_ >= getMinScoreValueBetweenBonusesBeforeNextBonus();
}

Handle<BaseBonus> BonusManager::chooseNextBonus() const
{
    for (int draw = 0; draw < DRAWS; ++draw) {
        const Handle<BaseBonus>& bonus = Random::pick(currentAvailableBonusList);
        // A rejected bonus uses up one draw and stays in the list, so it may come up again. When
        // all 11 draws are rejected, the grid goes without a bonus.
        if (Util::getProbabilityBoolValue(bonus->getProbabilityPercentage()) && bonus->isBonusAvailableToPresent())
            return bonus;
    }
    return nullptr;
}

void BonusManager::attachBonus(BaseBonus& bonus)
{
    // Checked here as well, because a caller can attach a bonus that did not come from
    // `chooseNextBonus`.
    if (!bonus.isBonusAvailableToPresent())
        return;
    currentBonusAvailableToGain_ = bonus;
    const float maxTime = timer->getMaxTime();
    // The two bounds are fractions of the full time. With 60 seconds and bounds of 0.25 and 0.5,
    // the grid must be solved with somewhere between 15 and 30 seconds left.
    minTimeInWhichToClearGridToGainBonus_ =
        Random::rangeFloat(maxTime * bonus.getMinPercentageOfTotalTimeForMinTimeCalculations(),
                           maxTime * bonus.getMaxPercentageOfTotalTimeForMinTimeCalculations());
    // Must come before `attachBonusUI`: it destroys the children of the asset parent and hides the
    // container, which would undo the new marker.
    clearBonusUI();
    attachBonusUI(bonus);
    positionContainer(minTimeInWhichToClearGridToGainBonus_);

    // The spacing restarts when a bonus is offered, not when it is won or lost, so the time spent
    // on it counts towards the next.
    numGridsToBeClearedBeforeNextBonus_ = getNumGridsGapBeforeNextBonus();
    currentNumGridsClearedStatsValueWhenPresentingBonus_ = currentGameStatistics->numGridsCleared();
    scoreValueWhenPresentingBonus_ = currentGameStatistics->totalScore();
    timeInGameWhenPresentingBonus_ = currentGameStatistics->totalTimePlayed();
}

// --- Winning and losing ---

void BonusManager::gridCleared(bool isSolvedSuccessfully)
{
    if (!currentBonusAvailableToGain_)
        return;
    // Solving with exactly the minimum time left still wins.
    if (!isSolvedSuccessfully || timer->timeLeft() < minTimeInWhichToClearGridToGainBonus_) {
        missBonus();
        return;
    }
    AudioManager::playBonusClaimedPositiveSound(audioSource, CLAIMED_VOLUME);
    currentBonusAvailableToGain_->bonusClaimed();
    clearBonusUI();
}

void BonusManager::missBonus()
{
    // The bonus is told first, while the handle still leads to it.
    currentBonusAvailableToGain_->bonusMissed();
    removeCurrentBonus();
}

void BonusManager::removeCurrentBonus()
{
    // The marker is cleared while the bonus is still attached, since `clearBonusUI` plays the drop
    // sound only then.
    clearBonusUI();
    currentBonusAvailableToGain_ = nullptr;
}

// --- The marker ---

void BonusManager::attachBonusUI(BaseBonus& bonus) const
{
    bonus.getBonusUIAsset(*bonusUIAssetParent);
    bonusFactorTextGUI->setText(bonus.getBonusFactorText());
    bonusUIContainer->setActive(true);
}

void BonusManager::positionContainer(float minTime) const
{
    const Anchors& home = defaultBonusContainerAnchors_;
    // The marker's right edge goes where the bar will stand at the limit. For 15 of 60 seconds
    // that is 0.25; a handle area of 400 by 40 takes off 40 / 2 / 400 = 0.05, which leaves 0.2.
    // Shifting by the difference from home keeps the marker's width.
    const float right = minTime / timer->getMaxTime() - additionalPercentageTime();
    bonusUIContainer->setAnchors(home.shifted({right - home.max.x, 0}));
}

/// The handle area lies half a handle to the right of the bar.
float BonusManager::additionalPercentageTime() const
{
    const Vec2 size = timerHandleArea->size();
    // Takes the handle to be as wide as the area is high, and gives half of that as a fraction of
    // the area's width.
    return size.y / 2 / size.x;
}

void BonusManager::clearBonusUI() const
{
    if (currentBonusAvailableToGain_)
        AudioManager::playBonusUnclaimedTrashBinDropSound(audioSource, DROPPED_VOLUME);
    bonusUIAssetParent->destroyChildren();
    bonusFactorTextGUI->setText({});
    bonusUIContainer->setActive(false);
}

// --- The help text ---

int BonusManager::bonusHelpTextShowCount()
{
    return preferences().getInt(BONUS_HELP_TEXT_SHOW_COUNT_SAVE_KEY);
}

void BonusManager::setBonusHelpTextShowCount(int count)
{
    preferences().setInt(BONUS_HELP_TEXT_SHOW_COUNT_SAVE_KEY, count);
}

bool BonusManager::attemptToShowBonusHelpText() const
{
    // The count is kept in the preferences, so the limit holds across games and not just for this
    // one. It goes up only when the text is really shown.
    if (!currentBonusAvailableToGain_ || bonusHelpTextShowCount() >= maxBonusHelpTextShowCount)
        return false;
    bonusHelpTextGUI->runHelpTextMovementDownUpDownSequence(HELP_MOVEMENT, HELP_MOVEMENT_SECONDS);
    setBonusHelpTextShowCount(bonusHelpTextShowCount() + 1);
    return true;
}

void BonusManager::onBonusHelpTextOKButtonClick() const
{
    AudioManager::playButtonTap();
    // Hidden before the notification goes out, so that listeners resume the grid after the text
    // has been told to leave.
    bonusHelpTextGUI->hideHelpText();
    SynchronousNotificationCenter::dispatchNotification(BONUS_HELP_TEXT_DISMISSED_NOTIFICATION);
}

} // namespace bristlow::legacy
