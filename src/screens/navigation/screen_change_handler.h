// The stack of full-screen views, with the opening screen at its bottom, and beside it the game scene on stage.
// Every transition first finishes the one that is running, so it always starts from a settled stack.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "foundation/resources/prefab_paths.h"

namespace bristlow {

class ScreenChangeHandler : public Component, private PrefabPaths {
public:
    /// When a tutorial comes before a game. Without these, none does.
    struct TutorialHooks {
        std::function<bool()> isMainTutorialViewedAtleastOnce;
        std::function<bool(const std::string& worldId)> shouldResultOpComboTutorialBeShown;
    };

    static inline Handle<ScreenChangeHandler> screenChangeHandler;
    static inline TutorialHooks tutorialHooks;

    Handle<Node> baseScreen;
    /// Screens, the game scene and pop-ups go under this.
    Handle<Node> parentCanvas;
    Handle<Node> openingScreenMovingPartsContainer;
    /// What stays in view over the world selection.
    Handle<Node> openingScreenStaticPartsContainer;
    Handle<Node> openingScreenStaticPartsParentContainer;
    Handle<Node> worldSelectionScreenParentContainer;

    // --- The stack ---

    /// Slides a new screen in, and pushes it when it has arrived. One that is already on its way is not built twice.
    Node& moveUpScreen(std::string_view path, bool playSwipeSound = true, const Handle<Node>& parentContainer = {});
    Sequence closeCurrentVisibleScreen(bool playSwipeSound, bool isDestroy, bool destroyStaticInstances);
    /// Closes the top screen, but only if it was built from this template.
    void closeScreen(std::string_view path);
    /// Empty while only the opening screen is in the stack.
    Handle<Node> getCurrentScreen() const;
    Handle<Node> getPreviousScreen() const;
    void killCurrentRunningSequence();
    bool isTransitionRunning() const { return currentRunningSequence_.isActive(); }
    /// A game must not come or go then: it would end up on the wrong side of that screen.
    bool isScreenArriving() const { return static_cast<bool>(arriving_.screen); }

    // --- Menus ---

    void onStatisticsButtonClick() { moveUpScreen(STATISTICS_SCREEN_PREFAB_PATH); }
    void onToolboxButtonClick() { moveUpScreen(TOOLBOX_SCREEN_PREFAB_PATH); }
    void onStoreButtonClick() { moveUpScreen(STORE_MENU_SCREEN_PREFAB_PATH); }
    void onStoreTradeAidsButtonClick() { moveUpScreen(STORE_TRADE_AIDS_SCREEN_PREFAB_PATH); }
    void onStoreBuyDiamondPacksButtonClick() { moveUpScreen(STORE_BUY_DIAMOND_PACKS_SCREEN_PREFAB_PATH); }
    void onAchievementsButtonClick() { moveUpScreen(ACHIEVEMENTS_SCREEN_PREFAB_PATH); }
    void onAboutButtonClick() { moveUpScreen(ABOUT_SCREEN_PREFAB_PATH); }
    void showFacebookLeaderboardScreen() { moveUpScreen(FACEBOOK_LEADERBOARD_SCREEN_PREFAB_PATH); }
    void onBoostersMainScreenButtonClick() { moveUpScreen(BOOSTER_MAIN_SCREEN_PREFAB_PATH); }
    void onAidBoostersMainScreenButtonClick(Color internalGUIMainColor);
    void onTrackRecordGraphScreenButtonClick();

