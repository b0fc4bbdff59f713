// The older tutorial's two pages on which a hand shows the three swipes over and over, with their sums written out.
#pragma once

#include "engine/text/label.h"
#include "grid/view/grid_info.h"
#include "legacy/rules/grid_number.h"
#include "legacy/tutorial/base_tutorial_script.h"

namespace bristlow::legacy {

class ResultTutorialScreen : public BaseTutorialScript {
public:
    /// Of the grid's side.
    static constexpr float SWIPE_ICON_SIZE = 0.28f;

    struct Demonstration {
        Swipe swipe;
        Handle<Node> gridHighlight;
        Handle<Node> operatorHighlight;
        Handle<Node> bottomTextHighlight;
        /// The signs between the blocks of its sums.
        std::vector<Handle<Label>> operatorTextUI;
    };

    Handle<GridInfo> gridInfo;
    /// In the order in which they are shown.
    std::vector<Demonstration> demonstrations;
    /// Among the blocks.
    Handle<Node> swipeIcon;
    /// Kept at one size.
    std::vector<Handle<Label>> texts;

    virtual GridNumberMatrix getGridNumbers() const;
    /// The cells of each sum that is written out for a demonstrated swipe: here, every line that way.
    virtual std::vector<GridNumbers> sumsFor(const Swipe& swipe) const;

private:
    struct IconPath {
        Anchors start;
        Anchors end;
    };

    void onEnable() override;
    void setUp();
    void setCorrectorOperators() const;
    void runAnimationSequence();
    void playRound();
    void killRunningSequence();
    void appendToSequence(const Demonstration& demonstration);
    IconPath iconPathOf(const Swipe& swipe) const;
    void hideAll() const;

    Sequence currentSequence_;
    bool isSetUpComplete_ = false;
};

class ResultMultiColoredTutorial : public ResultTutorialScreen {
public:
    GridNumberMatrix getGridNumbers() const override;
    /// One for each colour of the line.
    std::vector<GridNumbers> sumsFor(const Swipe& swipe) const override;
};

Node& buildResultPage(Node& parent);
Node& buildMultiColouredResultPage(Node& parent);

} // namespace bristlow::legacy
