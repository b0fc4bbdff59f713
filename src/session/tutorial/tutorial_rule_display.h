// The tutorial's dialogues. They slide into the rule display like a rule, some with targets and some with a button.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

class Button;
class Label;

class TutorialRuleDisplay : public Component {
public:
    Handle<Label> ruleTextGUI;
    // A dialogue may lack either.
    Handle<Button> ruleDisplayButton;
    Handle<Node> nextImageTransform;

    /// The button is dead until then, and again after its one click, so that a double click moves on only once.
    void enableButton() const;
    void runNextButtonAnimation(float duration) const;

private:
    void onCreate() override;
    void onRuleDisplayButtonClick() const;
    virtual const char* notification() const;
};

class EndTutorialRuleDisplay : public TutorialRuleDisplay {
    const char* notification() const override;
};

/// The five dialogues. Their buttons are named "next" and "finish".
void registerTutorialDialogueTemplates();

} // namespace bristlow
