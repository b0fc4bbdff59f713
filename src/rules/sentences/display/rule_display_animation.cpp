/*
 * Slides rule panels through two slots that swap roles after every slide. At rest the displayed
 * slot fills the area, while the hidden one is parked to the right and empty. runAnimation
 * finishes any earlier slide, puts the new panel into the hidden slot and moves both slots one
 * width to the left. The callback at the end, toggleHiddenDisplayedContainers, then swaps the
 * roles and restores the state at rest, on which the next slide depends.
 */
#include "rules/sentences/display/rule_display_animation.h"

#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "rules/core/operator_combination.h"
#include "rules/core/rule_hooks.h"

#include <algorithm>

namespace bristlow {
namespace {

constexpr Anchors ON_SCREEN{0, 0, 1, 1};
// A shift of 1 is one full width of the area, so a parked or slid-out slot lies just outside it.
constexpr Anchors PARKED = ON_SCREEN.shifted({1, 0});
constexpr Anchors SLID_OUT = ON_SCREEN.shifted({-1, 0});
constexpr float ALERT_VOLUME = 0.6f;

// The outer node moves and the inner one holds the panel, so a panel can be destroyed without
// touching the slot.
RuleDisplayContainer& buildSlot(Node& area, std::string name, const Anchors& anchors)
{
    Node& outer = area.addChild(std::move(name), anchors);
    auto& slot = outer.add<RuleDisplayContainer>();
    slot.outerContainer = outer;
    slot.innerParentContainer = outer.addChild("Panel holder");
    return slot;
}

} // namespace

void RuleDisplayAnimation::onCreate()
{
    ruleDisplayAnimationController = this;
}

Sequence RuleDisplayAnimation::runAnimation(Node& childObjectToShow, float duration, bool playSounds,
                                            bool syncFontSizes, const OperatorCombination* opCombo)
{
    finishSlide();
    // Has to come before the new panel moves in, which would otherwise be destroyed with the old
    // content.
    currentHiddenContainer().innerParentContainer->destroyChildren();
    childObjectToShow.setParent(*currentHiddenContainer().innerParentContainer);
    childObjectToShow.setAnchors(ON_SCREEN);
    if (syncFontSizes)
        setAppropriateFontSize(childObjectToShow);

    isSliding_ = true;
    slide_ =
        makeSequence(*this)
            .append(tweenAnchors(*currentDisplayedContainer().outerContainer, SLID_OUT, duration).ease(Ease::OutBounce))
            .join(tweenAnchors(*currentHiddenContainer().outerContainer, ON_SCREEN, duration).ease(Ease::OutBounce));
    // The hook may be unset; the slide then runs without the bands.
    if (opCombo && RuleHooks::resizeOperatorBands)
        slide_.join(RuleHooks::resizeOperatorBands(opCombo->showsOperatorSymbols(), duration));
    if (playSounds) {
        slide_.insertCallback(0, [this] { AudioManager::playSwipeSound(audioSource); });
        slide_.insertCallback(duration / 2,
                              [this] { AudioManager::playNewRuleDisplayedAlertSound(audioSource, ALERT_VOLUME); });
    }
    // Not the completion action, which is the caller's to set.
    return slide_.appendCallback([this] { toggleHiddenDisplayedContainers(); });
}

void RuleDisplayAnimation::finishSlide()
{
    // Reaching the end runs the toggle, which clears isSliding_. If the flag is still set after
    // this, the toggle has not run and is made up for below.
    slide_.complete();
    // A slide that was killed along with its caller's sequence never got to its end.
    if (isSliding_)
        toggleHiddenDisplayedContainers();
}

void RuleDisplayAnimation::toggleHiddenDisplayedContainers()
{
    isSliding_ = false;
    // The flip comes first, so the names below mean the new roles: the slot that slid in is
    // displayed, and the one that slid out is parked and emptied. Setting the anchors outright
    // also puts right a slide that stopped halfway.
    showsFirstSlot_ = !showsFirstSlot_;
    currentDisplayedContainer().outerContainer->setAnchors(ON_SCREEN);
    currentHiddenContainer().outerContainer->setAnchors(PARKED);
    currentHiddenContainer().innerParentContainer->destroyChildren();
}

void RuleDisplayAnimation::clearContainers()
{
    currentDisplayedContainer().innerParentContainer->destroyChildren();
    currentHiddenContainer().innerParentContainer->destroyChildren();
}

void RuleDisplayAnimation::setAppropriateFontSize(Node& ruleDisplayObject)
{
    constexpr float MOST_TIGHTENING = 0.18f;
    constexpr float SHRINKAGE_FOR_MOST_TIGHTENING = 3;
    const auto* texts = ruleDisplayObject.findComponent<RuleDisplayTextContainer>();
    if (!texts || !texts->ruleDisplayTextGUI)
        return;
    Label& rule = *texts->ruleDisplayTextGUI;
    const float shrinkage = MAX_FONT_SIZE - rule.fontSize();
    if (shrinkage < 0) {
        rule.setFixedSize(MAX_FONT_SIZE);
    } else if (shrinkage > 0) {
        // A size of 30.5 has shrunk by 1.5, half of the 3 that count, so the spacing becomes 1 -
        // 0.09 = 0.91. From 29 downwards it stays at 0.82.
        rule.setLineSpacing(1 - MOST_TIGHTENING * std::min(shrinkage / SHRINKAGE_FOR_MOST_TIGHTENING, 1.f));
        // Tighter lines let the text grow again, but not past the cap.
        if (rule.fontSize() > MAX_FONT_SIZE)
            rule.setFixedSize(MAX_FONT_SIZE);
    }
}

Node& buildRuleDisplayArea(Node& parent)
{
    // The clip hides the slots that lie beside the area.
    Node& area = parent.addChild("Rule display").setClip(Clip::RECTANGLE);
    // The first slot starts on screen because showsFirstSlot_ starts as true.
    auto& first = buildSlot(area, "Slot 1", ON_SCREEN);
    auto& second = buildSlot(area, "Slot 2", PARKED);
    auto& sounds = area.add<AudioSource>();
    auto& animation = area.add<RuleDisplayAnimation>();
    animation.container1 = first;
    animation.container2 = second;
    animation.audioSource = sounds;
    return area;
}

} // namespace bristlow
