// The screen stack over plain stand-in screens, and a game scene that is over as soon as a test says so.
#pragma once

#include "engine/scene/templates.h"
#include "kit/kit.h"
#include "screens/api/game_scene_entrance.h"
#include "screens/navigation/common_button_handlers.h"
#include "screens/navigation/menu_closer.h"
#include "screens/navigation/screen_change_handler.h"
#include "support/fixtures.h"
#include "workbench/staged_game.h"

namespace bristlow {

// The constructor builds the whole stack, so a test body starts with the opening screen in place
// and the game scene and four menus registered but not yet created.
class ScreenStackTest : public GameTest, protected PrefabPaths {
protected:
    using Names = std::vector<std::string>;

    // Stands in for a screen's entrance and counts how often each animation is asked for.
    struct Entrance : Component, IGameSceneEntrance {
        int entries = 0;
        int startButtonEntries = 0;

        // The comma operator counts the call when the sequence is requested, whether or not it
        // ever plays. This sequence lasts an interval of 1, while the start button's is empty and
        // takes no time.
        Sequence runAppearAnimation(bool) override { return ++entries, makeSequence(*this).appendInterval(1); }
        Sequence runStartButtonAnimation(float) override { return ++startButtonEntries, Sequence{}; }
    };

    ScreenStackTest()
    {
        // The hooks are static and outlive a test, so any left by an earlier one are dropped here.
        ScreenChangeHandler::tutorialHooks = {};
        addMenu(STORE_MENU_SCREEN_PREFAB_PATH, "Shop", CommonButtonHandlers::onStoreScreenCloseButtonClick);
        addMenu(ABOUT_SCREEN_PREFAB_PATH, "About", CommonButtonHandlers::onAboutScreenCloseButtonClick);
        // The handler does not exist until buildRoot runs, so the lambda looks it up when the
        // button is clicked.
        addMenu(TUTORIAL_SCREEN_PREFAB, "Tutorial", [] { stack().onTutorialCloseButtonClick(); });
        addMenu(WORLD_SELECTION_SCREEN_PREFAB, "Worlds", [] { stack().onWorlSelectionScreenCloseButtonClick(); });
        registerTemplate(MAIN_GAME_SCREEN_PREFAB_PATH,
                         [](Node& parent) -> Node& { return buildStagedGame(parent).add<Entrance>().node(); });
        // Registration comes first, so every template path is known by the time the handler
        // exists.
        instantiate(buildRoot, sceneRoot());
        step();
    }

    static ScreenChangeHandler& stack() { return *ScreenChangeHandler::screenChangeHandler; }
    // Dereferences without a check, so call it only while a main game scene is current.
    static StagedGame& game() { return *stack().currentMainGameScene()->get<StagedGame>(); }

    /// Every screen that exists, back to front.
    static Names screens()
    {
        Names names;
        for (const Node* child : stack().parentCanvas->children())
            if (child->isTouchable() && child->name() != "Shield")
                names.push_back(child->name());
        return names;
    }

    void settle()
    {
        // A failed ASSERT leaves only this helper; the test body carries on after it.
        ASSERT_TRUE(runUntil([] { return !stack().isTransitionRunning(); }));
        step();
    }

private:
    static void addMenu(const char* path, const std::string& name, const Action& close)
    {
        // Name and action are captured by value because the template is run long after these
        // references have gone.
        registerTemplate(path, [name, close](Node& parent) -> Node& {
            const auto frame = kit::screenFrame(parent, {.titleKey = "ok"});
            // This is the name that screens() reports.
            frame.root.setName(name);
            frame.root.add<Entrance>();
            closeWith(frame, close);
            return frame.root;
        });
    }

    static Node& buildRoot(Node& parent)
    {
        Node& root = parent.addChild("Screens");
        auto& handler = root.add<ScreenChangeHandler>();
        Node& opening = kit::backdrop(root, "Opening").node();
        handler.parentCanvas = root;
        handler.baseScreen = opening;
        handler.openingScreenMovingPartsContainer = opening.addChild("Moving");
        handler.openingScreenStaticPartsParentContainer = opening;
        handler.openingScreenStaticPartsContainer = opening.addChild("Static");
        handler.worldSelectionScreenParentContainer = root.addChild("Worlds Parent");
        Button& play = kit::button(*handler.openingScreenMovingPartsContainer, "play", {0.4, 0.2, 0.6, 0.3});
        play.clicked.connect(play, OpeningScreenButtonHandlers::onPlayButtonClick);
        return root;
    }
};

} // namespace bristlow
