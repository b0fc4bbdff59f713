// The pop-up that explains a game mode or the difficulty levels. It is no part of the stack and leaves the back key to
// the screen beneath; only its own button closes it.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

class Label;

class GameModeExplanationScreen : public Component {
public:
    Handle<Label> titleGUI;
    Handle<Label> explanationTextGUI;

    void onExplanationScreenClose() const;
};

/// Its button is named "ok".
Node& buildGameModeExplanationScreen(Node& parent);

/// Shows the pop-up at once, over every screen.
void showExplanation(const std::string& title, const std::string& explanation);

} // namespace bristlow
