// The entry of the game-over panel, its loan of Mr. Bristlow, and the peek at the grid behind it.
#pragma once

#include "character/game_over/game_over_piece_animations.h"

namespace bristlow {

class FacebookLoginInviteButton;
class GameScreenRecording;
class PeekButton;

class GameOverScreenAnimation : public Component {
public:
    // Set by the game.
    Handle<Node> bristlowCharacterTransform;
    Handle<GameScreenRecording> gameScreenRecordingController;

    Handle<Node> redPanel;
    Handle<Node> bluePanel;
    Handle<GameOverCentralContainerAnimation> centralContainerAnimation;
    Handle<IconContainerAnimation> iconContainerAnimation;
    Handle<MoustacheLengthTextAnimation> moustacheLengthTextAnimation;
    Handle<Node> gameOverSceneBristlowParentContainer;
    /// All that is out of sight during a peek.
    Handle<Node> hiddenGameOverContainer;
    Handle<Graphic> whiteOutImage;
    Handle<PeekButton> showHideEyeButton;
    Handle<FacebookLoginInviteButton> facebookLoginInviteButton;
    /// How many heights outside the panel its two grounds wait.
    float anchorAddFactor = 2;
    Signal<> entryCompleted;

    /// Where he stands in the game scene: he starts from there, and goes back there during a peek.
    void setMainGameSceneBristlowParentContainer(const Handle<Node>& container);
    void runAppearAnimation();
    void showGameSceneFromGameOverScene();
    void showGameOverSceneFromGameScene();

private:
    void onCreate() override;
    void setGameOverSceneParentRectTransform() const;
    void attachBristlowTo(const Handle<Node>& container) const;
    void attachBristlowToGameOverScene() const { attachBristlowTo(gameOverSceneBristlowParentContainer); }
    void attachBristlowToMainGameScene() const { attachBristlowTo(mainGameSceneBristlowParentContainer_); }
    void onGameOverScreenAnimationComplete();
    void handleVideoRecordingButtons() const;

    Handle<Node> mainGameSceneBristlowParentContainer_;
    Anchors defaultRedPanelAnchors_;
};

} // namespace bristlow
