// Welcomes the player to the world that is now in progress, in that world's colours.
#pragma once

#include "character/celebration/celebration_screen.h"

namespace bristlow {

class FallingGridBlocksAnimation;
class Label;

class WorldChangeOverScreen : public CelebrationScreen {
public:
    Handle<Label> worldNameDisplayTextGUI;
    Handle<Node> worldIconParentHolder;
    Handle<Graphic> worldNameTextBackgroundGraphic;
    Handle<Graphic> ruleDisplayFadeBackgroundGraphic;
    Handle<FallingGridBlocksAnimation> fallingGridBlocksAnimation;

private:
    void celebrate() override;
    void close(IRunningGame& game) override;
};

Node& buildWorldChangeOverScreen(Node& parent);

} // namespace bristlow
