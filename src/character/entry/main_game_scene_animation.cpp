/*
 * Plays the entry of a game scene. On start the pieces are parked off stage or flattened; the
 * entry sequence then slides in the frame, raises the stage and adds the start banner, unless an
 * objectives screen takes its place. An entry asked for too early is remembered and run from an
 * update once the start is done. Parking and entry are two halves of one movement, so a change to
 * one needs its counterpart in the other. The running game may be absent, so it is checked before
 * use.
 */
#include "character/entry/main_game_scene_animation.h"

#include "character/anchor_shifts.h"
#include "character/face/face_animations.h"
#include "character/moustache/moustache_draw_animation.h"
#include "economy/indicators/booster_animations.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "engine/tween/node_tweens.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/performance/performance_improvement.h"
#include "foundation/resources/prefab_resources_util.h"
#include "generation/worlds/world_grid_styles_util.h"
#include "generation/worlds/worlds_manager.h"
#include "grid/view/messages/grid_right_or_wrong_animation.h"
#include "screens/navigation/screen_change_handler.h"
#include "screens/theme/main_game_color_theme_controller.h"
#include "services/recording/game_screen_recording.h"
#include "session/api/running_game.h"
#include "stats/achievements/achievement_manager.h"
#include "stats/screens/objectives_screens.h"

