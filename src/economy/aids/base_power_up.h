// An aid on the game screen: its button, its units for this game, and the rule of one aid to a grid.
#pragma once

#include "economy/api/powerup_type.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class AudioSource;
class Button;
class CurrentGameStatistics;
class Graphic;
class Label;

class BasePowerUp : public Component {
public:
    /// The most units that a game starts with, however many the player has.
    static constexpr int DEFAULT_START_MAX_COUNT = 1;

    /// True while a grid waits for the player's swipe.
    static inline bool allowPowerUpUsage = false;
    static inline bool isPowerUpInProgress = false;
    static inline Handle<BasePowerUp> currentPowerUpInProgress;

    // Any of these may be left empty. Without the statistics the aid has no units.
    Handle<Label> countDisplayGUI;
    Handle<Graphic> countDisplayBorder;
    Handle<Button> powerupButton;
    Handle<Node> inUseIndicator;
    Handle<CurrentGameStatistics> currentGameStatistics;
    Handle<AudioSource> audioSource;

    POWERUP_TYPE getPowerUpType() const { return type_; }
    // Kept by design: nothing in the game calls it.
    int usageCounter() const { return usageCounter_; }
    // Kept by design: nothing in the game calls it.
    int availableCount() const { return availableCount_; }
    /// Only ever displayed: no game has that many units.
    // Kept by design: nothing in the game calls it.
    int getMaxUseCountInOneGame() const;
    /// The free units that a booster gives to every game.
    int getMinStartCountInOneGame() const;

    bool canPowerUpBeUsed() const { return allowPowerUpUsage && availableCount_ > 0 && !isPowerUpInProgress; }
    bool isPowerUpCurrentlyInUse() const { return isPowerUpInProgress && currentPowerUpInProgress == this; }
    /// Spends a unit on the current grid, if it can.
    void usePowerUp();
    /// For every aid, whenever a grid ends or is laid out.
    virtual void resetPowerUpProgressState();
    void bonusRecieved(int count);

    void showInUseIndicator();
    void hideInUseIndicator();

    /// What this game has done to the units that the player owns. Free units are spent first.
    int getUserEarnedOrBurnedPowerUpsUsedInCurrentGame() const;
    void setUserEarnedOrBurnedPowerUpCountInStatistics() const;

protected:
    explicit BasePowerUp(POWERUP_TYPE type) : type_(type) {}

    virtual void doPowerUpStuff() = 0;
    void onCreate() override;
    void onStart() override;

private:
    void setUpStartAvailableCount();
    void markPowerUpInProgress();
    void incrementPowerUpAvailableCount(int count) { setAvailableCount(availableCount_ + count); }
    void decrementPowerUpAvailableCount(int count) { setAvailableCount(availableCount_ - count); }
    void setAvailableCount(int count);
    void setCorrectAvailableCountOnDisplay() const;
    void toggleEnableDisablePowerup();
    void runBonusClaimedAnimation();

    POWERUP_TYPE type_;
    int usageCounter_ = 0;
    int availableCount_ = 0;
    int userEarnedPowerupsBeingUsedInGameCount_ = 0;
    int systemGivenPowerupsCount_ = 0;
    int bonusRecievedPowerupsCount_ = 0;
    Sequence bounce_;
};

} // namespace bristlow
