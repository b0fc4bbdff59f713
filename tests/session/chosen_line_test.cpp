// The arrow keys' way round a grid: rows, then the columns above them, each side and each rule as it allows.
#include "engine/input/key.h"
#include "session/input/chosen_line.h"

#include <gtest/gtest.h>

namespace bristlow {
namespace {

// The sides decide what may be chosen, not the counts: ROWS_ONLY has four columns but does not
// open the top, so none of them can be reached.
constexpr OpenLines BOTH{.rows = 3, .columns = 4, .fromLeft = true, .fromRight = true, .fromTop = true};
constexpr OpenLines ROWS_ONLY{.rows = 3, .columns = 4, .fromLeft = true, .fromRight = true};
constexpr OpenLines COLUMNS_ONLY{.rows = 3, .columns = 4, .fromTop = true};
constexpr OpenLines RIGHT_SIDE{.rows = 3, .columns = 4, .fromRight = true, .fromTop = true};

// Makes the moves one after another and then asks for the line in the same grid. The choice is
// passed by reference and lives on, so a call without keys shows what an earlier choice becomes in
// another grid. In the names L and R are rows swiped from the left and right, D is a column from
// the top, and counting starts at 0.
std::string chosenAfter(ChosenLine& chosen, std::initializer_list<Key> keys, const OpenLines& open)
{
    for (const Key key : keys)
        chosen.move(key, open);
    const auto line = chosen.line(open);
    return line ? line->name() : "none";
}

using enum Key;

// Up and down go round the rows and then one stop for all the columns; left and right move along
// the columns or change a row's side. With three rows, four presses of DOWN give L0, L1, L2 and
// D0, and a fifth returns to L0. The column is remembered: from D2, DOWN leads to L0 and UP back
// to D2.
TEST(ChosenLine, ArrowsWrapAndKeepToTheLinesThatTheGridAndItsRuleAllow)
{
    const struct {
        const char* what;
        OpenLines open;
        std::initializer_list<Key> keys;
        const char* chosen;
    } cases[]{
        {"nothing before an arrow", BOTH, {}, "none"},
        {"the first arrow only shows the first row", BOTH, {UP}, "L0"},
        {"down the rows", BOTH, {DOWN, DOWN, DOWN}, "L2"},
        {"past the last row to the columns", BOTH, {DOWN, DOWN, DOWN, DOWN}, "D0"},
        {"past the columns to the first row", BOTH, {DOWN, DOWN, DOWN, DOWN, DOWN}, "L0"},
        {"up from the first row to the columns", BOTH, {DOWN, UP}, "D0"},
        {"up from the columns to the last row", BOTH, {DOWN, UP, UP}, "L2"},
        {"along the columns, wrapping both ways", BOTH, {DOWN, UP, LEFT}, "D3"},
        {"right from the last column to the first", BOTH, {DOWN, UP, LEFT, RIGHT}, "D0"},
        {"left turns a row to start on the right", BOTH, {DOWN, DOWN, LEFT}, "R1"},
        {"and right turns it back", BOTH, {DOWN, LEFT, RIGHT}, "L0"},
        {"a row keeps its way from row to row", BOTH, {DOWN, LEFT, DOWN, DOWN}, "R2"},
        {"a column keeps its place past the rows", BOTH, {DOWN, UP, RIGHT, RIGHT, DOWN, UP}, "D2"},
        {"a rule of rows never reaches a column", ROWS_ONLY, {DOWN, DOWN, DOWN, DOWN}, "L0"},
        {"nor going up", ROWS_ONLY, {DOWN, UP}, "L2"},
        {"a rule of columns starts on one", COLUMNS_ONLY, {DOWN}, "D0"},
        {"and stays on them", COLUMNS_ONLY, {DOWN, DOWN, UP, RIGHT}, "D1"},
        {"a closed side is never swiped from", RIGHT_SIDE, {DOWN, RIGHT, DOWN}, "R1"},
        {"nothing to swipe, nothing chosen", OpenLines{}, {DOWN, LEFT}, "none"},
    };
    for (const auto& [what, open, keys, expected] : cases) {
        // A fresh choice for each case, as the first arrow behaves differently from the later
        // ones.
        ChosenLine chosen;
        EXPECT_EQ(chosenAfter(chosen, keys, open), expected) << what;
    }
}

TEST(ChosenLine, ANewGridKeepsTheChoiceWhereItStillFitsAndTheNearestLineWhereItDoesNot)
{
    ChosenLine chosen;
    constexpr OpenLines FIVE{.rows = 5, .columns = 5, .fromLeft = true, .fromRight = true, .fromTop = true};
    // Five presses lead to L4 and LEFT turns it to R4. The calls without keys fit this choice to
    // each grid but do not change it: R2 is the last of three rows, and L2 has its side changed
    // because the right is closed.
    EXPECT_EQ(chosenAfter(chosen, {DOWN, DOWN, DOWN, DOWN, DOWN, LEFT}, FIVE), "R4");
    EXPECT_EQ(chosenAfter(chosen, {}, BOTH), "R2");
    EXPECT_EQ(chosenAfter(chosen, {}, {.rows = 3, .columns = 3, .fromLeft = true, .fromTop = true}), "L2");
    EXPECT_EQ(chosenAfter(chosen, {}, COLUMNS_ONLY), "D0");
    // R4 shows as R2 in this grid, and UP leads from there to R1. Counting from the stored row 4
    // would give row 3, still shown as R2, and the key would seem dead. The right side has also
    // outlasted the grid that closed it.
    EXPECT_EQ(chosenAfter(chosen, {UP}, BOTH), "R1") << "the move starts from the line that was shown";

    // From R1 up to R0, then on to the columns at D0. LEFT wraps to D4 and goes on to D3 and D2.
    EXPECT_EQ(chosenAfter(chosen, {UP, UP, LEFT, LEFT, LEFT}, FIVE), "D2");
    EXPECT_EQ(chosenAfter(chosen, {}, {.rows = 2, .columns = 2, .fromTop = true}), "D1");
    // With the columns closed, the row passed last is shown, still from its right side.
    EXPECT_EQ(chosenAfter(chosen, {}, ROWS_ONLY), "R0");
    EXPECT_EQ(chosenAfter(chosen, {}, FIVE), "D2") << "the column comes back with a rule that allows it";
}

} // namespace
} // namespace bristlow
