// All that a game's flow needs of its scene.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

class BristlowCharacterOverallAnimationController;
class Button;
class GameScreenRecording;
class GridBlockLayout;
class GridInfo;
class GridRightOrWrongAnimation;
class InGameCurrencyLocal;
class Label;
class MoustacheLengthMilestoneNotification;
class TimeAddPowerUp;
class TimeFreezePowerUp;
class TouchInput;
class TwoChancesPowerUp;
class TwoHintsPowerUp;

struct GameSceneReferences {
    /// Takes the screens that interrupt the game, and shakes when it is lost.
    Handle<Node> parentContainerGameObject;

    Handle<Node> gameGridContainerGameObject;
    Handle<GridInfo> currentGridInfo;
    Handle<GridBlockLayout> gridLayoutManager;
    Handle<GridRightOrWrongAnimation> gridAnimationController;
    Handle<TouchInput> touchInput;

    Handle<TimeFreezePowerUp> timeFreezePowerUp;
    Handle<TimeAddPowerUp> timeAddPowerUp;
    Handle<TwoHintsPowerUp> twoHintsPowerUp;
    Handle<TwoChancesPowerUp> twoChancesPowerUp;
    Handle<InGameCurrencyLocal> gameCurrencyManager;

    Handle<BristlowCharacterOverallAnimationController> bristlowCharacterAnimationController;
    Handle<MoustacheLengthMilestoneNotification> moustacheLengthMilestoneNotificationController;
    Handle<Node> mainGameSceneBristlowParentContainer;
    Handle<Node> bristlowCharacterTransform;

    Handle<Node> recordingButtonsContainer;
    Handle<GameScreenRecording> gameScreenRecordingController;
    /// Optional. Only the oldest game loop has a use for it; the others destroy it.
    Handle<Node> specialCasesHelptextContainerRectTransform;

    Handle<Node> errorDescriptionContainerGameObject;
    Handle<Label> errorDescriptionTextGUI;
    /// A burst's countdown to its next grid. Optional.
    Handle<Node> pauseInfoGameObject;
    Handle<Label> pauseInfoTextGUI;

    Handle<Button> startButton;
    Handle<Button> pauseButton;
    Handle<Node> pauseScreen;
    Handle<Button> resumeGameButton;
    Handle<Button> endGameButton;
    Handle<Node> useLifeMenuContainerGameObject;
    Handle<Label> livesLeftTextGUI;
    Handle<Button> useLifeButton;
    Handle<Button> useLifeEndGameButton;
};

} // namespace bristlow
