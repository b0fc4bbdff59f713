// What the player gets for each step on sale, measured in the game that follows the purchase.
#include "economy/economy_test.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/resources/prefab_paths.h"
#include "grid/view/markers/grid_row_column_marker_manager.h"
#include "session/api/running_game.h"
#include "session/timer/game_timer.h"
#include "workbench/play/game_table.h"

namespace bristlow {
namespace {

using enum BOOSTER_TYPE;
using enum POWERUP_TYPE;

/// Each measure plays one game.
class BoostersInPlay : public EconomyTest {
public:
    float scoreAtTheStart()
    {
        play();
        return score();
    }

    float scoreForAGrid()
    {
        play();
        clearGrids(1);
        return score();
    }

    float diamondsForFourGrids()
    {
        // The balance is compared from before the game until after quit(), so diamonds paid out at
        // the end count too.
        const int before = balance();
        play();
        clearGrids(4);
        quit();
        return static_cast<float>(balance() - before);
    }

    float secondsForAGrid()
    {
        play();
        return timer().getMaxTime();
    }

    float priceOfAContinue()
    {
        playUntilAContinueIsDue();
        // Read after the four grids, so that only the continue lies between the two balances.
        const int before = balance();
        EXPECT_TRUE(loseAndContinue());
        return static_cast<float>(before - balance());
    }

    float continuesInAGame()
    {
        playUntilAContinueIsDue();
        float continues = 0;
        // Each success is one continue paid for. The first loss without an offer ends the game and
        // the loop.
        while (loseAndContinue())
            ++continues;
        return continues;
    }

    template <POWERUP_TYPE AID>
    float priceOfUsing()
    {
        // Read before the purchase in the shop. The game that follows only uses the aid and clears
        // no grid.
        const int before = balance();
        Node& shop = instantiate(PrefabPaths::STORE_TRADE_AIDS_SCREEN_PREFAB_PATH, sceneRoot());
        tap("buy " + std::string(nameOf(AID)));
        shop.destroy();
        play();
        tap(nameOf(AID));
        quit();
        return static_cast<float>(before - balance());
    }

    template <POWERUP_TYPE AID>
    float ownedUnitsSpentOn()
    {
        // Buys one unit first. The result is 1 when the game takes an owned unit and 0 when a free
        // one is used instead.
        playWith(AID);
        const int before = statistics().getNumPowerUpsAvailableToUse(AID);
        tap(nameOf(AID));
        quit();
        return static_cast<float>(before - statistics().getNumPowerUpsAvailableToUse(AID));
    }

    float secondsFromTheAid()
    {
        playWith(TIME_ADD);
        const float before = timer().getMaxTime();
        tap(nameOf(TIME_ADD));
        // Rounding removes the small error that subtracting two floats can leave.
        return std::round(timer().getMaxTime() - before);
    }

    float swipesWithTheAid()
    {
        playWith(TWO_SWIPE);
        tap(nameOf(TWO_SWIPE));
        float swipes = 0;
        // Counts the swipe that ends the game too: without the booster the first slip is forgiven
        // and the second is fatal, which gives 2.
        for (; !isOver(); ++swipes) {
            table_.swipe(table_.wrongAnswer().value());
            runUntil([this] { return table_.isGridWaiting() || isOver(); });
        }
        return swipes;
    }

    float linesMarkedByTheHint()
    {
        playWith(TWO_HINT);
        tap(nameOf(TWO_HINT));
        const auto& markers = *GridRowColumnMarkerManager::currentGridRowColumnMarkerManager;
        return static_cast<float>(markers.hintRowColumnMarkerParent->children().size());
    }

private:
    /// The same game every time, with its animations sped up.
    void play()
    {
        // Seeding before the game opens gives each measure the same grids. Readings taken as a
        // gain or a factor need this, because they compare games played before and after a
        // purchase.
        Random::seed(1);
        table_.openGame();
        Time::setScale(8);
        table_.start();
    }

    void playWith(POWERUP_TYPE aid)
    {
        statistics().getShopStatistics().powerUpBoughtWithInGameCurrency(aid, 1);
        play();
    }

    /// Goes on past the celebration of a new best score.
    void clearGrids(int count)
    {
        for (int grid = 0; grid < count; ++grid) {
            table_.swipe(table_.rightAnswer());
            // The condition also acts: it taps "continue" as soon as that can be reached, which
            // ends the wait before the next grid is there. The awaitGrid() after it covers that
            // case.
            runUntil([this] { return table_.isGridWaiting() || table_.tapIfReachable("continue"); });
            table_.awaitGrid();
        }
    }

    void playUntilAContinueIsDue()
    {
        play();
        // After four grids a lost game offers a continue, which both measures of continues depend
        // on.
        clearGrids(4);
    }

    bool loseAndContinue()
    {
        table_.swipe(table_.wrongAnswer().value());
        // Waits for either outcome, as a game without an offer goes straight to its end and would
        // otherwise never satisfy the condition.
        runUntil([this] { return reachable("payDiamonds") || isOver(); });
        if (!table_.tapIfReachable("payDiamonds"))
            return false;
        table_.awaitGrid();
        return true;
    }

    void quit()
    {
        tap("pause");
        tap("quit");
        runUntil(isOver);
    }

    // A game that is already gone counts as over, so waiting for the end does not read a null
    // pointer.
    static bool isOver() { return !IRunningGame::current || IRunningGame::isInState(GAME_STATE::GAME_OVER); }
    static float score() { return static_cast<float>(IRunningGame::current->currentGameScore()); }
    static GameTimer& timer() { return *sceneRoot().findComponent<GameTimer>(); }

