// The aids and the bonuses, in games that are really played.
#include "economy/aids/power_ups.h"
#include "economy/bonuses/bonuses.h"
#include "economy/economy_test.h"
#include "engine/input/key.h"
#include "engine/widgets/button.h"
#include "grid/view/grid_info.h"
#include "grid/view/markers/grid_row_column_marker_manager.h"
#include "rules/core/operator_combination.h"
#include "screens/navigation/screen_change_handler.h"
#include "session/api/running_game.h"
#include "session/bonus/bonus_manager.h"
#include "session/timer/game_timer.h"
#include "workbench/play/game_table.h"

#include <set>

namespace bristlow {
namespace {

using enum POWERUP_TYPE;
using enum BONUS_TYPE;
using enum BOOSTER_TYPE;

// Plays through GameTable and the controls on screen, then reads the outcome from the running game
// and the saved statistics. The static helpers look their object up on each call, so they still
// find the right one after quit() has relaunched.
class AidsTest : public EconomyTest {
protected:
    void play(GAME_MODE mode = GAME_MODE::STORY_MODE)
    {
        table.openGame(mode);
        table.start();
    }

    /// Ends the game, and comes back in a new launch.
    void quit()
    {
        tap("pause");
        tap("quit");
        run(1);
        restart();
    }

    void buy(BOOSTER_TYPE type)
    {
        // Earns exactly the price of the next step, so a purchase leaves the balance as it was.
        // The booster must have a step left, since the pointer is used unchecked.
        earn(booster(type).getNextUpgradeToBeUnlocked()->costInGameCurrency);
        booster(type).unlockNextUpgrade(false);
    }

    /// Returns the seconds by which the grid's time has grown.
    float use(POWERUP_TYPE aid)
    {
        // Measures the maximum time rather than the time left, so a running clock does not blur
        // the result. TIME_ADD gives 10 without boosters; an aid that leaves the maximum alone
        // gives 0.
        const float before = timer().getMaxTime();
        tap(nameOf(aid));
        return timer().getMaxTime() - before;
    }

    std::vector<Swipe> linesWithLitButtons() const
    {
        // Starts from all possible swipes and drops those without a button or with a button that
        // is less than opaque. Inactive graphics are searched too, so a hidden button is still
        // judged by its alpha.
        std::vector<Swipe> lines = possibleSwipes(table.grid().currentGridNumbers());
        std::erase_if(lines, [this](const Swipe& line) {
            const auto* button = table.grid().getGridSwipeButton(line.correctRowNum(), line.correctColNum(),
                                                                 line.correctSwipeDirection());
            return !button || button->node().findComponent<Graphic>(Search::INCLUDE_INACTIVE)->alpha() < 1;
        });
        return lines;
    }

    std::vector<std::string> linesWithButtonsOnShow() const
    {
        std::vector<std::string> lines;
        // Unlike linesWithLitButtons(), this asks whether the button can be reached, whatever its
        // alpha.
        for (const Swipe& line : possibleSwipes(table.grid().currentGridNumbers()))
            if (reachable("swipe" + line.name()))
                lines.push_back(line.name());
        return lines;
    }

    static std::size_t hintMarkers()
    {
        return GridRowColumnMarkerManager::currentGridRowColumnMarkerManager->hintRowColumnMarkerParent->children()
            .size();
    }

    static BaseBonus& bonus(BONUS_TYPE type)
    {
        // The type must be in the current list, because the search result is dereferenced without
        // a check.
        return **std::ranges::find(BonusDelegatorManager::currentDelegatorManager->currentAvailableBonusList, type,
                                   [](const auto& candidate) { return candidate->getBonusType(); });
    }

    static void claim(BONUS_TYPE type)
    {
        // The text is asked for before the claim, as the claim pays what the text offered. The
        // test that reads the diamonds from the text relies on the same order.
        bonus(type).getBonusFactorText();
        bonus(type).bonusClaimed();
    }

    /// The alpha that a node is drawn with, once every node above it has had its say.
    static float shownOpacity(const Node& node)
    {
        // Opacities multiply on the way up to the root: a node at 1 inside a parent at 0.3 is
        // drawn at 0.3.
        float opacity = 1;
        for (const Node* at = &node; at; at = at->parent())
            opacity *= at->opacity();
        return opacity;
    }

