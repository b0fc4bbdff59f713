// The look of a two-state control. What a tap does is up to its owner.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace bristlow {

class Graphic;
class Label;
class Toggle;

/// A switch with a word beside it.
class OnOffButton : public Component {
public:
    Handle<Node> onState;
    Handle<Node> offState;
    Handle<Toggle> slidingSwitch;

    bool isSelected() const { return isSelected_; }
    void setIsSelected(bool selected);
    void toggleSelected() { setIsSelected(!isSelected_); }

private:
    virtual void changeState() const;

    bool isSelected_ = false;
};

/// Shows its state by its colours alone.
class DifficultyLevelToggleButton : public OnOffButton {
public:
    Handle<Label> buttonText;
    Handle<Graphic> backgroundGraphic;
    Color selectedTextColor;
    Color deselectedTextColor;
    Color selectedBackgroundColor;
    Color deselectedBackgroundColor;

private:
    void changeState() const override;
};

} // namespace bristlow