    GameTable table_{*this};
};

/// For a measure that depends on the grid, and is therefore held against the game without the booster.
enum class Reading { AS_IT_IS, AS_A_GAIN, AS_A_FACTOR };

// One row of the table: which booster, how to measure it and what to expect. The entry at index n
// holds after n purchases, so the length of the list also fixes how many steps are on sale.
struct Promise {
    BOOSTER_TYPE booster;
    float (BoostersInPlay::*measure)();
    /// Before any purchase, and after each.
    std::vector<float> expected;
    Reading reading = Reading::AS_IT_IS;
};

using Play = BoostersInPlay;
// Gains start at 0 and factors at 1, since the first game is compared with itself. Every other row
// holds the measured amounts, such as a continue that falls from 30 to 6 diamonds.
const std::vector<Promise> PROMISES{
    {INITIAL_BONUS_SCORE_BOOST, &Play::scoreAtTheStart, {0, 100, 500, 1000, 2500}},
    {SCORE_MULTIPLIER_BOOST, &Play::scoreForAGrid, {1, 1.5, 2, 2.5, 3, 4, 5}, Reading::AS_A_FACTOR},
    {DIAMONDS_MULTIPLIER, &Play::diamondsForFourGrids, {2, 4, 6, 8, 10}},
    {DIAMONDS_PER_NUM_GRIDS_BOOST, &Play::diamondsForFourGrids, {2, 4}},
    {TIME_ADD_BOOST, &Play::secondsForAGrid, {0, 2, 5, 7, 10, 15, 25}, Reading::AS_A_GAIN},
    {REDUCE_COST_TO_CONTINUE_GAME_BOOST, &Play::priceOfAContinue, {30, 24, 18, 12, 6}},
    {MULTIPLE_CONTINUE_GAME_OPTIONS_BOOST, &Play::continuesInAGame, {1, 2, 3, 4, 5}},
    {REDUCE_COST_OF_TIME_FREEZE_AID_BOOST, &Play::priceOfUsing<TIME_FREEZE>, {20, 16, 12, 8, 4}},
    {REDUCE_COST_OF_TIME_ADD_AID_BOOST, &Play::priceOfUsing<TIME_ADD>, {10, 8, 6, 4, 2}},
    {REDUCE_COST_OF_MULTIPLE_SWIPE_AID_BOOST, &Play::priceOfUsing<TWO_SWIPE>, {10, 8, 6, 4, 2}},
    {REDUCE_COST_OF_HINT_AID_BOOST, &Play::priceOfUsing<TWO_HINT>, {10, 8, 6, 4, 2}},
    {INCREASE_TIME_ADDED_IN_TIME_ADD_AID_BOOST, &Play::secondsFromTheAid, {10, 15, 20, 25}},
    {INCREASE_SWIPES_IN_MULTIPLE_SWIPE_AID_BOOST, &Play::swipesWithTheAid, {2, 3, 4, 5}},
    {REDUCE_HINT_OPTIONS_IN_HINT_AID_BOOST, &Play::linesMarkedByTheHint, {2, 1}},
    {FREE_UNITS_OF_TIME_FREEZE_AID_PER_GAME_BOOST, &Play::ownedUnitsSpentOn<TIME_FREEZE>, {1, 0}},
    {FREE_UNITS_OF_TIME_ADD_AID_PER_GAME_BOOST, &Play::ownedUnitsSpentOn<TIME_ADD>, {1, 0}},
    {FREE_UNITS_OF_MULTIPLE_SWIPE_AID_PER_GAME_BOOST, &Play::ownedUnitsSpentOn<TWO_SWIPE>, {1, 0}},
    {FREE_UNITS_OF_HINT_AID_PER_GAME_BOOST, &Play::ownedUnitsSpentOn<TWO_HINT>, {1, 0}},
};

class BoostersInPlayTest : public BoostersInPlay, public testing::WithParamInterface<BOOSTER_TYPE> {};

TEST_P(BoostersInPlayTest, EveryStepOnSaleChangesTheNextGame)
{
    const auto promise = std::ranges::find(PROMISES, GetParam(), &Promise::booster);
    // Works both ways: a booster on sale must have a row, and one that is not on sale must have
    // none. The latter has nothing to measure and ends here.
    ASSERT_EQ(booster(GetParam()).isOnSale(), promise != PROMISES.end());
    if (promise == PROMISES.end())
        return;

    // Earned once for all the steps, because the balance survives the restarts.
    earn(100'000);
    // The member pointer is read from the row first, as -> binds tighter than ->*, and is then
    // called on this fixture.
    std::vector<float> measured{(this->*promise->measure)()};
    while (booster(GetParam()).getNextUpgradeToBeUnlocked()) {
        // Restarts before each purchase, so the step is bought and measured in a new launch, away
        // from the previous game.
        restart();
        booster(GetParam()).unlockNextUpgrade(false);
        measured.push_back((this->*promise->measure)());
    }

    // A copy, since the loop changes the first element too. With a reference, every later value
    // would be compared with 0 or 1 instead of the first reading.
    const float unboosted = measured.front();
    for (float& value : measured) {
        if (promise->reading == Reading::AS_A_GAIN)
            value -= unboosted;
        else if (promise->reading == Reading::AS_A_FACTOR)
            value /= unboosted;
    }
    // Scores are rounded to whole points.
    EXPECT_THAT(measured, testing::Pointwise(testing::FloatNear(0.1f), promise->expected));
}

// Runs over all booster types, including those not on sale, and names each test after its type.
INSTANTIATE_TEST_SUITE_P(All, BoostersInPlayTest, testing::ValuesIn(EnumHelper::VALUES<BOOSTER_TYPE>),
                         [](const auto& each) { return std::string(nameOf(each.param)); });

} // namespace
} // namespace bristlow
