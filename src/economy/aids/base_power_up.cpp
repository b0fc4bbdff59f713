/*
 * Runs an aid from its starting units to the final tally. At the start the units are counted from
 * the booster's free ones and the player's own; usePowerUp() spends one, hands over to the
 * subclass's doPowerUpStuff() and shows the ring. The static members are shared by all aids, so
 * one in use blocks the others until resetPowerUpProgressState() clears them. The counters kept
 * along the way decide the colour of the count and what the player's own stock gains or loses.
 */
#include "economy/aids/base_power_up.h"

#include "economy/indicators/booster_animations.h"
#include "economy/upgrades/booster_effects.h"
#include "engine/text/label.h"
#include "engine/tween/node_tweens.h"
#include "engine/widgets/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_util.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"

namespace bristlow {
namespace {

constexpr Color COUNT_TEXT_COLOR_WITHOUT_SYSTEM_GIVEN_AIDS{0.4, 0.4, 0.4};
constexpr Color COUNT_TEXT_COLOR_WITH_SYSTEM_GIVEN_AIDS = Color::bytes(179, 54, 51);
constexpr float DISABLED_OPACITY = 0.3f;
constexpr float USE_VOLUME = 0.8f;
constexpr float SECONDS_PER_TURN = 3;
constexpr int HOPS = 4;
constexpr Vec2 HOP{0, 0.25};
constexpr float HALF_HOP_SECONDS = 0.1f;

} // namespace

void BasePowerUp::onCreate()
{
    // A game that was left in mid-grid must not hold up the next one.
    allowPowerUpUsage = false;
    isPowerUpInProgress = false;
    currentPowerUpInProgress = nullptr;
    if (powerupButton)
        powerupButton->clicked.connect(*this, [this] { usePowerUp(); });
}

void BasePowerUp::onStart()
{
    // The units are counted only here, so statistics that are set after the start come too late to
    // give the aid any.
    if (currentGameStatistics)
        setUpStartAvailableCount();
}

int BasePowerUp::getMaxUseCountInOneGame() const
{
    using namespace BoosterEffects;
    return getEffectiveMaxUseCountInOneGame(inUse(boostersOf(type_).increaseLimit));
}

int BasePowerUp::getMinStartCountInOneGame() const
{
    using namespace BoosterEffects;
    return getEffectiveSystemGivenPowerupsCountInOneGame(inUse(boostersOf(type_).freeUnits));
}

void BasePowerUp::setUpStartAvailableCount()
{
    const int owned = StatisticsManager::currentStatisticsManager->getNumPowerUpsAvailableToUse(type_);
    // Has to be known before setAvailableCount(), which picks the display colour by it.
    systemGivenPowerupsCount_ = getMinStartCountInOneGame();
    setAvailableCount(std::min(systemGivenPowerupsCount_ + owned, DEFAULT_START_MAX_COUNT));
    // Free units fill the start limit first. With 5 owned and none free, 1 is available and it is
    // the player's; with 5 owned and 1 free, 1 is available and none of the player's are at stake.
    userEarnedPowerupsBeingUsedInGameCount_ = std::max(availableCount_ - systemGivenPowerupsCount_, 0);
    currentGameStatistics->markPowerUpAvailableCountAtStartOfGame(type_, availableCount_);
    toggleEnableDisablePowerup();
}

// The button stays on show after the last unit is spent, because only resetPowerUpProgressState()
// and bonusRecieved() refresh it.
void BasePowerUp::usePowerUp()
{
    if (!canPowerUpBeUsed())
        return;
    AudioManager::playPowerUpAidUsedSound(audioSource, USE_VOLUME);
    // Marked before doPowerUpStuff(), so that the aid already counts as in use while its effect
    // begins.
    markPowerUpInProgress();
    // Counted before the units go down, since that step redraws the count in a colour that depends
    // on usageCounter_.
    ++usageCounter_;
    decrementPowerUpAvailableCount(1);
    doPowerUpStuff();
    showInUseIndicator();
    if (currentGameStatistics)
        currentGameStatistics->markPowerUpUsed(type_);
}

void BasePowerUp::markPowerUpInProgress()
{
    isPowerUpInProgress = true;
    currentPowerUpInProgress = this;
}

void BasePowerUp::resetPowerUpProgressState()
{
    // These belong to all aids, so a reset of any one of them ends the use of whichever was
    // active.
    isPowerUpInProgress = false;
    currentPowerUpInProgress = nullptr;
    toggleEnableDisablePowerup();
    hideInUseIndicator();
}

void BasePowerUp::bonusRecieved(int count)
{
    // Kept apart from the available units for the final tally. The start limit does not apply
    // here: 1 unit and a bonus of 2 make 3.
    bonusRecievedPowerupsCount_ += count;
    incrementPowerUpAvailableCount(count);
    toggleEnableDisablePowerup();
    runBonusClaimedAnimation();
}

void BasePowerUp::showInUseIndicator()
{
    if (!inUseIndicator)
        return;
    inUseIndicator->setActive(true);
    BoosterAnimations::runBoostRotationAnimation(*inUseIndicator, SECONDS_PER_TURN);
}

void BasePowerUp::hideInUseIndicator()
{
    if (!inUseIndicator)
        return;
    // Otherwise the rotation would go on while the ring is hidden.
    killTweensOf(*inUseIndicator);
    inUseIndicator->setActive(false);
}

int BasePowerUp::getUserEarnedOrBurnedPowerUpsUsedInCurrentGame() const
{
    // With 1 free unit, 2 uses and a bonus of 1, one use goes beyond the free unit and the result
    // is 1 - 1 = 0. With nothing free, 1 use and no bonus, it is -1. The lower bound keeps the
    // loss within the player's own units that entered this game.
    const int usedBeyondTheFreeOnes = std::max(usageCounter_ - systemGivenPowerupsCount_, 0);
    return std::max(bonusRecievedPowerupsCount_ - usedBeyondTheFreeOnes, -userEarnedPowerupsBeingUsedInGameCount_);
}

void BasePowerUp::setUserEarnedOrBurnedPowerUpCountInStatistics() const
{
    if (currentGameStatistics)
        currentGameStatistics->setUserEarnedOrBurnedPowerUpCountInStatistics(
            type_, getUserEarnedOrBurnedPowerUpsUsedInCurrentGame());
}

void BasePowerUp::setAvailableCount(int count)
{
    availableCount_ = std::max(count, 0);
    setCorrectAvailableCountOnDisplay();
}

void BasePowerUp::setCorrectAvailableCountOnDisplay() const
{
    // The colour tells whether the next unit is a free one: with 1 free unit, 0 < 1 gives the
    // system colour before the first use, and 1 < 1 fails after it.
    const Color color = usageCounter_ < systemGivenPowerupsCount_ ? COUNT_TEXT_COLOR_WITH_SYSTEM_GIVEN_AIDS
                                                                  : COUNT_TEXT_COLOR_WITHOUT_SYSTEM_GIVEN_AIDS;
    if (countDisplayGUI) {
        countDisplayGUI->setText(TextUtil::getNumericTextWithCorrectFontTag(availableCount_));
        countDisplayGUI->setColor(color);
    }
    if (countDisplayBorder)
        countDisplayBorder->setColor(color);
}

void BasePowerUp::toggleEnableDisablePowerup()
{
    const bool hasUnits = availableCount_ > 0;
    if (powerupButton)
        powerupButton->node().setActive(hasUnits);
    const float opacity = hasUnits ? 1 : DISABLED_OPACITY;
    const Node* face = powerupButton ? powerupButton->face.get() : nullptr;
    // An aid without a button or a face fades as a whole.
    if (!face) {
        node().setOpacity(opacity);
        return;
    }
    // The count and its badge fade with the rest: the whole aid reads as used up.
    for (Node* part : face->children())
        part->setOpacity(opacity);
}

void BasePowerUp::runBonusClaimedAnimation()
{
    // Begun in mid-air, the hops would come to rest there.
    bounce_.complete();
    // A copy, taken after the earlier bounce has been completed, so every hop returns to the same
    // resting place.
    const Anchors rest = node().anchors();
    bounce_ = makeSequence(*this);
    // Each hop takes 0.1 s up and 0.1 s down, 0.8 s for all four.
    for (int hop = 0; hop < HOPS; ++hop)
        bounce_.append(tweenAnchors(node(), rest.shifted(HOP), HALF_HOP_SECONDS))
            .append(tweenAnchors(node(), rest, HALF_HOP_SECONDS).ease(Ease::OutBounce));
}

} // namespace bristlow
