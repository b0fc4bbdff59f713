/*
 * Offers the timer's bonuses and pays them out. Asking for the factor text settles the amount on
 * offer, and a claim then has grant() pay that amount and passes it to the statistics; a miss is
 * only recorded. Aid, diamond and multiply bonuses hold the offer in a field between those two
 * calls, whereas the points bonus has a fixed amount. buildBonuses creates the components and
 * gives each one its collaborators and icon.
 */
#include "economy/bonuses/bonuses.h"

#include "economy/aids/aid_bar.h"
#include "economy/aids/aid_emblem.h"
#include "economy/wallet/in_game_currency_local.h"
#include "engine/core/random.h"
#include "foundation/text/text_util.h"
#include "kit/kit.h"
#include "session/api/running_game.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow {
namespace {

using enum BONUS_TYPE;

constexpr BonusTerms DIAMOND_BONUS{IN_GAME_CURRENCY_ADD_BONUS, 75};
constexpr BonusTerms POINTS_BONUS{SCORE_ADD_BONUS, 75, 0.8f};
constexpr BonusTerms MULTIPLY_BONUS{SCORE_MULTIPLY_BONUS, 25, 0.9f};

constexpr int AID_UNITS = 1;
constexpr int MIN_DIAMONDS = 1;
constexpr int MAX_DIAMONDS = 2;
constexpr int POINTS = 200;
constexpr int SCORE_FACTOR = 2;
constexpr int MULTIPLY_ABOVE_SCORE = 1000;
constexpr int MULTIPLY_UP_TO_SCORE = 3000;

std::string factorText(std::string_view sign, int amount)
{
    return TextUtil::getTextWithCorrectOriginalWithoutZeroDescenderFontTag(sign) +
           TextUtil::getNumericTextWithCorrectFontTag(amount);
}

Node& buildScoreIcon(Node& parent)
{
    Node& disc = kit::disc(parent, {}, palette::GOLD).node();
    kit::icon(disc, {0.15, 0.15, 0.85, 0.85}, "star", palette::INK);
    return disc;
}

} // namespace

void BaseBonus::bonusClaimed()
{
    // The grant is evaluated as an argument, so the payout comes before the record, and the amount
    // recorded is the one that grant() reports.
    currentGameStatistics->markBonusUsed(getBonusType(), grant());
}

void BaseBonus::bonusMissed() const
{
    currentGameStatistics->markBonusMissed(getBonusType());
}

std::string BasePowerUpBonus::getBonusFactorText()
{
    currentBonusNum_ = AID_UNITS;
    return factorText("+", currentBonusNum_);
}

int BasePowerUpBonus::grant()
{
    powerUp->bonusRecieved(currentBonusNum_);
    // Clears the offer as it returns it, so a second claim without a new text hands over 0 units.
    return std::exchange(currentBonusNum_, 0);
}

InGameCurrencyAddBonus::InGameCurrencyAddBonus() : BaseBonus(DIAMOND_BONUS) {}

std::string InGameCurrencyAddBonus::getBonusFactorText()
{
    // The draw is stored so that the claim pays the number shown. Each further call draws again
    // and replaces the earlier offer.
    currentCountOffered_ = Random::range(MIN_DIAMONDS, MAX_DIAMONDS + 1);
    return factorText("+", currentCountOffered_);
}

int InGameCurrencyAddBonus::grant()
{
    gameCurrencyManager->addInGameCurrencyCountBonusBased(currentCountOffered_);
    return std::exchange(currentCountOffered_, 0);
}

ScoreAddBonus::ScoreAddBonus() : BaseBonus(POINTS_BONUS) {}

std::string ScoreAddBonus::getBonusFactorText()
{
    return factorText(TextUtil::getSmallCapsText("+"), POINTS);
}

int ScoreAddBonus::grant()
{
    IRunningGame::current->addToScore(POINTS);
    return POINTS;
}

ScoreMultiplyBonus::ScoreMultiplyBonus() : BaseBonus(MULTIPLY_BONUS) {}

bool ScoreMultiplyBonus::isBonusAvailableToPresent() const
{
    const int score = IRunningGame::current->currentGameScore();
    // The lower bound is exclusive and the upper one inclusive: 1000 doesn't qualify, 1001 and
    // 3000 do.
    return score > MULTIPLY_ABOVE_SCORE && score <= MULTIPLY_UP_TO_SCORE;
}

std::string ScoreMultiplyBonus::getBonusFactorText()
{
    multiplicationFactor_ = SCORE_FACTOR;
    return factorText(TextUtil::getSmallCapsText("x"), multiplicationFactor_);
}

int ScoreMultiplyBonus::grant()
{
    // Works from the score at the time of the claim, not of the offer. A score of 1500 with factor
    // 2 gives 1500 extra, since the score itself is already counted once.
    const int extra = IRunningGame::current->currentGameScore() * (multiplicationFactor_ - 1);
    IRunningGame::current->addToScore(static_cast<float>(extra));
    // A factor of 1 makes the extra 0, so claiming again without a new text adds nothing.
    multiplicationFactor_ = 1;
    return extra;
}

std::vector<Handle<BaseBonus>> buildBonuses(Node& parent, const AidBar& aids, InGameCurrencyLocal& diamonds,
                                            CurrentGameStatistics& statistics)
{
    Node& root = parent.addChild("Bonuses");
    std::vector<Handle<BaseBonus>> bonuses;
    // Does the wiring that all bonuses share. The components sit on root, and the returned list
    // holds handles to them in the order of the calls below.
    const auto offer = [&](BaseBonus& bonus, Template icon) {
        bonus.currentGameStatistics = statistics;
        bonus.bonusUIAssetPrefab = std::move(icon);
        bonuses.emplace_back(bonus);
    };
    const auto offerAid = [&](BasePowerUpBonus& bonus, BasePowerUp& aid) {
        bonus.powerUp = aid;
        // The type is captured by value because the icon is built later, when the parameters of
        // this function are gone.
        offer(bonus, [type = aid.getPowerUpType()](Node& slot) -> Node& { return buildAidEmblem(slot, {}, type); });
    };

    offerAid(root.add<TimeFreezePowerUpBonus>(), aids.timeFreeze);
    offerAid(root.add<TimeAddPowerUpBonus>(), aids.timeAdd);
    offerAid(root.add<TwoHintsPowerUpBonus>(), aids.twoHints);
    offerAid(root.add<TwoChancesPowerUpBonus>(), aids.twoChances);
    auto& diamondBonus = root.add<InGameCurrencyAddBonus>();
    diamondBonus.gameCurrencyManager = diamonds;
    offer(diamondBonus, [](Node& slot) -> Node& { return kit::diamond(slot, {}).node(); });
    offer(root.add<ScoreAddBonus>(), buildScoreIcon);
    offer(root.add<ScoreMultiplyBonus>(), buildScoreIcon);
    return bonuses;
}

} // namespace bristlow
