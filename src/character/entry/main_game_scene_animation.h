// Brings the pieces of a game scene, or of the tutorial's, on stage, and ends with the tap-to-start banner.
#pragma once

#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "screens/api/game_scene_entrance.h"

namespace bristlow {

class FaceAnimations;
class GameScreenRecording;
class GridRightOrWrongAnimation;
class MoustacheDrawAnimation;

class MainGameSceneAnimation : public Component, public IGameSceneEntrance {
public:
    static constexpr auto MAIN_GAME_SCENE_ANIMATION_COMPLETED_NOTIFICATION =
        "MAIN_GAME_SCENE_ANIMATION_COMPLETED_NOTIFICATION";
    static constexpr auto PAUSE_INFO_SHOWN_COUNT_SAVE_KEY = "PAUSE_INFO_SHOWN_COUNT_SAVE_KEY";
    static constexpr int maxPauseInfoShowCount = 3;

    // The template puts every piece where it is to end up.
    Handle<Node> leftHUDDisplayPanel;
    Handle<Node> rightHUDDisplayPanel;
    Handle<Node> ruleDisplayContainer;
    Handle<Node> stripedCurtainsContainer;
    Handle<Node> bristlowCharacter;
    Handle<Node> leftOperatorContainer;
    Handle<Node> rightOperatorContainer;
    Handle<Node> topOperatorContainer;
    std::vector<Handle<Node>> powerUpButtons;
    Handle<Node> timer;
    Handle<FaceAnimations> faceAnimationsController;
    Handle<GridRightOrWrongAnimation> gridAnimationController;
    // These four are optional.
    Handle<GameScreenRecording> gameScreenRecordingController;
    Handle<Node> pauseInfoGameObject;
    Handle<Button> startButton;
    Handle<MoustacheDrawAnimation> moustacheDrawAnimation;

    // The tutorial brings these two on later.
    bool runPowerupAnimationAtStart = true;
    bool runGameTimerAnimationAtStart = true;

    /// Before the component has started this returns nothing, and the entry follows by itself.
    Sequence runAppearAnimation(bool showObjectives) override;
    Sequence runGameTimerAppearAnimation(float duration);
    /// They start together and arrive one after another.
    Sequence runPowerUpButtonsAppearAnimation(float totalPowerupAppearDuration);
    /// Nothing without a start button.
    Sequence runStartButtonAnimation(float duration) override;
    void toggleHideStuff(bool isActive);

private:
    void onStart() override;
    void onUpdate() override;
    void parkPieces();
    void showPauseInfoIfDue();
    void applyColorTheme() const;
    void createObjectivesScreenIfNecessary();
    Sequence slideInFrame();
    Sequence raiseStage();
    void onBristlowCharacterScaledUp();
    void onStartButtonAnimationComplete();
    void onStartButtonTap();

    Handle<Node> objectivesScreen_;
    bool isInitialized_ = false;
    bool animationNeedsToRun_ = false;
    bool showObjectives_ = false;
};

} // namespace bristlow
