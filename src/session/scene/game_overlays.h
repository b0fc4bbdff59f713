// The panels and menus that come up over a game. Each is hidden at first.
#pragma once

#include "engine/text/label.h"
#include "engine/widgets/button.h"

namespace bristlow {

struct TextPanel {
    Node& root;
    Label& text;
};

/// Go on, or end the game.
struct GameMenu {
    Node& root;
    Label& message;
    Button& goOn;
    Button& endGame;
};

/// Hides the grid. Its buttons are "resume" and "quit".
GameMenu buildPauseMenu(Node& parent);
/// Its buttons are "useLife" and "giveUp".
GameMenu buildLifeMenu(Node& parent);
/// Says what was wrong with a swipe.
TextPanel buildErrorPanel(Node& parent);
/// A burst's countdown to its next grid.
TextPanel buildResumeCountdown(Node& parent);
/// Stands in the rule display until the first rule pushes it out.
void buildReadySign(Node& ruleSlot);
/// Tells a new player what a pause does, in the place where the grid will be.
Node& buildPauseHint(Node& parent);
/// Explains the marker on the timer. Returns its button, "bonusOk"; the panel is that button's parent.
Button& buildBonusHelp(Node& parent);

} // namespace bristlow
