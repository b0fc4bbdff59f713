/*
 * Moves the game between its screens by sliding nodes in and out. Menus live on the stack
 * currentScreens_, with baseScreen at the bottom; moveUpScreen adds an entry when its slide ends,
 * and closeCurrentVisibleScreen removes the top one likewise. The game scene is kept outside the
 * stack, in currentMainGameScene_. These slides share currentRunningSequence_, and starting one
 * first finishes the last, so that its callbacks bring stack and fields up to date. The tutorial
 * sits on the stack and, by two flags, may lead on into a game. The objectives panel runs
 * sequences of its own.
 */
#include "screens/navigation/screen_change_handler.h"

#include "economy/booster_screens/category_icons.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/resources/prefab_resources_util.h"
#include "foundation/settings/settings.h"
#include "foundation/util/destroy_static_instance.h"
#include "generation/worlds/world_ids.h"
#include "generation/worlds/worlds_manager.h"
#include "screens/api/game_scene_entrance.h"
#include "screens/navigation/screen_slides.h"
#include "stats/graphs/track_record_graph_screen.h"

#include <utility>

namespace bristlow {
namespace {

constexpr float SWIPE_SOUND_TIME = 0.25f;
constexpr float START_BUTTON_SECONDS = 0.3f;

Node& buildOffStage(std::string_view path, Node& parent)
{
    Node& screen = PrefabResourcesUtil::loadAndInstantiatePrefabInstance(path, parent);
    screen.setScale(1).setAnchors(ScreenPlace::RIGHT).setActive(true);
    return screen;
}

/// Keeps taps off the screen that a game or the tutorial pushes aside, or a menu would open on top of the newcomer.
Handle<Node> addShield(Node& canvas)
{
    Node& shield = canvas.addChild("Shield");
    shield.setTouchable(true);
    return shield;
}

void setActive(const Handle<Node>& node, bool active)
{
    if (node)
        node->setActive(active);
}

void destroyWithStaticInstances(const Handle<Node>& screen)
{
    if (!screen)
        return;
    destroyStaticInstances(*screen);
    screen->destroy();
}

IGameSceneEntrance* entranceOf(const Handle<Node>& scene)
{
    return scene ? scene->findComponent<IGameSceneEntrance>(Search::INCLUDE_INACTIVE) : nullptr;
}

} // namespace

void ScreenChangeHandler::onCreate()
{
    screenChangeHandler = this;
    // deactivateLastScreen never pops this base entry, so currentScreens_.back() can be read from
    // here on without a check.
    currentScreens_.push_back({.screen = baseScreen});
}

// --- The stack ---

Node& ScreenChangeHandler::moveUpScreen(std::string_view path, bool playSwipeSound, const Handle<Node>& parentContainer)
{
    // A second tap while the same screen slides in gets the node already on its way, not another
    // copy.
    if (arriving_.screen && arriving_.path == path)
        return *arriving_.screen;
    // Finishing the running slide puts a screen still arriving on the stack, so getCurrentScreen
    // below names the one really on top.
    killCurrentRunningSequence();
    Node& screen = buildOffStage(path, parentContainer ? *parentContainer : *parentCanvas);
    arriving_ = {screen, std::string(path)};
    run(getScreenMoveForwardAnimation(getCurrentScreen(), screen, SCREEN_SLIDE_SECONDS), playSwipeSound)
        .onComplete([this] { newScreenAdded(); });
    return screen;
}

// The entry stays on the stack until the slide ends; only then is it popped and, with isDestroy,
// destroyed. Otherwise its node lives on, inactive. destroyStaticInstances matters only together
// with isDestroy. With nothing above the base screen an empty Sequence comes back.
Sequence ScreenChangeHandler::closeCurrentVisibleScreen(bool playSwipeSound, bool isDestroy,
                                                        bool destroyStaticInstances)
{
    killCurrentRunningSequence();
    const Handle<Node> current = getCurrentScreen();
    if (!current)
        return {};
    sealScreen(*current);
    // newScreenAdded switched the screen below off, so it has to be shown again before it slides
    // back into view.
    activatePrevScreen();
    return run(getScreenMoveReverseAnimation(getPreviousScreen(), current, SCREEN_SLIDE_SECONDS), playSwipeSound)
        .onComplete([this, isDestroy, destroyStaticInstances] {
            if (isDestroy)
                destroyLastScreen(destroyStaticInstances);
            else
                deactivateLastScreen();
        });
}

void ScreenChangeHandler::closeScreen(std::string_view path)
{
    if (settlesOn(path))
        closeCurrentVisibleScreen(true, true, true);
}

// Finishes the running transition before comparing. With the base screen, A and B on the stack, a
// second closeScreen for B ends the first one's slide, which pops B; A is then on top and the
// second call does nothing.
bool ScreenChangeHandler::settlesOn(std::string_view path)
{
    killCurrentRunningSequence();
    return currentScreens_.back().path == path;
}

Handle<Node> ScreenChangeHandler::getCurrentScreen() const
{
    return currentScreens_.size() > 1 ? currentScreens_.back().screen : nullptr;
}

// With three entries this is index 1. With only the base screen it is index 0, the base screen
// itself, which is what showHomeFromGameOver slides back to.
Handle<Node> ScreenChangeHandler::getPreviousScreen() const
{
    return currentScreens_[currentScreens_.size() > 1 ? currentScreens_.size() - 2 : 0].screen;
}

// Jumps to the end of the transition, so its callbacks still run. The field is emptied before
// complete() because a callback may store a new sequence there; clearing it afterwards would lose
// that one.
void ScreenChangeHandler::killCurrentRunningSequence()
{
    // A scene's arrival starts its entry animation, which has to finish too.
    while (currentRunningSequence_)
        std::exchange(currentRunningSequence_, {}).complete();
}

Sequence ScreenChangeHandler::run(const Sequence& transition, bool playSwipeSound)
{
    if (playSwipeSound)
        transition.insertCallback(SWIPE_SOUND_TIME, [] { AudioManager::playSwipeSound(); });
    // Menus also open over a paused game.
    return currentRunningSequence_ = transition.unscaled();
}

// The waiting sequence takes the place of the running one, so the action becomes part of the
// current transition. With nothing running the action is called at once. No swipe sound is asked
// for, as that is up to the slide itself.
void ScreenChangeHandler::afterTransition(Action action)
{
    if (currentRunningSequence_)
        run(whenDone(*this, currentRunningSequence_, std::move(action)), false);
    else
        action();
}

void ScreenChangeHandler::newScreenAdded()
{
    // Clears arriving_ while taking the entry; a path left there would make later requests for the
    // same screen look like repeated taps.
    if (Entry arrived = std::exchange(arriving_, {}); arrived.screen)
        currentScreens_.push_back(std::move(arrived));
    deactivateAllScreensExceptTop();
}

void ScreenChangeHandler::deactivateAllScreensExceptTop()
{
    for (std::size_t index = 0; index + 1 < currentScreens_.size(); ++index)
        setActive(currentScreens_[index].screen, false);
}

void ScreenChangeHandler::activatePrevScreen() const
{
    setActive(getPreviousScreen(), true);
}

void ScreenChangeHandler::deactivateLastScreen()
{
    if (currentScreens_.size() < 2)
        return;
    setActive(currentScreens_.back().screen, false);
    currentScreens_.pop_back();
}

void ScreenChangeHandler::destroyLastScreen(bool destroyStaticInstances)
{
    // Fetched before the pop, after which getCurrentScreen would no longer name this screen.
    const Handle<Node> screen = getCurrentScreen();
    deactivateLastScreen();
    if (destroyStaticInstances)
        destroyWithStaticInstances(screen);
    else if (screen)
        screen->destroy();
}

// Removes the screen from wherever it stands in the stack, not just the top, and empties the
// caller's handle before destroying the node.
void ScreenChangeHandler::dropScreen(Handle<Node>& screen)
{
    if (!screen)
        return;
    std::erase_if(currentScreens_, [&](const Entry& entry) { return entry.screen == screen; });
    std::exchange(screen, nullptr)->destroy();
}

// --- Menus ---

void ScreenChangeHandler::onAidBoostersMainScreenButtonClick(Color internalGUIMainColor)
{
    const Node& screen = moveUpScreen(BOOSTER_SCREEN_AIDS_BOOST_MAIN_SCREEN_PREFAB_PATH);
    for (auto* icon : screen.findComponents<AidBoostMainScreenIconGUI>())
        icon->mainGUIColor = internalGUIMainColor;
}

void ScreenChangeHandler::onTrackRecordGraphScreenButtonClick()
{
    // Without this, a second tap would queue the graph animation twice for the one arriving
    // screen.
    if (arriving_.path == TRACK_RECORD_GRAPH_SCREEN_PREFAB_PATH)
        return;
    const Handle<TrackRecordGraphScreen> graphs =
        moveUpScreen(TRACK_RECORD_GRAPH_SCREEN_PREFAB_PATH).get<TrackRecordGraphScreen>();
    afterTransition([graphs] {
        if (graphs)
            graphs->runGraphScreenAnimation();
    });
}

// --- The game scene ---

void ScreenChangeHandler::onPlayButtonClick()
{
    if (currentMainGameScene_ || isScreenArriving() || isMoveToWorldSelectionFromTutorial_)
        return;
    // An unset hook counts as a tutorial already seen, so the game starts directly.
    const auto& isTutorialViewed = tutorialHooks.isMainTutorialViewedAtleastOnce;
    if (!isTutorialViewed || isTutorialViewed()) {
        showMainGameSceneFromWorldSelection();
        return;
    }
    onTutorialShowButtonClick();
    isMoveToWorldSelectionFromTutorial_ = true;
}

void ScreenChangeHandler::showMainGameSceneFromWorldSelection()
{
    if (currentMainGameScene_ || isMoveToMainGameSceneFromResultOpComboTutorial_)
        return;
    killCurrentRunningSequence();
    Settings::currentGameMode = GAME_MODE::STORY_MODE;
    WorldsManager::currentWorldsManager->resetForGame(GAME_MODE::STORY_MODE, MARATHON_WORLD_ID);

    const auto& needsTutorial = tutorialHooks.shouldResultOpComboTutorialBeShown;
    if (needsTutorial && needsTutorial(MARATHON_WORLD_ID)) {
        onTutorialShowButtonClick();
        isMoveToMainGameSceneFromResultOpComboTutorial_ = true;
    } else {
        continueToMainGameScene(baseScreen);
    }
}

void ScreenChangeHandler::continueToMainGameScene(const Handle<Node>& currentScreen)
{
    if (!currentMainGameScene_)
        showMainGameScene(currentScreen, [this] { finishMainGameSceneAppearOnStage(); });
}

void ScreenChangeHandler::showMainGameScene(const Handle<Node>& previous, Action actionAfterCompletion)
{
    killCurrentRunningSequence();
    const Handle<Node> shield = addShield(*parentCanvas);
    Node& scene = buildOffStage(MAIN_GAME_SCREEN_PREFAB_PATH, *parentCanvas);
    // Set when the slide starts, not when it ends, so the checks on it in onPlayButtonClick and
    // continueToMainGameScene refuse another game meanwhile.
    currentMainGameScene_ = scene;
    const Sequence slide = makeSequence(*this).ease(Ease::OutBounce);
    if (previous)
        slide.join(tweenAnchors(*previous, ScreenPlace::LEFT, SCREEN_SLIDE_SECONDS).ease(Ease::Linear));
    slide.join(tweenAnchors(scene, ScreenPlace::ON_STAGE, SCREEN_SLIDE_SECONDS).ease(Ease::Linear));
    run(slide, true).onComplete([shield, action = std::move(actionAfterCompletion)] {
        shield->destroy();
        action();
    });
}

void ScreenChangeHandler::finishMainGameSceneAppearOnStage()
{
    // Runs when the game has slid on stage, so what it replaced can now be hidden or destroyed;
    // the entry animation starts last.
    showOpeningScreenParts(false);
    removeWorldSelectionScreen();
    dropScreen(currentRunningTutorialScene_);
    runAppearAnimationOf(currentMainGameScene_);
}

void ScreenChangeHandler::runAppearAnimationOf(const Handle<Node>& scene)
{
    if (auto* entrance = entranceOf(scene))
        currentRunningSequence_ = entrance->runAppearAnimation(false);
}

void ScreenChangeHandler::showOpeningScreenParts(bool shown) const
{
    setActive(openingScreenMovingPartsContainer, shown);
    setActive(openingScreenStaticPartsContainer, shown);
}

void ScreenChangeHandler::showHomeFromGameOver(bool playSwipeSound)
{
    killCurrentRunningSequence();
    // Emptying the field lets Play start a new game and makes a second call return below. The
    // local handle keeps naming the scene until the slide ends.
    const Handle<Node> scene = std::exchange(currentMainGameScene_, nullptr);
    if (!scene)
        return;
    sealScreen(*scene);
    activatePrevScreen();
    showOpeningScreenParts(true);
    run(getScreenMoveReverseAnimation(getPreviousScreen(), scene, SCREEN_SLIDE_SECONDS), playSwipeSound)
        .onComplete([scene] {
            destroyWithStaticInstances(scene);
            PrefabResourcesUtil::clearCache();
        });
}

void ScreenChangeHandler::startNewGameFromGameOverScene()
{
    killCurrentRunningSequence();
    const Handle<Node> oldScene = currentMainGameScene_;
    if (!oldScene)
        return;
    sealScreen(*oldScene);
    showMainGameScene(oldScene, [this, oldScene] { onNewGameFromGameOverSceneCreated(oldScene); });
}

void ScreenChangeHandler::onNewGameFromGameOverSceneCreated(const Handle<Node>& previousGameScene)
{
    // The single instances are the new scene's by now, so they are left alone.
    if (previousGameScene)
        previousGameScene->destroy();
    runAppearAnimationOf(currentMainGameScene_);
}

// --- The tutorial ---

void ScreenChangeHandler::onTutorialShowButtonClick()
{
    if (arriving_.path == TUTORIAL_SCREEN_PREFAB)
        return;
    const Handle<Node> shield = addShield(*parentCanvas);
    currentRunningTutorialScene_ = moveUpScreen(TUTORIAL_SCREEN_PREFAB);
    afterTransition([this, shield] {
        shield->destroy();
        runTutorialSceneAppearAnimation();
    });
}

void ScreenChangeHandler::runTutorialSceneAppearAnimation()
{
    // showMainGameSceneFromWorldSelection sets the flag after starting the slide; this runs when
    // the slide is over and so sees it.
    if (isMoveToMainGameSceneFromResultOpComboTutorial_)
        removeWorldSelectionScreen();
    runAppearAnimationOf(currentRunningTutorialScene_);
}

void ScreenChangeHandler::onTutorialCloseButtonClick()
{
    // The old page tutorial closes this way too; with neither way into a game set, it simply leaves the stack.
    if (!settlesOn(TUTORIAL_SCREEN_PREFAB) && currentScreens_.back().path != TUTORIAL_MAIN_PREFAB_PATH)
        return;
    // Both flags are used up before going on: showMainGameSceneFromWorldSelection returns at once
    // while the second is still set.
    const bool fromPlayButton = std::exchange(isMoveToWorldSelectionFromTutorial_, false);
    const bool fromWorld = std::exchange(isMoveToMainGameSceneFromResultOpComboTutorial_, false);
    if (!fromPlayButton && !fromWorld) {
        closeCurrentVisibleScreen(true, true, true);
        return;
    }

    // The game scene brings single instances of its own. The tutorial goes once that has covered it.
    Handle<Node> tutorial = currentRunningTutorialScene_;
    sealScreen(*tutorial);
    destroyStaticInstances(*tutorial);
    if (fromPlayButton)
        showMainGameSceneFromWorldSelection();
    else
        continueToMainGameScene(tutorial);
    // If going on opened a second tutorial, currentRunningTutorialScene_ names that one, and the
    // game's arrival would drop only it, so the old one is dropped here. Otherwise the two are
    // equal and finishMainGameSceneAppearOnStage does it.
    if (tutorial != currentRunningTutorialScene_)
        dropScreen(tutorial);
}

// --- World selection ---

void ScreenChangeHandler::showWorldSelectionScreen()
{
    // Also empties arriving_, so that moveUpScreen builds a fresh screen instead of returning one
    // that was still sliding in and is removed next.
    killCurrentRunningSequence();
    removeWorldSelectionScreen();
    currentWorldSelectionScreen_ =
        moveUpScreen(WORLD_SELECTION_SCREEN_PREFAB, true, worldSelectionScreenParentContainer);
    if (openingScreenStaticPartsContainer && worldSelectionScreenParentContainer)
        openingScreenStaticPartsContainer->setParent(*worldSelectionScreenParentContainer);
}

void ScreenChangeHandler::onWorlSelectionScreenCloseButtonClick()
{
    if (!settlesOn(WORLD_SELECTION_SCREEN_PREFAB))
        return;
    // Pops the screen without destroying it, because removeWorldSelectionScreen still needs it:
    // that hands the static parts back to their own container, then destroys the screen.
    closeCurrentVisibleScreen(true, false, false);
    afterTransition([this] { removeWorldSelectionScreen(); });
}

void ScreenChangeHandler::removeWorldSelectionScreen()
{
    if (!currentWorldSelectionScreen_)
        return;
    if (openingScreenStaticPartsContainer && openingScreenStaticPartsParentContainer)
        openingScreenStaticPartsContainer->setParent(*openingScreenStaticPartsParentContainer);
    destroyStaticInstances(*currentWorldSelectionScreen_);
    dropScreen(currentWorldSelectionScreen_);
}

// --- The objectives panel ---

Sequence ScreenChangeHandler::showObjectivesScreen(Node& objectivesScreen, float duration)
{
    objectivesScreen.setAnchors(ScreenPlace::ABOVE);
    // The sequence goes to the caller and is not stored in currentRunningSequence_, so other
    // transitions do not finish it early.
    return makeSequence(objectivesScreen)
        .append(tweenAnchors(objectivesScreen, ScreenPlace::ON_STAGE, duration).ease(Ease::OutBounce));
}

Sequence ScreenChangeHandler::closeObjectivesScreen(Node& objectivesScreen, float duration)
{
    sealScreen(objectivesScreen);
    return makeSequence(objectivesScreen)
        .append(tweenAnchors(objectivesScreen, ScreenPlace::BELOW, duration).ease(Ease::InBounce))
        .onComplete(whileAlive(*this, [this, &objectivesScreen] { onObjectiveScreenClosed(objectivesScreen); }));
}

void ScreenChangeHandler::onObjectiveScreenClosed(Node& objectivesScreen) const
{
    objectivesScreen.destroy();
    // The game scene is looked up only once the panel has closed; if there is none by then, no
    // start button animation runs.
    if (auto* entrance = entranceOf(currentMainGameScene_))
        entrance->runStartButtonAnimation(START_BUTTON_SECONDS);
}

} // namespace bristlow
