// The play button of one game mode, with the help button that explains the mode.
#pragma once

#include "engine/draw/graphic.h"
#include "foundation/settings/game_mode.h"

namespace bristlow {

class Button;
class Label;

class GameModeButton : public Component {
public:
    GAME_MODE gameMode = GAME_MODE::STORY_MODE;
    Handle<Label> gameModeNameTextGUI;
    Handle<Button> playButton;
    Handle<Button> helpTextButton;
    std::vector<Handle<Graphic>> textColorGraphics;
    std::vector<Handle<Graphic>> backgroundColorGraphics;
};

/// Such as "Burst Mode".
std::string gameModeTitle(GAME_MODE mode);
std::string gameModeExplanation(GAME_MODE mode);

/// A row for a vertical layout. Its buttons are named after the mode: "playBURST_MODE" and "helpBURST_MODE".
GameModeButton& buildGameModeButton(Node& parent, GAME_MODE mode);

} // namespace bristlow