    void onStatisticsScreenCloseButtonClick() { closeScreen(STATISTICS_SCREEN_PREFAB_PATH); }
    void onToolboxScreenCloseButtonClick() { closeScreen(TOOLBOX_SCREEN_PREFAB_PATH); }
    void onStoreScreenCloseButtonClick() { closeScreen(STORE_MENU_SCREEN_PREFAB_PATH); }
    void onStoreTradeAidsScreenCloseButtonClick() { closeScreen(STORE_TRADE_AIDS_SCREEN_PREFAB_PATH); }
    void onStoreBuyDiamondPacksScreenCloseButtonClick() { closeScreen(STORE_BUY_DIAMOND_PACKS_SCREEN_PREFAB_PATH); }
    void onAchievementsScreenCloseButtonClick() { closeScreen(ACHIEVEMENTS_SCREEN_PREFAB_PATH); }
    void onAboutScreenCloseButtonClick() { closeScreen(ABOUT_SCREEN_PREFAB_PATH); }
    void onFacebookLeaderboardScreenCloseButtonClick() { closeScreen(FACEBOOK_LEADERBOARD_SCREEN_PREFAB_PATH); }
    void onBoostersMainScreenCloseButtonClick() { closeScreen(BOOSTER_MAIN_SCREEN_PREFAB_PATH); }
    void onAidBoostersMainScreenCloseButtonClick() { closeScreen(BOOSTER_SCREEN_AIDS_BOOST_MAIN_SCREEN_PREFAB_PATH); }
    void onTrackRecordGraphScreenCloseButtonClick() { closeScreen(TRACK_RECORD_GRAPH_SCREEN_PREFAB_PATH); }

    // --- The game scene ---

    /// Into a story, by way of the tutorial the first time.
    void onPlayButtonClick();
    /// A story in the marathon world, whatever was chosen before.
    void showMainGameSceneFromWorldSelection();
    /// A game in the mode and world that are set now. `currentScreen` leaves to the left.
    void continueToMainGameScene(const Handle<Node>& currentScreen);
    void showHomeFromGameOver(bool playSwipeSound);
    void startNewGameFromGameOverScene();
    /// Empty from the moment it starts to leave for home.
    const Handle<Node>& currentMainGameScene() const { return currentMainGameScene_; }

    // --- The tutorial ---

    void onTutorialShowButtonClick();
    void onTutorialCloseButtonClick();

    // --- World selection ---

    void showWorldSelectionScreen();
    void onWorlSelectionScreenCloseButtonClick();
    void removeWorldSelectionScreen();

    // --- The objectives panel, which runs beside the transitions ---

    static Sequence showObjectivesScreen(Node& objectivesScreen, float duration);
    Sequence closeObjectivesScreen(Node& objectivesScreen, float duration);

private:
    struct Entry {
        Handle<Node> screen;
        std::string path;
    };

    void onCreate() override;

    Sequence run(const Sequence& transition, bool playSwipeSound);
    /// Extends the running transition.
    void afterTransition(Action action);
    void newScreenAdded();
    void deactivateAllScreensExceptTop();
    void activatePrevScreen() const;
    void deactivateLastScreen();
    void destroyLastScreen(bool destroyStaticInstances);
    bool settlesOn(std::string_view path);
    void dropScreen(Handle<Node>& screen);

    void showMainGameScene(const Handle<Node>& previous, Action actionAfterCompletion);
    void finishMainGameSceneAppearOnStage();
    void onNewGameFromGameOverSceneCreated(const Handle<Node>& previousGameScene);
    void runAppearAnimationOf(const Handle<Node>& scene);
    void runTutorialSceneAppearAnimation();
    void showOpeningScreenParts(bool shown) const;
    void onObjectiveScreenClosed(Node& objectivesScreen) const;

    /// Bottom first.
    std::vector<Entry> currentScreens_;
    Entry arriving_;
    Sequence currentRunningSequence_;
    Handle<Node> currentMainGameScene_;
    Handle<Node> currentWorldSelectionScreen_;
    Handle<Node> currentRunningTutorialScene_;
    // A game follows the tutorial: opened by Play, or by entering a world.
    bool isMoveToWorldSelectionFromTutorial_ = false;
    bool isMoveToMainGameSceneFromResultOpComboTutorial_ = false;
};

} // namespace bristlow
