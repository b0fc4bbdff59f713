// Holds the tutorial scene's references, and the manager that runs it. The back key quits.
#pragma once

#include "engine/scene/node.h"
#include "foundation/util/destroy_static_instance.h"
#include "screens/api/back_button_handler.h"
#include "session/tutorial/tutorial_game_manager.h"

namespace bristlow {

class BristlowCharacterOverallAnimationController;
class Button;
class GameTimer;
class GridBlockLayout;
class GridInfo;
class GridRightOrWrongAnimation;
class Label;
class MainGameColorThemeController;
class MainGameSceneAnimation;
class ResultHelpPanel;
class RuleDisplayAnimation;
class TouchInput;
class TutorialHelpTextGUIManager;

// Ties the scene to currentGameManager, which does the work through the handles here. onCreate
// publishes the instance and wires the quit button, onStart starts the manager, and both the
// button and the back key end the tutorial.
class TutorialDelegatorGameManager : public Component, public IDestroyStaticInstance, public IAndroidBackButtonHandler {
public:
    // Set in onCreate, and cleared by DestroyStaticInstance if it still refers to that instance.
    static inline Handle<TutorialDelegatorGameManager> currentDelegatorManager;

    // The grid info stays while its rule is replaced from one grid to the next.
    Handle<GridInfo> currentGridInfo;
    Handle<GridBlockLayout> gridLayoutManager;
    Handle<GridRightOrWrongAnimation> gridAnimationController;
    Handle<RuleDisplayAnimation> ruleDisplay;
    // Only a sample clock: it starts in PHASE_10, and is ended and hidden in PHASE_12.
    Handle<GameTimer> timer;
    Handle<BristlowCharacterOverallAnimationController> bristlowCharacterAnimationController;
    Handle<TouchInput> touchInput;
    Handle<MainGameSceneAnimation> sceneAnimationController;
    Handle<MainGameColorThemeController> theme;
    Handle<Node> gridContainer;
    // Takes no taps until the scene's entry animation is over.
    Handle<Button> quitTutorialButton;
    Handle<Node> livesContainer;

    // These are hidden until a phase calls for them.
    Handle<Label> swipeOrUseGridButtonHelpTextGUI;
    Handle<TutorialHelpTextGUIManager> helpTextGUIManager;
    Handle<ResultHelpPanel> resultHelpContainer;
    Handle<Node> currencyContainer;
    // PHASE_12 shows it, and the last dialogue hides it again.
    Handle<Node> boosterShopItemsContainer;

    /// It may be replaced until the scene starts.
    std::unique_ptr<TutorialGameManager> currentGameManager;

    // Tears down currentGameManager, which must be set by then.
    void DestroyStaticInstance() override;
    void handleAndroidBackButtonPress() override { onEndTutorialButtonTap(); }
    bool removeHandlerAfterBackButtonHandled() const override { return true; }

private:
    void onCreate() override;
    void onStart() override { currentGameManager->start(); }
    void onEndTutorialButtonTap() const;
};

} // namespace bristlow
