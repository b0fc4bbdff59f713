// The older tutorial's pages that mostly explain in words.
#pragma once

#include "engine/text/label.h"
#include "engine/widgets/slider.h"
#include "grid/view/grid_info.h"
#include "legacy/rules/grid_number.h"
#include "legacy/tutorial/base_tutorial_script.h"

namespace bristlow::legacy {

class FirstScreen : public BaseTutorialScript {
public:
    Handle<Label> topText;
    Handle<Label> bottomText;

    static std::string getTopText();
    static std::string getBottomText();
    static GridNumberMatrix getFirstScreenGridNumbers();

private:
    void onStart() override;
};

class GameConceptTutorialScreen : public BaseTutorialScript {
public:
    Handle<Label> topText;
    Handle<Label> middleText;
    Handle<Label> bottomText;
    // The builder sets this to the grid that it made; onStart dereferences it unchecked.
    Handle<GridInfo> gridInfo;

private:
    void onStart() override;
};

class TimerExampleTutorial : public BaseTutorialScript {
public:
    // Must be set before the script is enabled, since startSliderAnimation uses it at once.
    Handle<Slider> timerSlider;
    Handle<Label> topTextUI;
    Handle<Label> middleTextUI;

    void startSliderAnimation();
    void killTween() { sliderTween_.kill(); }

private:
    // Each return to the page begins with a full bar, as leaving it has killed the tween.
    void onEnable() override { startSliderAnimation(); }
    void onStart() override;
    void onDisable() override { killTween(); }

    Tween sliderTween_;
};

class AidTutorialScreen : public BaseTutorialScript {
public:
    Handle<Label> topTextUI;
    Handle<Label> bottomTextUI;
    // One of each for every aid, in the aids' order.
    std::vector<Handle<Label>> aidExplanatoryTextUI;
    // Grows together with aidExplanatoryTextUI, whose first label sets the font size here, and
    // must not outgrow ALL_POWERUP_TYPES, which onStart reads at the same places.
    std::vector<Handle<Label>> aidMaxLimitTextUI;

    static std::string getTopText();
    static std::string getBottomtext();
    static std::string getMaxUseCountText(int maxCount);

private:
    void onStart() override;
};

class BonusTutorialScreen : public BaseTutorialScript {
public:
    Handle<Label> topTextUI;
    Handle<Label> middleTextUI;
    // In the order of the rows. While the page is built, its length gives the place of the next
    // one.
    std::vector<Handle<Label>> bonusExplanatoryTextUI;

    static std::string getTopText();
    static std::string getMiddleText();

private:
    void onStart() override;
};

// Each of these adds its page under the parent, fills in the script's handles and returns the
// page. They share one signature so that the tutorial manager can keep them in a table.
Node& buildFirstPage(Node& parent);
Node& buildGameConceptPage(Node& parent);
Node& buildTimerPage(Node& parent);
Node& buildAidPage(Node& parent);
Node& buildBonusPage(Node& parent);

} // namespace bristlow::legacy
