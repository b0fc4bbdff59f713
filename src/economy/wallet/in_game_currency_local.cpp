/*
 * Tracks one game's diamonds as three separate sums and derives the balance from them. Earnings
 * from cleared grids update the label when the indicator's animation ends, whereas bonuses and
 * deductions update it at once. The wallet is touched only by gameOver.
 */
#include "economy/wallet/in_game_currency_local.h"

#include "economy/wallet/in_game_currency_global.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/text/text_util.h"
#include "kit/kit.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow {
namespace {

constexpr float DROP_SECONDS = 0.2f;
constexpr float DROPPED_BOTTOM = 0.15f;
constexpr float DROPPED_TOP = 0.5f;
constexpr float HOVER_SECONDS = 0.3f;
constexpr float FLIGHT_SECONDS = 0.3f;
constexpr Anchors LANDING_PLACE{0.8, 0.65, 1, 1};

} // namespace

void InGameCurrencyLocal::onStart()
{
    setCountText();
}

int InGameCurrencyLocal::currentInGameCurrencyCount() const
{
    // Only the result is clamped, not the sums, so later earnings first make up an excess
    // deduction: 5 + 2 - 10 gives 0, and raising the 5 to 9 gives 1.
    return std::max(scoreBased_ + bonusBased_ - deductions_, 0);
}

void InGameCurrencyLocal::setInGameCurrencyCountScoreBased(int count)
{
    // The count is a running total, so a repeated value means nothing new was earned and must not
    // replay the animation and sound.
    if (count == scoreBased_)
        return;
    scoreBased_ = count;
    updateStatistics();
    runCurrencyAddedAnimationSequence();
    AudioManager::playDiamondDingSound();
}

void InGameCurrencyLocal::addInGameCurrencyCountBonusBased(int count)
{
    if (count == 0)
        return;
    bonusBased_ += count;
    setCountText();
    updateStatistics();
    AudioManager::playDiamondDingSound();
}

void InGameCurrencyLocal::deductFromInGameCurrencyCount(int count)
{
    if (count == 0)
        return;
    deductions_ += count;
    setCountText();
}

void InGameCurrencyLocal::gameOver() const
{
    // The sums are not cleared here, so a second call would pay the same diamonds again.
    InGameCurrencyGlobal::addToCurrency(currentInGameCurrencyCount(), CURRENCY_EARN_AND_USE_SOURCES::EARN_IN_GAME);
}

void InGameCurrencyLocal::killCurrentSequence()
{
    // Empties the member before completing the old sequence, so a callback that runs meanwhile
    // does not find it still stored here.
    std::exchange(currentSequence_, {}).complete();
}

void InGameCurrencyLocal::setCountText()
{
    if (countTextGUI)
        countTextGUI->setText(
            TextUtil::getNumericTextWithCorrectFontTag(kit::withThousands(currentInGameCurrencyCount())));
}

void InGameCurrencyLocal::updateStatistics()
{
    if (currentGameStatistics)
        currentGameStatistics->setInGameCurrencyCollected(currentInGameCurrencyCount());
}

void InGameCurrencyLocal::runCurrencyAddedAnimationSequence()
{
    // Ends the previous run first; otherwise two sequences would move the same node, and the older
    // one would hide it during the new run.
    killCurrentSequence();
    if (!currencyClaimedIndicatorContainer) {
        setCountText();
        return;
    }
    Node& indicator = *currencyClaimedIndicatorContainer;
    // Remembered on the first run only, because afterwards the node's anchors are those of the
    // landing place.
    if (!indicatorRestingPlace_)
        indicatorRestingPlace_ = indicator.anchors();
    const Anchors rest = *indicatorRestingPlace_;
    // Undoes the end of the last run, which left the indicator shrunk to 0, moved and inactive.
    indicator.setScale(1).setAnchors(rest).setActive(true);

    const Anchors dropped{rest.min.x, DROPPED_BOTTOM, rest.max.x, DROPPED_TOP};
    // The drop takes 0.2 s, the hover 0.3 s and the flight 0.3 s, so the label changes after 0.8
    // s. The shrinking starts with the hover and hides the indicator at 0.5 s.
    currentSequence_ = makeSequence(*this);
    currentSequence_.append(tweenAnchors(indicator, dropped, DROP_SECONDS).ease(Ease::OutBounce))
        .append(tweenAnchors(indicator, LANDING_PLACE, FLIGHT_SECONDS).ease(Ease::OutBounce).delay(HOVER_SECONDS))
        // Without the flight's delay: the indicator shrinks away while it hovers.
        .join(tweenScale(indicator, 0.f, FLIGHT_SECONDS).ease(Ease::OutBounce).onComplete([&indicator] {
            indicator.setActive(false);
        }))
        .onComplete([this] { setCountText(); });
}

Node& buildGameDiamondCounter(Node& parent)
{
    constexpr Vec2 SIZE{720, 280};
    Node& root = parent.addChild("Diamonds");
    kit::diamond(root, kit::box(596, 22, 42, 42, SIZE));
    Label& count = kit::number(
        root,
        {.anchors = kit::box(646, 16, 62, 54, SIZE), .text = "0", .size = 38, .color = palette::WHITE, .bold = true});

    Node& indicator = root.addChild("Diamond earned", kit::box(568, 0, 98, 98, SIZE));
    kit::diamond(indicator, {});
    indicator.setActive(false);

    auto& diamonds = root.add<InGameCurrencyLocal>();
    diamonds.countTextGUI = count;
    diamonds.currencyClaimedIndicatorContainer = indicator;
    return root;
}

} // namespace bristlow
