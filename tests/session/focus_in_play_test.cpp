// In play the focus reaches the pause button and the aids, never the grid's own arrows, and gives the keys back to the
// grid as soon as an arrow chooses a line.
#include "engine/input/focus.h"
#include "engine/input/key.h"
#include "session/input/line_chooser.h"
#include "session_test.h"

namespace bristlow {
namespace {

class FocusInPlay : public SessionTest {};

TEST_F(FocusInPlay, TabReachesThePauseButtonAndAnArrowGivesTheKeysBackToTheGrid)
{
    play();
    const LineChooser& chooser = *sceneRoot().findComponent<LineChooser>();
    ASSERT_TRUE(runUntil([&] { return chooser.openLines().hasRows() || chooser.openLines().hasColumns(); }));
    step();
    press(Key::NEXT);
    ASSERT_TRUE(focus().focused());
    EXPECT_EQ(focus().focused()->name(), "pause");

    press(Key::DOWN);
    EXPECT_FALSE(focus().focused());
    EXPECT_TRUE(chooser.chosenLine());
    pressConfirm();
    EXPECT_NE(state(), GAME_PAUSED);
    EXPECT_EQ(game().numGridsCleared() + game().numGridsFailedToClear(), 1) << "Enter swiped the chosen line";
}

TEST_F(FocusInPlay, ThePauseButtonIsOutOfReachUntilItWouldPause)
{
    openGame(GAME_MODE::STORY_MODE);
    const auto focused = [] { return focus().focused() ? focus().focused()->name() : ""; };
    int tabs = 0;
    while (state() == GAME_INITIAL_ANIMATION_OR_OBJECTIVE_SCREEN_SHOW && tabs < 1000) {
        press(Key::NEXT);
        ++tabs;
        ASSERT_NE(focused(), "pause") << "after " << tabs << " presses of Tab";
    }
    ASSERT_EQ(state(), GAME_READY_TO_START);
    ASSERT_GT(tabs, 10) << "the game came in over some frames";
    for (int more = 0; more < 8 && focused() != "pause"; ++more)
        press(Key::NEXT);
    ASSERT_EQ(focused(), "pause");
    pressConfirm();
    EXPECT_EQ(state(), GAME_PAUSED);
}

TEST_F(FocusInPlay, AtGameOverTheFocusLandsOnceWhereItStays)
{
    play();
    const auto focused = [] { return focus().focused() ? focus().focused()->name() : ""; };
    ASSERT_TRUE(runUntil([&] {
        press(Key::NEXT);
        return focused() == "pause";
    }));
    // The clock runs out with the ring on show: each control that the focus rests on until the panel is still.
    std::vector<std::string> rests;
    const auto note = [&] {
        const std::string now = focused();
        if (!now.empty() && (rests.empty() || rests.back() != now))
            rests.push_back(now);
    };
    // At its own pace: the panel's pieces come in one after another.
    ASSERT_TRUE(runUntil(
        [&] {
            note();
            if (reachable("noThanks"))
                press(Key::BACK);
            return reachable("restart") != nullptr;
        },
        120));
    for (int frames = 0; frames < 300; ++frames) {
        step();
        note();
    }
    EXPECT_THAT(rests, testing::ElementsAre("pause", "restart"));
}

} // namespace
} // namespace bristlow
