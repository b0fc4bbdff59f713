// Enter and Space press the main button of the screen in front, and change nothing in play; F11, and Alt+Enter
// outside a game, toggle fullscreen.
#include "app/start_up.h"
#include "engine/input/key.h"
#include "engine/ports/display.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "session/api/running_game.h"
#include "session/tutorial/tutorial_game_manager.h"
#include "stats/game/current_game_statistics.h"
#include "support/fixtures.h"
#include "workbench/play/game_table.h"

namespace bristlow {
namespace {

/// Counts what the keys ask of the window.
class FullscreenToggles : public Display {
public:
    // Counts since the last reading; togglesInOneFrame() sets it back to zero.
    int toggles = 0;

    std::vector<InputEvent> takeEvents(float /*seconds*/) override { return {}; }
    float pixelsPerUnit() const override { return 1; }
    void present(const DrawList& /*frame*/) override {}
    Bitmap capture(const DrawList& /*frame*/, float /*pixelsPerUnit*/) override { return {}; }
    void toggleFullscreen() override { ++toggles; }
};

// Runs the whole program from its root scene with a display that shows nothing, so that key
// presses can be followed from the opening into a game and out again.
class Keyboard : public GameTest {
protected:
    Keyboard()
    {
        ports().display = window;
        restart();
        // Stored before the scenes are built. The tests count on the play button leading to a
        // start button with no tutorial between.
        preferences().setInt(TutorialGameManager::NEW_TUTORIAL_VIEW_COUNT_KEY, 1);
        instantiate(buildRootScene, sceneRoot());
        step();
    }
    /// Presses once it can, as an impatient player would.
    void confirmOn(std::string_view button)
    {
        // The name is used for waiting and not for aiming. Confirm goes to the main button of the
        // screen in front, so callers must name that one.
        ASSERT_TRUE(runUntil([&] { return reachable(button); })) << button;
        pressConfirm();
    }
    static bool isIn(GAME_STATE state) { return IRunningGame::isInState(state); }
    /// As a frame that took long enough for all of them to arrive.
    int togglesInOneFrame(std::initializer_list<Key> keys)
    {
        // No step comes between the keys, so the single step below has to deal with them all.
        for (const Key key : keys)
            send(key);
        step();
        return std::exchange(window->toggles, 0);
    }

    // Member initialisers run before the constructor's body, so the window exists by the time it
    // is handed to the ports. Sharing it lets the tests read the count.
    std::shared_ptr<FullscreenToggles> window = std::make_shared<FullscreenToggles>();
    GameTable table{*this};
};

TEST_F(Keyboard, EnterPlaysStartsAndReplaysButLeavesAGameInPlayAlone)
{
    confirmOn("play");
    confirmOn("start");
    table.awaitGrid();
    // Kept to compare addresses: the same grid after the three keys means that none of them dealt
    // a new one or restarted the game.
    const GridInfo* grid = &table.grid();
    for (const Key key : {Key::CONFIRM, Key::CONFIRM, Key::HOME})
        press(key);
    run(1);
    EXPECT_TRUE(isIn(GAME_STATE::GAME_IN_PROGRESS));
    EXPECT_EQ(&table.grid(), grid);
    EXPECT_FALSE(reachable("play"));
    EXPECT_EQ(IRunningGame::current->getCurrentGameStatistics().numGridsCleared(), 0);

    // A wrong answer ends the game, after which the same Confirm that did nothing in play presses
    // "restart".
    table.swipe(table.wrongAnswer().value());
    ASSERT_TRUE(runUntil([this] { return reachable("restart"); }));
    EXPECT_TRUE(isIn(GAME_STATE::GAME_OVER));
    EXPECT_FALSE(reachable("play"));
    pressConfirm();
    EXPECT_TRUE(runUntil([] { return isIn(GAME_STATE::GAME_READY_TO_START); }));
}

TEST_F(Keyboard, EachFullscreenKeyTogglesOnceThoughOneFrameHoldsSeveral)
{
    const std::initializer_list<Key> keys{Key::FULLSCREEN, Key::ALT_CONFIRM, Key::FULLSCREEN};
    EXPECT_EQ(togglesInOneFrame(keys), 3);
    confirmOn("play");
    confirmOn("start");
    table.awaitGrid();
    // Of the same three keys the two FULLSCREEN ones still count in play.
    EXPECT_EQ(togglesInOneFrame(keys), 2) << "Alt+Enter is left to the game";
}

TEST_F(Keyboard, ANodeThatCoversTheMainButtonTakesThePress)
{
    ASSERT_TRUE(runUntil([this] { return reachable("play"); }));
    // The last child added to the root lies in front of the opening, and being touchable it stands
    // between the key and the play button.
    Node& cover = sceneRoot().addChild("Cover");
    cover.setTouchable(true);
    pressConfirm();
    run(1);
    EXPECT_FALSE(IRunningGame::current);
    cover.destroy();
    // Lets the cover go before the key is pressed again; the same press must now start a game.
    step();
    press(Key::CONFIRM);
    EXPECT_TRUE(runUntil([] { return IRunningGame::current.get() != nullptr; }));
}

} // namespace
} // namespace bristlow