namespace bristlow {
namespace {

constexpr float STEP_SECONDS = 0.7f;
constexpr float AIDS_SECONDS = 1.2f;
constexpr float START_BUTTON_SECONDS = 0.3f;
constexpr float NOTIFICATION_SECONDS = 1;
constexpr float MOUSTACHE_SECONDS = 2;
constexpr int AID_CIRCLE_SEGMENTS = 60;

constexpr Anchors LEFT_HUD{0, 0, 0.5f, 1};
constexpr Anchors RIGHT_HUD{0.5f, 0, 1, 1};
/// How many widths aside the operator bands wait.
constexpr float operatorMovementFactor = 2;
// Parking adds this offset or its opposite and the entry undoes it, so the bands end where the
// template put them.
constexpr Vec2 OPERATOR_MOVEMENT{operatorMovementFactor, 0};

// Replaces the horizontal anchors only; the vertical ones stay as the template set them.
Anchors withX(const Node& node, float left, float right)
{
    return {left, node.anchors().min.y, right, node.anchors().max.y};
}

Anchors withY(const Node& node, float bottom, float top)
{
    return {node.anchors().min.x, bottom, node.anchors().max.x, top};
}

Tween slideAcross(Node& node, float seconds)
{
    return tweenAnchors(node, withX(node, 0, 1), seconds).ease(Ease::Linear);
}

} // namespace

void MainGameSceneAnimation::onStart()
{
    parkPieces();
    showPauseInfoIfDue();
    SynchronousNotificationCenter::registerForNotification(*this, IRunningGame::START_BUTTON_TAP_NOTIFICATION,
                                                           [this] { onStartButtonTap(); });
    // The parked pieces stay inactive until the entry switches them on.
    toggleHideStuff(false);
    applyColorTheme();
    // Set last, so that no entry can run before the pieces are parked.
    isInitialized_ = true;
}

void MainGameSceneAnimation::onUpdate()
{
    // The call clears the flag itself, so a postponed entry runs once. Its sequence is dropped
    // here: the early caller got an empty one and has nothing to chain to.
    if (animationNeedsToRun_)
        runAppearAnimation(showObjectives_);
}

// Must run only once: the operator bands are shifted relative to where they are, so a second call
// would push them two more widths away, and the entry would bring them back only part of the way.
void MainGameSceneAnimation::parkPieces()
{
    // The left panel waits at -0.5 to 0 and the right one at 1 to 1.5, each just past its own
    // edge.
    leftHUDDisplayPanel->setAnchors(LEFT_HUD.shifted({-0.5f, 0}));
    rightHUDDisplayPanel->setAnchors(RIGHT_HUD.shifted({0.5f, 0}));
    ruleDisplayContainer->setAnchors(withX(*ruleDisplayContainer, 1, 2));
    timer->setAnchors(withX(*timer, 1, 2));
    // Full width but no height, so the later tween to a scale of 1 makes the piece grow in height
    // only.
    stripedCurtainsContainer->setScale({1, 0});
    bristlowCharacter->setScale({1, 0});
    if (startButton)
        startButton->node().setActive(false);
    shiftAnchors(*leftOperatorContainer, -OPERATOR_MOVEMENT);
    shiftAnchors(*rightOperatorContainer, OPERATOR_MOVEMENT);
    shiftAnchors(*topOperatorContainer, OPERATOR_MOVEMENT);
    for (const Handle<Node>& button : powerUpButtons) {
        PerformanceImprovement::improveUICircle2(*button, AID_CIRCLE_SEGMENTS);
        // One height tall, with the bottom three heights below its final place of 0 to 1.
        button->setAnchors(withY(*button, -3, -2));
    }
}

void MainGameSceneAnimation::showPauseInfoIfDue()
{
    if (!pauseInfoGameObject)
        return;
    const int pauseInfoShownCount = preferences().getInt(PAUSE_INFO_SHOWN_COUNT_SAVE_KEY);
    // With a limit of 3, the info shows at stored counts 0, 1 and 2. The count then stays at 3 and
    // the info stays hidden.
    const bool isDue = pauseInfoShownCount < maxPauseInfoShowCount;
    pauseInfoGameObject->setActive(isDue);
    if (isDue)
        preferences().setInt(PAUSE_INFO_SHOWN_COUNT_SAVE_KEY, pauseInfoShownCount + 1);
}

/// The tutorial is no game, and belongs to no world.
void MainGameSceneAnimation::applyColorTheme() const
{
    const auto painter = MainGameColorThemeController::currentColorThemeController;
    if (!painter)
        return;
    const Handle<World> world = WorldsManager::currentWorldsManager->currentWorldInProgress;
    // The world's own styles need both a running game and a world in progress; otherwise the
    // standard colours are used.
    painter->setColorThemeWithStyles(IRunningGame::current && world
                                         ? world->getGridStyleInfoToUse(MIN_LEVEL_NUM_AT_WORLD_START)
                                         : WorldGridStylesUtil::getGridStyleInfo_Option10_StandardColors());
}

void MainGameSceneAnimation::toggleHideStuff(bool isActive)
{
    // The curtains and the character are left out, as their height of 0 already hides them.
    for (const Handle<Node>& piece : {leftHUDDisplayPanel, rightHUDDisplayPanel, ruleDisplayContainer,
                                      leftOperatorContainer, rightOperatorContainer, topOperatorContainer, timer})
        piece->setActive(isActive);
}

Sequence MainGameSceneAnimation::runAppearAnimation(bool showObjectives)
{
    // Stored before the check, so that a postponed entry runs with the same choice.
    showObjectives_ = showObjectives;
    animationNeedsToRun_ = !isInitialized_;
    if (!isInitialized_)
        return {};

    toggleHideStuff(true);
    // Has to come before the sequence is built: both the stage and the choice of banner depend on
    // whether the screen exists.
    if (showObjectives)
        createObjectivesScreenIfNecessary();

    const Sequence entry = makeSequence(*this).append(slideInFrame()).append(raiseStage());
    // An empty sequence tests as false, so nothing is added without a start button. With an
    // objectives screen the banner is left out, and the real start button is not switched on here.
    if (const Sequence banner = objectivesScreen_ ? Sequence{} : runStartButtonAnimation(START_BUTTON_SECONDS))
        entry.append(banner);
    if (const auto game = IRunningGame::current)
        if (const Sequence announcement = game->runInitialScoreBoostAnimationIfNeeded())
            entry.append(announcement);
    // A callback, because the completion action is the caller's to set.
    return entry.join(faceAnimationsController->resetToDefault(STEP_SECONDS, MouthExpressionType::NORMAL_GRIN))
        .appendCallback([] {
            SynchronousNotificationCenter::dispatchNotification(MAIN_GAME_SCENE_ANIMATION_COMPLETED_NOTIFICATION);
        });
}

Sequence MainGameSceneAnimation::slideInFrame()
{
    // The joined parts run side by side: the panels and the rule take 0.7 s, the face only 0.35 s.
    const Sequence sequence =
        makeSequence(*this)
            .join(tweenAnchors(*leftHUDDisplayPanel, LEFT_HUD, STEP_SECONDS).ease(Ease::OutBounce))
            .join(tweenAnchors(*rightHUDDisplayPanel, RIGHT_HUD, STEP_SECONDS).ease(Ease::OutBounce))
            .join(faceAnimationsController->resetToDefault(STEP_SECONDS / 2, MouthExpressionType::NORMAL_GRIN))
            .join(slideAcross(*ruleDisplayContainer, STEP_SECONDS));
    if (runGameTimerAnimationAtStart)
        sequence.join(runGameTimerAppearAnimation(STEP_SECONDS));
    return sequence;
}

Sequence MainGameSceneAnimation::raiseStage()
{
    // The character's own completion starts the moustache, so it is drawn on a face that has
    // reached full size.
    const Tween growth = tweenScale(*bristlowCharacter, 1, STEP_SECONDS).ease(Ease::OutBounce);
    const Sequence sequence =
        makeSequence(*this)
            .join(tweenScale(*stripedCurtainsContainer, 1, STEP_SECONDS).ease(Ease::Linear))
            .join(growth.onComplete([this] { onBristlowCharacterScaledUp(); }))
            .join(tweenAnchorsBy(*leftOperatorContainer, OPERATOR_MOVEMENT, STEP_SECONDS))
            .join(tweenAnchorsBy(*rightOperatorContainer, -OPERATOR_MOVEMENT, STEP_SECONDS))
            .join(tweenAnchorsBy(*topOperatorContainer, -OPERATOR_MOVEMENT, STEP_SECONDS).onComplete([this] {
                if (gameScreenRecordingController)
                    gameScreenRecordingController->presentRecordVideoButtonIfNecessary();
            }));
    if (objectivesScreen_)
        sequence.join(ScreenChangeHandler::showObjectivesScreen(*objectivesScreen_, STEP_SECONDS / 2));
    if (runPowerupAnimationAtStart)
        sequence.join(runPowerUpButtonsAppearAnimation(AIDS_SECONDS));
    return sequence;
}

Sequence MainGameSceneAnimation::runGameTimerAppearAnimation(float duration)
{
    return makeSequence(*this).append(slideAcross(*timer, duration));
}

Sequence MainGameSceneAnimation::runPowerUpButtonsAppearAnimation(float totalPowerupAppearDuration)
{
    const Sequence sequence = makeSequence(*this);
    float seconds = 0;
    for (const Handle<Node>& button : powerUpButtons) {
        // Each button gets a longer duration than the one before: four buttons sharing 1.2 s take
        // 0.3, 0.6, 0.9 and 1.2 s. With no buttons the loop is skipped, and so is the division by
        // their number.
        seconds += totalPowerupAppearDuration / powerUpButtons.size();
        sequence.join(tweenAnchors(*button, withY(*button, 0, 1), seconds).ease(Ease::OutBack));
    }
    return sequence;
}

Sequence MainGameSceneAnimation::runStartButtonAnimation(float duration)
{
    if (!startButton)
        return {};
    // The banner plays first; the button itself becomes active only in the callback after it.
    return makeSequence(*this).append(gridAnimationController->showTapToStartButton(duration)).appendCallback([this] {
        onStartButtonAnimationComplete();
    });
}

void MainGameSceneAnimation::onStartButtonAnimationComplete()
{
    if (IRunningGame::current)
        IRunningGame::current->onStartButtonAnimationComplete();
    startButton->node().setActive(true);
}

void MainGameSceneAnimation::onBristlowCharacterScaledUp()
{
    if (!moustacheDrawAnimation || !IRunningGame::current)
        return;
    const float target = IRunningGame::current->getMoustachePercentageProgress();
    const auto draw = [this](float percentage) { moustacheDrawAnimation->drawMoustache(percentage, Time::delta()); };
    // The tween asks for its starting value through a getter. A constant 0 makes the drawing begin
    // from nothing and run to the game's current progress.
    const auto stub = [] { return 0.f; };
    // Not part of the entry sequence, so the entry does not wait for these 2 s.
    tweenValue(*this, stub, draw, target, MOUSTACHE_SECONDS).ease(Ease::Linear);
}

void MainGameSceneAnimation::onStartButtonTap()
{
    // Makes this a one-time reaction: later taps no longer reach this component.
    SynchronousNotificationCenter::deregisterForNotification(*this, IRunningGame::START_BUTTON_TAP_NOTIFICATION);
    if (pauseInfoGameObject)
        pauseInfoGameObject->setActive(false);
    BoosterAnimations::runTopBoosterNotificationHideAnimation(NOTIFICATION_SECONDS);
    if (IRunningGame::current)
        IRunningGame::current->hideBoostHelpTextIndicators();
    if (startButton) {
        startButton->node().setActive(false);
        startButton->setInteractable(false);
    }
}

void MainGameSceneAnimation::createObjectivesScreenIfNecessary()
{
    const auto objectives = AchievementManager::currentAchievementManager->getNextIncompleteAchievementSet();
    // With nothing left to achieve the handle stays empty, and the entry goes on to the start
    // banner instead.
    if (objectives.empty())
        return;
    objectivesScreen_ = instantiate(PrefabPaths::OBJECTIVES_SCREEN_PREFAB_PATH, node());
    objectivesScreen_->get<ObjectivesScreen>()->addAchievements(objectives);
    // Waits one full height above the parent until the stage is raised.
    objectivesScreen_->setAnchors({0, 1, 1, 2});
}

} // namespace bristlow
