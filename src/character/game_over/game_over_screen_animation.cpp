/*
 * Plays the entry of the game-over panel and later switches between the panel and the grid behind
 * it. onCreate moves the two coloured grounds away; runAppearAnimation brings them together, then
 * starts the pieces' own sequences side by side, and its completion unlocks the peek button. Mr.
 * Bristlow is one node that changes parents, so each switch has to move him while both parents are
 * active.
 */
#include "character/game_over/game_over_screen_animation.h"

#include "character/anchor_shifts.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "screens/widgets/peek_button.h"
#include "services/recording/game_screen_recording.h"
#include "services/social/facebook_login_invite_button.h"

namespace bristlow {
namespace {

constexpr float CLOSE_IN_SECONDS = 1;
constexpr float PAUSE_SECONDS = 0.2f;
constexpr float CARD_SECONDS = 0.7f;
constexpr float SOCIAL_BUTTON_SECONDS = 0.3f;

} // namespace

void GameOverScreenAnimation::onCreate()
{
    // Saved before red's anchors are overwritten. Red takes blue's size and waits above it: with
    // blue at 0 to 0.5 and a factor of 2, red waits at 2.5 to 3 and blue at -2 to -1.5, and after
    // the closing move they meet at 0.5.
    defaultRedPanelAnchors_ = redPanel->anchors();
    const Anchors blue = bluePanel->anchors();
    redPanel->setAnchors(blue.shifted({0, blue.max.y - blue.min.y + anchorAddFactor}));
    shiftAnchors(*bluePanel, {0, -anchorAddFactor});

    showHideEyeButton->toggled.connect(*this, [this](bool peeking) {
        if (peeking)
            showGameSceneFromGameOverScene();
        else
            showGameOverSceneFromGameScene();
    });
}

void GameOverScreenAnimation::setMainGameSceneBristlowParentContainer(const Handle<Node>& container)
{
    mainGameSceneBristlowParentContainer_ = container;
    setGameOverSceneParentRectTransform();
}

void GameOverScreenAnimation::setGameOverSceneParentRectTransform() const
{
    // Both containers' parents cover the canvas, so the same anchors are the same place.
    if (mainGameSceneBristlowParentContainer_)
        gameOverSceneBristlowParentContainer->setAnchors(mainGameSceneBristlowParentContainer_->anchors());
}

void GameOverScreenAnimation::attachBristlowTo(const Handle<Node>& container) const
{
    // Without a character or a container he stays where he is.
    if (bristlowCharacterTransform && container)
        bristlowCharacterTransform->setParent(*container);
}

void GameOverScreenAnimation::runAppearAnimation()
{
    attachBristlowToGameOverScene();
    // The joined pieces start together at 1.2 seconds. The card's sequence is the longest, 1.8
    // with three rows and the replay button's spin, so completion comes after about 3 seconds. The
    // pieces' sequences are made right here, so the moustache text must already be set.
    makeSequence(*this)
        .appendCallback([] { AudioManager::playSwipeSound(); })
        .append(tweenAnchorsBy(*redPanel, {0, -anchorAddFactor}, CLOSE_IN_SECONDS).ease(Ease::OutBounce))
        .join(tweenAnchorsBy(*bluePanel, {0, anchorAddFactor}, CLOSE_IN_SECONDS).ease(Ease::OutBounce))
        .appendCallback(AudioManager::playSoftClickSound)
        .appendInterval(PAUSE_SECONDS)
        .append(tweenAnchors(*redPanel, defaultRedPanelAnchors_, CARD_SECONDS).ease(Ease::OutBounce))
        .join(centralContainerAnimation->runAppearAnimation(CARD_SECONDS, Ease::OutBounce))
        .join(iconContainerAnimation->runAppearAnimation())
        .join(moustacheLengthTextAnimation->runAppearAnimation())
        .onComplete([this] { onGameOverScreenAnimationComplete(); });
}

void GameOverScreenAnimation::onGameOverScreenAnimationComplete()
{
    showHideEyeButton->activateShowHideButton();
    handleVideoRecordingButtons();
    facebookLoginInviteButton->runFacebookLoginButtonAppearAnimation(SOCIAL_BUTTON_SECONDS);
    entryCompleted.emit();
}

void GameOverScreenAnimation::handleVideoRecordingButtons() const
{
    if (!gameScreenRecordingController)
        return;
    // The recording runs on through the entry and is stopped before its button is offered.
    gameScreenRecordingController->StopRecording();
    gameScreenRecordingController->presentShowVideoButtonIfNecessary();
}

void GameOverScreenAnimation::showGameSceneFromGameOverScene()
{
    // Moved out first, since he would go inactive together with the panel he hangs in.
    attachBristlowToMainGameScene();
    hiddenGameOverContainer->setActive(false);
    whiteOutImage->setAlpha(0);
}

void GameOverScreenAnimation::showGameOverSceneFromGameScene()
{
    // Shown first, so that he is never inactive and his mood is not interrupted.
    hiddenGameOverContainer->setActive(true);
    attachBristlowToGameOverScene();
    whiteOutImage->setAlpha(1);
}

} // namespace bristlow
