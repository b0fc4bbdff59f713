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

} // namespace
} // namespace bristlow
