// The older games' bonus: now and then a marker sits on the timer, and is won by answering before the bar passes it.
#pragma once

#include "engine/scene/node.h"

#include <cstdint>

namespace bristlow {
class AudioSource;
class BaseBonus;
class Button;
class CurrentGameStatistics;
class GameTimer;
class HelpTextGUI;
class Label;
} // namespace bristlow

namespace bristlow::legacy {

class BonusManager : public Component {
public:
    static constexpr auto BONUS_HELP_TEXT_SHOW_COUNT_SAVE_KEY = "BONUS_HELP_TEXT_SHOW_COUNT_SAVE_KEY";
    static constexpr auto BONUS_HELP_TEXT_DISMISSED_NOTIFICATION = "BONUS_HELP_TEXT_DISMISSED_NOTIFICATION";
    static constexpr int maxBonusHelpTextShowCount = 1;

    Handle<GameTimer> timer;
    Handle<CurrentGameStatistics> currentGameStatistics;
    std::vector<Handle<BaseBonus>> currentAvailableBonusList;
    /// The marker: a child of the handle area, which keeps the width of its anchors.
    Handle<Node> bonusUIContainer;
    Handle<Node> timerHandleArea;
    Handle<Node> bonusUIAssetParent;
    Handle<Label> bonusFactorTextGUI;
    Handle<AudioSource> audioSource;
    Handle<HelpTextGUI> bonusHelpTextGUI;
    Handle<Button> bonusHelptextOKButton;

    /// Empty on a grid without a bonus.
    const Handle<BaseBonus>& currentBonusAvailableToGain() const { return currentBonusAvailableToGain_; }
    /// The time that must still be left when the grid is solved, for the bonus to count.
    float minTimeInWhichToClearGridToGainBonus() const { return minTimeInWhichToClearGridToGainBonus_; }
    /// After the timer has been set for the grid.
    void attemptToAttachBonus(Vec2 gridSize);
    /// Bonuses are spaced out by grids, by seconds and by points.
    bool canBonusBePresented(Vec2 gridSize) const;
    static constexpr int getMinNumGridsGapBeforeNextBonus() { return 12; }
    static constexpr int getMaxNumGridsGapBeforeNextBonus() { return 20; }
    /// Empty when no draw was kept.
    Handle<BaseBonus> chooseNextBonus() const;
    void attachBonus(BaseBonus& bonus);
    /// A claimed bonus stays attached until it is removed.
    void gridCleared(bool isSolvedSuccessfully);
    void removeCurrentBonus();

    static int bonusHelpTextShowCount();
    static void setBonusHelpTextShowCount(int count);
    /// True if it now shows. The grid then waits for BONUS_HELP_TEXT_DISMISSED_NOTIFICATION.
    bool attemptToShowBonusHelpText() const;
    void onBonusHelpTextOKButtonClick() const;

private:
    void onStart() override;
    void onUpdate() override;
    void missBonus();
    void attachBonusUI(BaseBonus& bonus) const;
    void positionContainer(float minTime) const;
    float additionalPercentageTime() const;
    void clearBonusUI() const;

    Anchors defaultBonusContainerAnchors_;
    Handle<BaseBonus> currentBonusAvailableToGain_;
    float minTimeInWhichToClearGridToGainBonus_ = 0;

    int numGridsToBeClearedBeforeNextBonus_ = 0;
    int currentNumGridsClearedStatsValueWhenPresentingBonus_ = 0;
    std::int64_t scoreValueWhenPresentingBonus_ = 0;
    double timeInGameWhenPresentingBonus_ = 0;
};

} // namespace bristlow::legacy
