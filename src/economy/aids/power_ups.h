// The four aids, and what each does to the grid in play. Labels and marker parents may be left empty.
#pragma once

#include "economy/aids/base_power_up.h"
#include "rules/core/swipe.h"

namespace bristlow {

class GameTimer;
class GridInfo;
class GridRightOrWrongAnimation;

/// Stops the clock for the rest of the grid.
class TimeFreezePowerUp final : public BasePowerUp {
public:
    Handle<GameTimer> timer;

    TimeFreezePowerUp() : BasePowerUp(POWERUP_TYPE::TIME_FREEZE) {}

private:
    void doPowerUpStuff() override;
};

/// Puts more seconds on the clock.
class TimeAddPowerUp final : public BasePowerUp {
public:
    Handle<GameTimer> timer;
    Handle<Label> timeAddedTextGUI;

    TimeAddPowerUp() : BasePowerUp(POWERUP_TYPE::TIME_ADD) {}

private:
    void onCreate() override;
    void doPowerUpStuff() override;
};

/// Marks the right line among decoys.
class TwoHintsPowerUp final : public BasePowerUp {
public:
    Handle<GridRightOrWrongAnimation> rowColumnMarker;
    Handle<GridInfo> currentGridInfo;
    /// Holds the hint's markers, and nothing else.
    Handle<Node> markerParent;
    Handle<GameTimer> timer;
    Handle<Label> numHintsTextGUI;

    TwoHintsPowerUp() : BasePowerUp(POWERUP_TYPE::TWO_HINT) {}

    /// The answer, then decoys on other lines: `numHints` in all, or as many as the grid has lines.
    static std::vector<Swipe> chooseLinesToMark(const Swipe& answer, int numRows, int numColumns, int numHints);
    void resetPowerUpProgressState() override;

private:
    void onCreate() override;
    void doPowerUpStuff() override;
};

/// Allows several swipes at one grid.
class TwoChancesPowerUp final : public BasePowerUp {
public:
    Handle<GameTimer> timer;
    Handle<Label> numSwipesTextGUI;

    TwoChancesPowerUp() : BasePowerUp(POWERUP_TYPE::TWO_SWIPE) {}

    /// For every swipe made while the aid is in use, before it is judged.
    void opportunityUsedUp();
    bool isAnyOpportunityLeft() const { return currentAvailableOpportunities_.value_or(0) > 0; }
    void resetPowerUpProgressState() override;

private:
    void onCreate() override;
    void doPowerUpStuff() override;
    void setCurrentAvailableOpportunities(std::optional<int> swipes);
    void setNumChancesText() const;

    /// Nothing while the aid is not in use.
    std::optional<int> currentAvailableOpportunities_;
};

} // namespace bristlow
