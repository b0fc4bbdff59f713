// A spinning badge on the game screen: a booster is at work. The first times, a help text explains it.
#pragma once

#include "economy/api/booster_type.h"
#include "engine/scene/node.h"

namespace bristlow {

class HelpTextGUI;
class Label;

class MultiplierFactorBoostGUIIndicator : public Component {
public:
    BOOSTER_TYPE boosterType{};
    /// Over all games.
    int numTimesHelpTextShouldBeShown = 2;
    Handle<Label> multiplierFactorTextGUI;
    Handle<Node> rotationCircleTransform;
    Handle<Node> multiplierFactorGameObject;
    Handle<HelpTextGUI> helpTextGUI;

    bool isShowing() const { return multiplierFactorGameObject->isActiveSelf(); }
    /// Only for a factor above 1.
    void showMultiplierFactorGUIIndicator(float multiplierFactor, bool showHelpTextIndicator, bool forceShow = false);
    /// A badge that is already showing keeps its text, unless forced.
    void showMultiplierFactorGUIIndicator(const std::string& multiplierFactorText, bool showHelpTextIndicator,
                                          bool forceShow = false);
    void hideMultiplierFactorGUIIndicator();
    void hideHelpText();
    int getNumCountHelpTextShown() const;
    bool shouldHelpTextBeShown() const { return getNumCountHelpTextShown() < numTimesHelpTextShouldBeShown; }

private:
    void onCreate() override { multiplierFactorGameObject->setActive(false); }
    void showHelpTextIfPossible();
    void markHelpTextShown() const;
};

/// A badge of about 76 x 76, hidden at first, for SCORE_MULTIPLIER_BOOST, DIAMONDS_MULTIPLIER or TIME_ADD_BOOST.
/// Its help text hangs below it. Call it inside a template.
MultiplierFactorBoostGUIIndicator& buildMultiplierIndicator(Node& parent, const Anchors& anchors, BOOSTER_TYPE type);

} // namespace bristlow
