// The pop-up that explains a game mode or the difficulty levels. It is no part of the stack, and closes itself.
#pragma once

#include "engine/scene/node.h"
#include "screens/api/back_button_handler.h"

namespace bristlow {

class Label;

class GameModeExplanationScreen : public Component, public IAndroidBackButtonHandler {
public:
    Handle<Label> titleGUI;
    Handle<Label> explanationTextGUI;

    void onExplanationScreenClose() const;
    void handleAndroidBackButtonPress() override { onExplanationScreenClose(); }
    bool removeHandlerAfterBackButtonHandled() const override { return true; }

private:
    void onCreate() override;
};

/// Its button is named "ok".
Node& buildGameModeExplanationScreen(Node& parent);

/// Shows the pop-up at once, over every screen.
void showExplanation(const std::string& title, const std::string& explanation);

} // namespace bristlow
