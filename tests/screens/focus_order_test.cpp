// Tab's way round each screen: every button, row and switch in front, in reading order, and nothing beneath a box or
// on the grid, whose lines the arrows choose.
#include "app/start_up.h"
#include "engine/input/focus.h"
#include "engine/input/key.h"
#include "engine/scene/templates.h"
#include "engine/widgets/drop_down.h"
#include "support/fixtures.h"
#include "workbench/scene_catalogue.h"

#include <algorithm>

namespace bristlow {
namespace {

// One scene of the workbench and the names of the nodes that Tab must stop at in it. The scene
// string does three jobs: it is the key into sceneCatalogue(), the text printed for a failing
// parameter and, with its dashes replaced, the name of the test.
struct Stops {
    std::string scene;
    /// In reading order; the first Tab goes to the main button where there is one.
    std::vector<std::string> order;
};

// GoogleTest finds this overload through the namespace of Stops and calls it to print the
// parameter. Without it a failure would show the raw bytes of the struct instead of the scene's
// name.
void PrintTo(const Stops& stops, std::ostream* out)
{
    *out << stops.scene;
}

class FocusOrder : public GameTest, public testing::WithParamInterface<Stops> {
protected:
    // Nothing focused gives an empty string, which matches no expected stop, so a lost focus fails
    // as a plain comparison and not as a null dereference.
    std::string focused() const { return focus().focused() ? focus().focused()->name() : ""; }
};

/// Long enough for each screen to have come in, the opening's play button included.
constexpr float SETTLING_SECONDS = 6;

// The first Tab may land anywhere in the order, so the expected list is turned to begin there. If
// Tab in dialog-rating first reached "remind", the list would be remind, decline, rate, remind.
TEST_P(FocusOrder, TabVisitsEachInReadingOrderAndComesRound)
{
    const auto& [scene, order] = GetParam();
    sceneCatalogue().at(scene)(*this);
    run(SETTLING_SECONDS);
    press(Key::NEXT);
    const auto first = std::ranges::find(order, focused());
    // Stops the test when the first stop is not in the list, because first + 1 below needs an
    // iterator that points at an element.
    ASSERT_NE(first, order.end()) << focused();
    std::vector<std::string> expected(first, order.end());
    // Running up to first + 1 puts the first stop in once more at the end. The list is then one
    // longer than the order, which is how the way round is checked as well as the stops.
    expected.insert(expected.end(), order.begin(), first + 1);

    std::vector<std::string> visited{focused()};
    // One press for each stop, after the one already noted, ends on the starting node again. An
    // extra stop in the scene shifts the rest and shows up in the comparison.
    for (std::size_t each = 0; each < order.size(); ++each) {
        press(Key::NEXT);
        visited.push_back(focused());
    }
    EXPECT_EQ(visited, expected);
}

// The row of buttons that ends the game-over order. The opening has the same names but for "home"
// and "share".
const std::vector<std::string> GAME_OVER_ROW{"home", "statistics", "awards", "boosters", "shop", "share"};
const std::vector<std::string> AIDS{"TIME_FREEZE", "TIME_ADD", "TWO_HINT", "TWO_SWIPE"};

// Takes the head by value and appends to that copy, so the shared constants stay as they are. A
// braced list cannot be an operand of +, which is why the uses below spell out
// std::vector<std::string>.
std::vector<std::string> operator+(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Each entry becomes a test of its own. A button added to a screen, removed from it or moved in
// its reading order needs the same change here.
INSTANTIATE_TEST_SUITE_P(
    Workbench, FocusOrder,
    testing::Values(Stops{"opening", {"play", "options", "statistics", "awards", "boosters", "shop"}},
                    Stops{"options",
                          {"close", "backgroundMusic", "soundEffects", "colorBlindMode", "conserveBattery", "Drop-down",
                           "tutorial", "achievements", "statistics", "performance", "shopStore", "leaderboards",
                           "aboutInfo"}},
                    Stops{"statistics", {"close", "overall", "story", "burst", "infinity", "List", "graphs"}},
                    Stops{"achievements", {"close", "List"}},
                    Stops{"boosters",
                          {"close", "boostMainScreen.score", "boostMainScreen.diamonds", "boostMainScreen.time",
                           "boostMainScreen.aids", "boostMainScreen.continue", "boostMainScreen.lives"}},
                    Stops{"store", {"close", "aids", "boosters", "video", "diamond packs"}},
                    Stops{"aid-store", {"close", "buy TIME_FREEZE", "buy TIME_ADD", "buy TWO_HINT", "buy TWO_SWIPE"}},
                    Stops{"world-selection",
                          {"close", "nextWorld", "playSTORY_MODE", "helpSTORY_MODE", "difficultyHelp", "kids", "easy",
                           "medium", "hard"}},
                    Stops{"game", std::vector<std::string>{"pause"} + AIDS}, Stops{"pause", {"resume", "quit"}},
                    Stops{"continue", {"peek", "watchVideo", "payDiamonds", "noThanks"}},
                    Stops{"game-over", std::vector<std::string>{"options", "peek", "restart"} + GAME_OVER_ROW},
                    Stops{"dialog-rating", {"rate", "remind", "decline"}},
                    Stops{"tutorial-aid-help",
                          {"skip", "help.lives", "help.diamonds", "next", "help.timer", "help.TIME_FREEZE",
                           "help.TIME_ADD", "help.TWO_HINT", "help.TWO_SWIPE"}}),
    [](const auto& row) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must
        // differ from each other. The scene "game-over" becomes game_over.
        std::string name = row.param.scene;
        std::ranges::replace(name, '-', '_');
        return name;
    });

} // namespace
} // namespace bristlow

