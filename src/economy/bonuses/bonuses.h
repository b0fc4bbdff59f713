// Rewards for clearing a grid with enough time left: an aid, diamonds or points. Whoever attaches one to a grid
// shows its icon and its text, and then either claims it or misses it.
#pragma once

#include "economy/api/bonus_type.h"
#include "engine/scene/templates.h"

namespace bristlow {

struct AidBar;
class BasePowerUp;
class CurrentGameStatistics;
class InGameCurrencyLocal;

struct BonusTerms {
    BONUS_TYPE type{};
    /// The chance that the bonus is taken when it comes up.
    int probabilityPercentage = 0;
    // The window for the time that must be left, as fractions of the grid's time.
    float minTimeFraction = 0.75f;
    float maxTimeFraction = 0.9f;
};

class BaseBonus : public Component {
public:
    Handle<CurrentGameStatistics> currentGameStatistics;
    Template bonusUIAssetPrefab;

    BONUS_TYPE getBonusType() const { return terms_.type; }
    // Kept by design: nothing in the game calls it.
    int getProbabilityPercentage() const { return terms_.probabilityPercentage; }
    // Kept by design: nothing in the game calls it.
    float getMinPercentageOfTotalTimeForMinTimeCalculations() const { return terms_.minTimeFraction; }
    // Kept by design: nothing in the game calls it.
    float getMaxPercentageOfTotalTimeForMinTimeCalculations() const { return terms_.maxTimeFraction; }
    // Kept by design: nothing in the game calls it.
    virtual bool isBonusAvailableToPresent() const { return true; }

    /// A new icon that fills the parent.
    Node& getBonusUIAsset(Node& parent) const { return instantiate(bonusUIAssetPrefab, parent); }
    /// Draws the amount on offer, so it comes before the claim.
    virtual std::string getBonusFactorText() = 0;
    // Kept by design: nothing in the game calls it.
    void bonusClaimed();
    void bonusMissed() const;

protected:
    explicit BaseBonus(const BonusTerms& terms) : terms_(terms) {}

    /// Hands over what is on offer, and says how much that was.
    virtual int grant() = 0;

private:
    BonusTerms terms_;
};

/// One more unit of an aid.
class BasePowerUpBonus : public BaseBonus {
public:
    Handle<BasePowerUp> powerUp;

    std::string getBonusFactorText() override;

protected:
    explicit BasePowerUpBonus(const BonusTerms& terms) : BaseBonus(terms) {}

private:
    int grant() override;

    int currentBonusNum_ = 0;
};

template <BONUS_TYPE TYPE, int PROBABILITY_PERCENTAGE>
class PowerUpBonus final : public BasePowerUpBonus {
public:
    PowerUpBonus() : BasePowerUpBonus({TYPE, PROBABILITY_PERCENTAGE}) {}
};

using TimeFreezePowerUpBonus = PowerUpBonus<BONUS_TYPE::TIME_FREEZE_POWERUP_ADD_BONUS, 35>;
using TimeAddPowerUpBonus = PowerUpBonus<BONUS_TYPE::TIME_ADD_POWERUP_ADD_BONUS, 70>;
using TwoHintsPowerUpBonus = PowerUpBonus<BONUS_TYPE::TWO_HINTS_POWERUP_ADD_BONUS, 60>;
using TwoChancesPowerUpBonus = PowerUpBonus<BONUS_TYPE::TWO_CHANCES_POWERUP_ADD_BONUS, 50>;

class InGameCurrencyAddBonus final : public BaseBonus {
public:
    Handle<InGameCurrencyLocal> gameCurrencyManager;

    InGameCurrencyAddBonus();
    std::string getBonusFactorText() override;

private:
    int grant() override;

    int currentCountOffered_ = 0;
};

class ScoreAddBonus final : public BaseBonus {
public:
    ScoreAddBonus();
    std::string getBonusFactorText() override;

private:
    int grant() override;
};

/// Doubles a middling score.
class ScoreMultiplyBonus final : public BaseBonus {
public:
    ScoreMultiplyBonus();
    // Kept by design: nothing in the game calls it.
    bool isBonusAvailableToPresent() const override;
    std::string getBonusFactorText() override;

private:
    int grant() override;

    int multiplicationFactor_ = 1;
};

/// All seven, on one new child of `parent`. They draw nothing.
std::vector<Handle<BaseBonus>> buildBonuses(Node& parent, const AidBar& aids, InGameCurrencyLocal& diamonds,
                                            CurrentGameStatistics& statistics);

} // namespace bristlow
