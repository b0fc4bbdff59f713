/*
 * Shows, spins and hides a booster's badge, and limits how often its help text appears. The
 * numeric show call formats its factor and hands over to the text version, which does the work.
 * The number of help texts shown is kept in the preferences under the booster's type, so badges of
 * one type share it.
 */
#include "economy/indicators/multiplier_factor_boost_gui_indicator.h"

#include "economy/indicators/booster_animations.h"
#include "engine/storage/preferences.h"
#include "kit/kit.h"
#include "session/help/help_text_gui.h"

namespace bristlow {
namespace {

constexpr float SECONDS_PER_TURN = 7;
constexpr float HELP_TEXT_TRAVEL = 5;
constexpr float HELP_TEXT_SECONDS = 1;

std::string getNumCountSaveKey(BOOSTER_TYPE type)
{
    // DIAMONDS_MULTIPLIER gives "DIAMONDS_MULTIPLIER_HELP_TEXT_SHOWN_COUNT_SAVE_KEY". Renaming an
    // enumerator changes the key and so starts its count afresh.
    return EnumHelper::getEnumNameAsString(type) + "_HELP_TEXT_SHOWN_COUNT_SAVE_KEY";
}

const char* helpTextKeyFor(BOOSTER_TYPE type)
{
    switch (type) {
    case BOOSTER_TYPE::SCORE_MULTIPLIER_BOOST: return "boost.score.multiplier.title";
    case BOOSTER_TYPE::DIAMONDS_MULTIPLIER: return "boost.diamonds.multiplier.title";
    default: return "game.addTimeBoost.message";
    }
}

/// The help text of a badge at the screen's edge reaches inwards.
float pointerPlaceFor(const Anchors& badge)
{
    constexpr float EDGE = 0.1f;
    constexpr float NEAR_THE_END = 0.15f;
    // A badge from 0.02 to 0.12 gets 0.15, one from 0.85 to 0.95 gets 0.85, and one in the middle
    // 0.5. The left edge is tested first and wins if both are near.
    if (badge.min.x < EDGE)
        return NEAR_THE_END;
    return badge.max.x > 1 - EDGE ? 1 - NEAR_THE_END : 0.5f;
}

} // namespace

void MultiplierFactorBoostGUIIndicator::showMultiplierFactorGUIIndicator(float multiplierFactor,
                                                                         bool showHelpTextIndicator, bool forceShow)
{
    // A factor of 1 or less changes nothing: a badge that is already showing stays.
    if (multiplierFactor > 1)
        showMultiplierFactorGUIIndicator(BoosterAnimations::getMultiplerText(multiplierFactor), showHelpTextIndicator,
                                         forceShow);
}

void MultiplierFactorBoostGUIIndicator::showMultiplierFactorGUIIndicator(const std::string& multiplierFactorText,
                                                                         bool showHelpTextIndicator, bool forceShow)
{
    // Skips the help text too, so repeated calls don't use up its showings.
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
    // The spin loops for ever, so hiding the badge has to end it explicitly.
    killTweensOf(*rotationCircleTransform);
    hideHelpText();
}

void MultiplierFactorBoostGUIIndicator::hideHelpText()
{
    helpTextGUI->hideHelpText();
}

void MultiplierFactorBoostGUIIndicator::showHelpTextIfPossible()
{
    if (!shouldHelpTextBeShown())
        return;
    helpTextGUI->runHelpTextMovementDownUpDownSequence(HELP_TEXT_TRAVEL, HELP_TEXT_SECONDS);
    // Counts texts that were started, even if hideHelpText cuts them short. With the default limit
    // of 2, stored counts of 0 and 1 still allow one.
    markHelpTextShown();
}

int MultiplierFactorBoostGUIIndicator::getNumCountHelpTextShown() const
{
    return preferences().getInt(getNumCountSaveKey(boosterType));
}

void MultiplierFactorBoostGUIIndicator::markHelpTextShown() const
{
    preferences().setInt(getNumCountSaveKey(boosterType), getNumCountHelpTextShown() + 1);
    // Saved at once, so the count does not wait for some later save.
    preferences().save();
}

MultiplierFactorBoostGUIIndicator& buildMultiplierIndicator(Node& parent, const Anchors& anchors, BOOSTER_TYPE type)
{
    // The root stays active while its child, the badge, is switched on and off. The help text
    // hangs from the root, which is why hiding the badge has to hide that text separately.
    Node& root = parent.addChild("Booster badge", anchors).setAspectRatio(1);
    Node& badge = root.addChild("Badge");
    Image& ring = kit::image(badge, {}, "economy/dashed_ring");
    ring.setColor(palette::INK);
    // The disc is a sibling of the ring, not its child, so the number stays upright while the ring
    // turns.
    Node& disc = kit::disc(badge, {0.1, 0.1, 0.9, 0.9}, palette::GOLD).node();
    Label& text = kit::label(disc, {.anchors = {0.08, 0.08, 0.92, 0.92}, .size = 26, .bold = true});

    auto& indicator = root.add<MultiplierFactorBoostGUIIndicator>();
    indicator.boosterType = type;
    indicator.multiplierFactorGameObject = badge;
    indicator.rotationCircleTransform = ring.node();
    indicator.multiplierFactorTextGUI = text;
    indicator.helpTextGUI = buildHelpText(root, helpTextKeyFor(type), pointerPlaceFor(anchors));
    return indicator;
}

} // namespace bristlow