    static BasePowerUp& aidOf(POWERUP_TYPE type)
    {
        const auto aids = sceneRoot().findComponents<BasePowerUp>();
        return **std::ranges::find(aids, type, &BasePowerUp::getPowerUpType);
    }

    static GameTimer& timer() { return *sceneRoot().findComponent<GameTimer>(); }
    static IRunningGame& running() { return *IRunningGame::current; }
    static int owned(POWERUP_TYPE aid) { return statistics().getNumPowerUpsAvailableToUse(aid); }

    GameTable table{*this};
};

TEST_F(AidsTest, AnAidBlocksTheOthersOnItsGridAndLeavesTheInventory)
{
    table.openGame();
    runUntil([] { return IRunningGame::isInState(GAME_STATE::GAME_READY_TO_START); });
    // A tap before the start must have no effect, which the check on isPowerUpUsedInGame()
    // confirms.
    tap(nameOf(TIME_ADD));
    table.start();
    const CurrentGameStatistics& played = running().getCurrentGameStatistics();
    EXPECT_FALSE(played.isPowerUpUsedInGame());

    int used = 0;
    for (const POWERUP_TYPE aid : ALL_POWERUP_TYPES) {
        use(aid);
        // Taps every aid, including the one just used, and still expects the count to rise by one.
        // Clearing the grid then frees the next aid, while the used one stays out of reach.
        for (const POWERUP_TYPE other : ALL_POWERUP_TYPES)
            table.tapIfReachable(std::string(nameOf(other)));
        EXPECT_EQ(played.totalPowerUpsUsedInGame(), ++used);
        table.clearGrids(1);
        EXPECT_EQ(reachable(nameOf(aid)), nullptr);
    }
    quit();
    for (const POWERUP_TYPE aid : ALL_POWERUP_TYPES)
        EXPECT_EQ(owned(aid), 0) << nameOf(aid);
}

TEST_F(AidsTest, TheFreezeHoldsTheClockForOneGridInEveryMode)
{
    for (const GAME_MODE mode : EnumHelper::VALUES<GAME_MODE>) {
        SCOPED_TRACE(nameOf(mode));
        // Each round spends a unit, and quit() keeps that loss across the relaunch, so each mode
        // gets a new one.
        statistics().getShopStatistics().powerUpBoughtWithInGameCurrency(TIME_FREEZE, 1);
        play(mode);
        use(TIME_FREEZE);
        const float frozenAt = timer().timeLeft();
        // Runs one second longer than the clock had left, so a clock that was not frozen would
        // have run out.
        run(frozenAt + 1);
        EXPECT_EQ(timer().timeLeft(), frozenAt);

        table.clearGrids(1);
        // The freeze covers one grid only. On the next one the clock must lose a second for each
        // second run.
        const float before = timer().timeLeft();
        run(1);
        EXPECT_NEAR(before - timer().timeLeft(), 1, 0.05);
        quit();
    }
}

TEST_F(AidsTest, TheHintLightsTheAnswerAndOneDecoy)
{
    play();
    EXPECT_THAT(visibleTexts(), testing::Contains("2 Hint"));
    for (int grid = 0; grid < 20; ++grid) {
        // Besides marking lines, the hint adds one second to the grid.
        EXPECT_FLOAT_EQ(use(TWO_HINT), 1);
        step(2);
        EXPECT_EQ(hintMarkers(), 2u);
        EXPECT_THAT(linesWithLitButtons(), testing::Contains(table.rightAnswer()));
        // An upper bound, so a grid on which the answer alone stays lit passes as well.
        EXPECT_LE(linesWithLitButtons().size(), 2u);
        ASSERT_TRUE(table.tapButtonOf(table.rightAnswer()));
        table.awaitGrid();
        // The markers belong to one grid and must be gone when the next one waits.
        EXPECT_EQ(hintMarkers(), 0u);
        // The bonus gives back a unit and lets the hint be used again in the same game. Without it
        // the second round would find no hint to tap.
        claim(TWO_HINTS_POWERUP_ADD_BONUS);
    }
}

TEST_F(AidsTest, EachKeyUsesTheAidInItsSlotWhereAClickWouldAndNowhereElse)
{
    using Aids = std::array<POWERUP_TYPE, 4>;
    const Aids slots{TIME_FREEZE, TIME_ADD, TWO_HINT, TWO_SWIPE};
    const std::array keys{Key::DIGIT_1, Key::DIGIT_2, Key::DIGIT_3, Key::DIGIT_4};
    // Picks the neighbouring aid and wraps at the end: slot 3 gives (3 + 1) % 4 = 0.
    const auto next = [&](int slot) { return slots.at((slot + 1) % slots.size()); };
    // Each state has its own way of getting there and tells whether the key may work. Only the
    // first expects a use.
    const struct {
        const char* state;
        std::function<void(int slot)> setUp;
        bool uses;
    } states[]{
        {"while the grid waits for a swipe", [&](int) { play(); }, true},
        {"before the game starts",
         [&](int) {
             table.openGame();
             runUntil([] { return IRunningGame::isInState(GAME_STATE::GAME_READY_TO_START); });
         },
         false},
        {"under the pause menu",
         [&](int) {
             play();
             tap("pause");
         },
         false},
        {"under something that takes the pointer",
         [&](int) {
             play();
             // A touchable child added to the root takes the pointer away from the aid buttons,
             // and the key has to respect that as a click would.
             sceneRoot().addChild("Cover").setTouchable(true);
         },
         false},
        {"while a swipe is judged",
         [&](int) {
             play();
             // Does not wait for the next grid, so the key arrives while the swipe is still being
             // judged.
             table.swipe(table.rightAnswer());
         },
         false},
        {"while another aid is in use",
         [&](int slot) {
             play();
             use(next(slot));
         },
         false},
        {"once used up",
         [&](int slot) {
             play();
             use(slots.at(slot));
             table.clearGrids(1);
         },
         false},
    };
    for (const auto& [state, setUp, uses] : states) {
        for (int slot = 0; slot < std::ssize(slots); ++slot) {
            SCOPED_TRACE(testing::Message() << state << ", key " << slot + 1);
            restart();
            // Two extra units of each aid make sure that a refusal is not caused by an empty
            // inventory. In the last state units remain, yet the aid may not be used again in that
            // game.
            for (const POWERUP_TYPE aid : slots)
                statistics().getShopStatistics().powerUpBoughtWithInGameCurrency(aid, 2);
            setUp(slot);
            const CurrentGameStatistics& played = running().getCurrentGameStatistics();
            // Two of the states have already used an aid in their setup, so the key is measured
            // against this count and not against zero.
            const int usedBefore = played.totalPowerUpsUsedInGame();
            press(keys.at(slot));
            EXPECT_EQ(played.totalPowerUpsUsedInGame(), usedBefore + (uses ? 1 : 0));
            EXPECT_EQ(aidOf(slots.at(slot)).isPowerUpCurrentlyInUse(), uses);
        }
    }
}

TEST(HintLines, AreAllDifferentAndNoMoreThanTheGridHas)
{
    // The 2 by 2 grid has two rows and two columns, so four lines at most: asking for 9 gives
    // std::min(9, 4) = 4, and asking for 3 gives 3.
    const Swipe answer{SwipeDirection::RIGHT_TO_LEFT, 1};
    for (const int wanted : {1, 2, 3, 4, 9}) {
        const std::vector<Swipe> lines = TwoHintsPowerUp::chooseLinesToMark(answer, 2, 2, wanted);
        // Lines are told apart by row and column, without their direction. Two opposite swipes
        // along one row would count as the same line.
        std::set<std::pair<std::optional<int>, std::optional<int>>> different;
        for (const Swipe& line : lines)
            different.emplace(line.correctRowNum(), line.correctColNum());
        // The answer must come first, also when it is the only line wanted.
        EXPECT_EQ(lines.front(), answer);
        EXPECT_EQ(std::ssize(lines), std::min(wanted, 4));
        EXPECT_EQ(different.size(), lines.size());
    }
}

TEST_F(AidsTest, TwoChancesForgiveOneWrongSwipeButNotTwoAndLeaveEveryLineToSwipe)
{
    play();
    EXPECT_FLOAT_EQ(use(TWO_SWIPE), 1);
    const Swipe answer = table.rightAnswer();
    // Recorded after the aid is in use and before the slip, so that the comparison below shows
    // whether the slip closed a line.
    const std::vector<std::string> open = linesWithButtonsOnShow();
    std::vector<Swipe> wrongLines = possibleSwipes(table.grid().currentGridNumbers());
    // Another line may also satisfy the grid's combination, so differing from the answer does not
    // make a line wrong. Lines without a reachable button go as well, since the test taps the
    // chosen one later.
    std::erase_if(wrongLines, [this](const Swipe& line) {
        return table.grid().operatorCombination->accepts(line) || !reachable("swipe" + line.name());
    });
    const Swipe wrong = wrongLines.at(0);
    table.swipe(wrong);
    table.awaitGrid();
    EXPECT_TRUE(showsText("1 / 2"));
    // The same answer shows that the slip did not replace the grid.
    EXPECT_EQ(table.rightAnswer(), answer);
    EXPECT_EQ(linesWithButtonsOnShow(), open);
    ASSERT_TRUE(table.tapButtonOf(wrong)) << "the line swiped wrongly may be swiped again";
    // The second slip uses up the last chance and ends the game.
    EXPECT_TRUE(runUntil([] { return IRunningGame::isInState(GAME_STATE::GAME_OVER); }, 5));
}

TEST_F(AidsTest, BoostersMakeTheAidsStronger)
{
    play();
    // The value without boosters, against which the 15 after the purchase is to be read. It needs
    // a game of its own, because an aid works once per game.
    EXPECT_FLOAT_EQ(use(TIME_ADD), 10);
    quit();
    for (const BOOSTER_TYPE type :
         {FREE_UNITS_OF_TIME_ADD_AID_PER_GAME_BOOST, INCREASE_TIME_ADDED_IN_TIME_ADD_AID_BOOST,
          REDUCE_HINT_OPTIONS_IN_HINT_AID_BOOST, INCREASE_SWIPES_IN_MULTIPLE_SWIPE_AID_BOOST})
        buy(type);

    play();
    EXPECT_THAT(visibleTexts(), testing::Contains("1 Hint"));
    EXPECT_FLOAT_EQ(use(TIME_ADD), 15);
    table.clearGrids(1);
    use(TWO_HINT);
    // With the booster the decoy is gone and the answer is the only line lit.
    EXPECT_THAT(linesWithLitButtons(), testing::ElementsAre(table.rightAnswer()));
    table.clearGrids(1);
    use(TWO_SWIPE);
    // Without the booster the second slip would end the game. With it both are forgiven and the
    // right swipe can follow, so the three calls of clearGrids(1) add up to three grids cleared.
    for (int slip = 0; slip < 2; ++slip) {
        table.swipe(table.wrongAnswer().value());
        table.awaitGrid();
    }
    table.clearGrids(1);
    EXPECT_EQ(running().getCurrentGameStatistics().numGridsCleared(), 3);
}

TEST_F(AidsTest, AGameTakesOneUnitAndSpendsAFreeOneFirst)
{
    constexpr Color GREY{0.4, 0.4, 0.4};
    constexpr Color RED = Color::bytes(179, 54, 51);
    statistics().getShopStatistics().powerUpBoughtWithInGameCurrency(TIME_FREEZE, 2);
    // This step gives a free TIME_ADD in each game, while TIME_FREEZE has to come from the
    // inventory.
    buy(FREE_UNITS_OF_TIME_ADD_AID_PER_GAME_BOOST);
    play();
    for (const auto& [aid, free] : {std::pair{TIME_FREEZE, false}, {TIME_ADD, true}}) {
        SCOPED_TRACE(nameOf(aid));
        const Label& count = *aidOf(aid).countDisplayGUI;
        // Red marks an aid that has a free unit to use; the count turns grey once that unit is
        // spent.
        EXPECT_EQ(count.color(), free ? RED : GREY);
        use(aid);
        table.clearGrids(1);
        EXPECT_EQ(reachable(nameOf(aid)), nullptr);
        EXPECT_EQ(count.color(), GREY) << "also once the aid is dimmed";
        // Checks the count, its border and the first child of the button's face, as each could be
        // dimmed through a different parent. Each must end at 0.3, so none may be dimmed twice.
        for (const Node* part : {&count.node(), &aidOf(aid).countDisplayBorder->node(),
                                 aidOf(aid).powerupButton->face->children().front()})
            EXPECT_FLOAT_EQ(shownOpacity(*part), 0.3f) << part->name();
    }
    quit();
    // The player starts with one of each aid: 1 + 2 bought - 1 used leaves 2. The TIME_ADD used
    // was the free one, so the owned unit remains.
    EXPECT_EQ(owned(TIME_FREEZE), 2);
    EXPECT_EQ(owned(TIME_ADD), 1);
}

TEST_F(AidsTest, AnAidBoughtInTheShopIsThereInTheNextGame)
{
    play();
    // Spends the one unit the player starts with, so the next game offers none until the shop
    // sells another.
    use(TIME_ADD);
    quit();
    play();
    EXPECT_EQ(reachable(nameOf(TIME_ADD)), nullptr);
    quit();

    // Exactly the price of one TIME_ADD without boosters.
    earn(10);
    Node& shop = instantiate(PrefabPaths::STORE_TRADE_AIDS_SCREEN_PREFAB_PATH, sceneRoot());
    tap("buy TIME_ADD");
    shop.destroy();
    play();
    EXPECT_FLOAT_EQ(use(TIME_ADD), 10);
}

TEST_F(AidsTest, BonusesAreNeverOfferedButPayWhenClaimed)
{
    play();
    const CurrentGameStatistics& played = running().getCurrentGameStatistics();
    table.clearGrids(1);
    EXPECT_EQ(played.totalBonusEarnedInGame() + played.totalBonusMissedInGame(), 0);

    // Tops the score up to 800, whatever the cleared grid brought, so that the bonus of 200 makes
    // exactly 1000.
    running().addToScore(static_cast<float>(800 - running().currentGameScore()));
    claim(SCORE_ADD_BONUS);
    EXPECT_EQ(running().currentGameScore(), 1000);
    // The multiplier may not be presented at 1000 but may be at 3000. Claiming it directly works
    // at 1500 all the same and doubles the score; the 1500 gained is what the statistics record.
    EXPECT_FALSE(bonus(SCORE_MULTIPLY_BONUS).isBonusAvailableToPresent());
    running().addToScore(500);
    claim(SCORE_MULTIPLY_BONUS);
    EXPECT_EQ(running().currentGameScore(), 3000);
    EXPECT_TRUE(bonus(SCORE_MULTIPLY_BONUS).isBonusAvailableToPresent());
    EXPECT_EQ(played.bonusEarnedFactorCount()[SCORE_MULTIPLY_BONUS], 1500);

    // Reads the offer itself instead of using claim(), because the amount is needed for the
    // balance check after the relaunch.
    const int diamondsOffered = std::stoi(plainTextOf(bonus(IN_GAME_CURRENCY_ADD_BONUS).getBonusFactorText()));
    bonus(IN_GAME_CURRENCY_ADD_BONUS).bonusClaimed();
    claim(TIME_FREEZE_POWERUP_ADD_BONUS);
    claim(TWO_CHANCES_POWERUP_ADD_BONUS);
    bonus(TIME_ADD_POWERUP_ADD_BONUS).bonusMissed();
    EXPECT_EQ(played.totalBonusMissedInGame(), 1);
    quit();
    EXPECT_EQ(balance(), diamondsOffered);
    // From one unit of each aid, the two claimed bonuses bring TIME_FREEZE and TWO_SWIPE to 2. The
    // missed one leaves TIME_ADD at 1, and TWO_HINT was not touched.
    EXPECT_THAT((std::array{owned(TIME_FREEZE), owned(TIME_ADD), owned(TWO_HINT), owned(TWO_SWIPE)}),
                testing::ElementsAre(2, 1, 1, 2));
}

} // namespace
} // namespace bristlow
