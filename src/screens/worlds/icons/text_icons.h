// The icons made of digits and letters.
#pragma once

#include "engine/tween/tween.h"
#include "screens/worlds/icons/abstract_base_world_icon.h"

namespace bristlow {

class Label;

/// A calculator: its operator keys type into the display, then its digit keys fold over and come up reshuffled.
class BasicWorldIcon : public AbstractBaseWorldIcon {
public:
    BasicWorldIcon() : AbstractBaseWorldIcon(0.25f) {}

    Handle<Label> calcDisplayTextGUI;
    /// At most ten, each a child of its key.
    std::vector<Handle<Label>> numberButtontextGUIs;
    /// In the order they are pressed.
    std::vector<Handle<Node>> operatorButtons;

private:
    void onCreate() override { setNumbersOnNumberButtons(); }
    void runIconAnimation(float duration) override;
    Sequence foldNumberButtons(float height, float duration) const;
    void setNumbersOnNumberButtons() const;
    void clearCalcText() const;
    void appendCalcText() const;
};

/// Each letter pushes the one before out, from the four sides in turn.
class AlphabetWorldIcon : public AbstractBaseWorldIcon {
public:
    AlphabetWorldIcon() : AbstractBaseWorldIcon(0.5f) {}

    Handle<Label> currentVisibleTextGUI;
    Handle<Label> currentHiddenTextGUI;

private:
    void runIconAnimation(float duration) override;
    void runCurrentAnimationSequence(float duration);
    void swapHiddenVisibleTextGUI();

    int counter_ = 0;
    Sequence push_;
};

/// Digits grow out of nothing and fade, two at a time.
class Numbers_I_WorldIcon : public AbstractBaseWorldIcon {
public:
    Numbers_I_WorldIcon() : AbstractBaseWorldIcon(1) {}

    Handle<Label> primaryTextGUI;
    Handle<Label> secondaryTextGUI;

private:
    void runIconAnimation(float duration) override;
    void zoomNextDigit(Label& text, float duration);

    int index_ = 0;
};

} // namespace bristlow
