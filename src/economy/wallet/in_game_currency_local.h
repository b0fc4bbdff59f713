// The diamonds collected in one game, and their counter on the game screen. They reach the wallet at game over.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class CurrentGameStatistics;
class Label;

class InGameCurrencyLocal : public Component {
public:
    // Any of these may be left empty.
    Handle<Label> countTextGUI;
    Handle<CurrentGameStatistics> currentGameStatistics;
    /// When grids earn a diamond it drops into view, hovers, and shrinks as it flies to the counter.
    Handle<Node> currencyClaimedIndicatorContainer;

    /// What was earned less what was spent; never negative.
    int currentInGameCurrencyCount() const;
    // Kept by design: nothing in the game calls it.
    int currentInGameCurrencyCountScoreBased() const { return scoreBased_; }
    // Kept by design: nothing in the game calls it.
    int currentInGameCurrencyCountBonusBased() const { return bonusBased_; }
    // Kept by design: nothing in the game calls it.
    int currentInGameCurrencyCountDeductions() const { return deductions_; }

    /// The total that the game's cleared grids have earned so far. The counter follows when the indicator lands.
    void setInGameCurrencyCountScoreBased(int count);
    void addInGameCurrencyCountBonusBased(int count);
    void deductFromInGameCurrencyCount(int count);
    /// Moves the collection into the wallet. Call it once.
    void gameOver() const;
    /// Finishes the indicator's flight at once.
    void killCurrentSequence();

protected:
    void onStart() override;

private:
    void setCountText();
    void updateStatistics();
    void runCurrencyAddedAnimationSequence();

    int scoreBased_ = 0;
    int bonusBased_ = 0;
    int deductions_ = 0;
    std::optional<Anchors> indicatorRestingPlace_;
    Sequence currentSequence_;
};

/// For the head of the game screen, 720 x 280: the counter sits at the right of the top bar, and the indicator
/// shows in the strip below it. The caller sets `currentGameStatistics`.
Node& buildGameDiamondCounter(Node& parent);

} // namespace bristlow
