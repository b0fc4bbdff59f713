// The area above the grid. It shows one panel at a time: a new one bounces in from the right and pushes the old out.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "rules/sentences/display/rule_panels.h"

namespace bristlow {

class OperatorCombination;

/// One of the area's two slots.
class RuleDisplayContainer : public Component {
public:
    /// The one that moves.
    Handle<Node> outerContainer;
    Handle<Node> innerParentContainer;
};

class RuleDisplayAnimation : public Component {
public:
    static inline Handle<RuleDisplayAnimation> ruleDisplayAnimationController;
    static constexpr float MAX_FONT_SIZE = 32;

    Handle<RuleDisplayContainer> container1;
    Handle<RuleDisplayContainer> container2;
    Handle<AudioSource> audioSource;

    /// Takes the panel and slides it in, after finishing a slide that is still running. With a rule, the bands beside
    /// the grid follow.
    Sequence runAnimation(Node& childObjectToShow, float duration, bool playSounds, bool syncFontSizes,
                          const OperatorCombination* opCombo = nullptr);
    void clearContainers();
    /// Caps the size of the rule's text, and tightens the lines of one that had to shrink.
    static void setAppropriateFontSize(Node& ruleDisplayObject);

protected:
    void onCreate() override;

private:
    RuleDisplayContainer& currentDisplayedContainer() const { return showsFirstSlot_ ? *container1 : *container2; }
    RuleDisplayContainer& currentHiddenContainer() const { return showsFirstSlot_ ? *container2 : *container1; }
    void finishSlide();
    void toggleHiddenDisplayedContainers();

    Sequence slide_;
    bool isSliding_ = false;
    bool showsFirstSlot_ = true;
};

/// Fills the parent, which should be of RULE_DISPLAY_SIZE. The ground beneath is left to the scene and its theme.
Node& buildRuleDisplayArea(Node& parent);

} // namespace bristlow
