#include "economy/indicators/multiplier_factor_boost_gui_indicator.h"

#include "economy/indicators/booster_animations.h"
#include "engine/storage/preferences.h"
#include "kit/kit.h"

namespace bristlow {
namespace {

constexpr float SECONDS_PER_TURN = 7;
constexpr auto HELP_TEXT_SHOWN_COUNT_SUFFIX = "_HELP_TEXT_SHOWN_COUNT_SAVE_KEY";

} // namespace

void MultiplierFactorBoostGUIIndicator::showMultiplierFactorGUIIndicator(float multiplierFactor,
                                                                         bool showHelpTextIndicator, bool forceShow)
{
    if (multiplierFactor > 1)
        showMultiplierFactorGUIIndicator(BoosterAnimations::getMultiplerText(multiplierFactor), showHelpTextIndicator,
                                         forceShow);
}

void MultiplierFactorBoostGUIIndicator::showMultiplierFactorGUIIndicator(const std::string& multiplierFactorText,
                                                                         bool showHelpTextIndicator, bool forceShow)
{
    if (isShowing() && !forceShow)
        return;
    multiplierFactorGameObject->setActive(true);
    multiplierFactorTextGUI->setText(multiplierFactorText);
    BoosterAnimations::runBoostRotationAnimation(*rotationCircleTransform, SECONDS_PER_TURN);
    if (showHelpTextIndicator)
        showHelpTextIfPossible();
}

void MultiplierFactorBoostGUIIndicator::hideMultiplierFactorGUIIndicator()
{
    multiplierFactorGameObject->setActive(false);
    killTweensOf(*rotationCircleTransform);
    hideHelpText();
}

void MultiplierFactorBoostGUIIndicator::hideHelpText() {}

void MultiplierFactorBoostGUIIndicator::showHelpTextIfPossible()
{
    const std::string key = EnumHelper::getEnumNameAsString(boosterType) + HELP_TEXT_SHOWN_COUNT_SUFFIX;
    const int timesShown = preferences().getInt(key);
    if (timesShown >= numTimesHelpTextShouldBeShown)
        return;
    preferences().setInt(key, timesShown + 1);
    preferences().save();
}

MultiplierFactorBoostGUIIndicator& buildMultiplierIndicator(Node& parent, const Anchors& anchors, BOOSTER_TYPE type)
{
    Node& root = parent.addChild("Booster badge", anchors).setAspectRatio(1);
    Node& badge = root.addChild("Badge");
    Image& ring = kit::image(badge, {}, "economy/dashed_ring");
    ring.setColor(palette::INK);
    Node& disc = kit::disc(badge, {0.1, 0.1, 0.9, 0.9}, palette::GOLD).node();
    Label& text = kit::label(disc, {.anchors = {0.08, 0.2, 0.92, 0.8}, .size = 26, .bold = true});

    auto& indicator = root.add<MultiplierFactorBoostGUIIndicator>();
    indicator.boosterType = type;
    indicator.multiplierFactorGameObject = badge;
    indicator.rotationCircleTransform = ring.node();
    indicator.multiplierFactorTextGUI = text;
    return indicator;
}

} // namespace bristlow