namespace bristlow {
namespace {

// Starts from the root scene, not from a single catalogue scene, so that moving from one screen to
// another and back can be tested.
class FocusThroughScreens : public GameTest {
protected:
    FocusThroughScreens()
    {
        instantiate(buildRootScene, sceneRoot());
        run(SETTLING_SECONDS);
    }
    std::string focused() const { return focus().focused() ? focus().focused()->name() : ""; }
    // Presses nothing if the name already has the focus. The limit of 20 turns a node that Tab
    // cannot reach into a failure rather than an endless loop.
    void tabTo(const std::string& name)
    {
        for (int tabs = 0; tabs < 20 && focused() != name; ++tabs)
            press(Key::NEXT);
        ASSERT_EQ(focused(), name);
    }
};

// The second Confirm lands on "close", which has the focus by then, and so shuts the screen. Each
// pass begins where the last one left the focus, on the button just tried.
TEST_F(FocusThroughScreens, EachScreenOfTheOpeningTakesTheFocusAndGivesItBack)
{
    for (const char* name : {"options", "statistics", "awards", "boosters", "shop"}) {
        tabTo(name);
        pressConfirm();
        run(1);
        EXPECT_EQ(focused(), "close") << name;
        pressConfirm();
        run(1);
        EXPECT_EQ(focused(), name);
    }
}

// Back is pressed twice and must undo one layer each time: first the open list, with the focus
// returning to the drop-down, then the options screen, with the focus returning to its button.
TEST_F(FocusThroughScreens, EscapeClosesAnOpenDropDownListAndLeavesItsScreenOpen)
{
    tabTo("options");
    pressConfirm();
    run(1);
    tabTo("Drop-down");
    pressConfirm();
    run(1);
    // With the list open the focus sits on one of its options, which has no DropDown among its
    // parents. Finding one would mean that the focus had stayed with the control.
    const auto* choice = focus().focused() ? focus().focused()->findInParents<DropDown>() : nullptr;
    ASSERT_EQ(choice, nullptr) << "the list's options take the focus";
    pressBack();
    run(1);
    EXPECT_EQ(focused(), "Drop-down");
    ASSERT_TRUE(focus().focused());
    EXPECT_FALSE(focus().focused()->get<DropDown>()->isOpen());
    pressBack();
    run(1);
    EXPECT_EQ(focused(), "options");
}

class OptionsByArrows : public GameTest {
protected:
    // Notes the focus after each press, so the node it starts from is not in the result.
    std::vector<std::string> walk(Key key, std::size_t presses)
    {
        std::vector<std::string> names;
        for (std::size_t each = 0; each < presses; ++each) {
            press(key);
            names.push_back(focus().focused() ? focus().focused()->name() : "");
        }
        return names;
    }
};

TEST_F(OptionsByArrows, DownVisitsEachRowAndUpComesBackTheSameWay)
{
    sceneCatalogue().at("options")(*this);
    run(SETTLING_SECONDS);
    press(Key::NEXT);
    ASSERT_EQ(focus().focused()->name(), "close");
    // Tab also stops at tutorial, statistics and shopStore, but Down passes them by: below the
    // drop-down it keeps to the column that begins with achievements.
    const std::vector<std::string> down{"backgroundMusic", "soundEffects", "colorBlindMode",
                                        "conserveBattery", "Drop-down",    "achievements",
                                        "performance",     "leaderboards", "aboutInfo"};
    EXPECT_EQ(walk(Key::DOWN, down.size()), down);
    // Skips aboutInfo, where the focus already stands, and reverses the other eight rows. With
    // "close" added that makes nine presses.
    std::vector<std::string> up(down.rbegin() + 1, down.rend());
    up.emplace_back("close");
    EXPECT_EQ(walk(Key::UP, up.size()), up);

    // Fresh from the left column, Up still finds the row just above.
    for (int tabs = 0; tabs < 20 && focus().focused()->name() != "tutorial"; ++tabs)
        press(Key::NEXT);
    // Up from the left column reaches the drop-down, which spans both ways down.
    EXPECT_EQ(walk(Key::UP, 2), (std::vector<std::string>{"Drop-down", "conserveBattery"}));
    // Down returns to tutorial here, though the first walk went from the same drop-down to
    // achievements. The way back therefore depends on the column that the focus came from.
    EXPECT_EQ(walk(Key::DOWN, 2), (std::vector<std::string>{"Drop-down", "tutorial"}));
}

} // namespace
} // namespace bristlow
