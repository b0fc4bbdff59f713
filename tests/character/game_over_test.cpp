/*
 * Ends staged games and reads the panel that follows: its texts, its buttons, and where Bristlow
 * stands while it has him. A game's numbers must be set before endGame(), and its entry takes
 * ENTRY_SECONDS, so the tests run that long before they look at the result. The hint about bonus
 * worlds is checked without a panel, through the count that markGameOverInWorld keeps between
 * calls.
 */
#include "character/game_over/bonus_level_available_indication_text.h"
#include "support/staged_game_test.h"

namespace bristlow {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

using GameOverPanel = StagedGameTest;
// The length of the panel's entry: peek cannot be reached 0.1 seconds before this and can be
// tapped 0.1 seconds after it.
constexpr float ENTRY_SECONDS = 3;

// Compares two corners, so growing in place counts as well as gliding.
float drift(const Rect& from, const Rect& to)
{
    return std::max((to.min - from.min).length(), (to.max - from.max).length());
}

TEST_F(GameOverPanel, ShowsTheGameBesideTheBestOfItsMode)
{
    // The first game is better in score and grids, so the second panel has to show two different
    // numbers for each: 415 beside 9,020, and 7 beside 12.
    game->statistics->setTotalScore(9020);
    game->statistics->setNumGridsCleared(12);
    game->endGame();
    newGame();
    game->statistics->setTotalScore(415);
    game->statistics->setNumGridsCleared(7);
    game->statistics->setMoustacheLength(250);
    game->diamonds->addInGameCurrencyCountBonusBased(3);
    game->endGame();
    run(ENTRY_SECONDS + 0.1f);

    EXPECT_THAT(visibleTexts(), IsSupersetOf({"415", "9,020", "7", "12", "3", "Moustache grown : 2.50 m"}));
    EXPECT_THAT(overflowingTexts(), IsEmpty());
    EXPECT_EQ(audio().timesPlayed("swish"), 3);
    for (const char* button : {"restart", "home", "statistics", "awards", "boosters", "shop", "share"})
        EXPECT_TRUE(reachable(button)) << button;
}

TEST_F(GameOverPanel, AMoustacheThatWasAlreadyFullSaysSo)
{
    // Set before the end, so the moustache counts as full from the start and not as grown in this
    // game.
    game->moustacheLengthAtStart = 500;
    game->endGame();
    run(ENTRY_SECONDS);
    EXPECT_TRUE(showsText("Full-length moustache!"));
}

TEST_F(GameOverPanel, BorrowsBristlowWhereHeStandsAndLendsHimBackForEachPeek)
{
    const Rect place = game->bristlowCharacter().screenRect();
    game->endGame();
    // He neither glides nor grows while the panel comes in.
    for (const float seconds : {0.f, 1.5f, ENTRY_SECONDS - 0.1f - 1.5f}) {
        run(seconds);
        ASSERT_FALSE(isBristlowInTheGame());
        EXPECT_LT(drift(game->bristlowCharacter().screenRect(), place), 0.01) << seconds;
    }
    EXPECT_FALSE(reachable("peek"));
    run(0.2f);

    // Long enough for some of the taps to fall into a blink.
    for (int peek = 0; peek < 20; ++peek) {
        // The first tap hands him back to the game and hides the buttons, the second reverses
        // both. An even number of taps leaves the panel as it was.
        tap("peek");
        ASSERT_TRUE(isBristlowInTheGame() && !reachable("home"));
        tap("peek");
        ASSERT_TRUE(!isBristlowInTheGame() && reachable("home"));
    }
}

TEST_F(GameOverPanel, TheBonusWorldHintComesAfterTwoLossesInTheFirstWorldsAndThenLessOften)
{
    using namespace BonusLevelAvailableIndicationText;
    WorldsManager::currentWorldsManager->resetWorldsManager(GAME_MODE::BURST_MODE);
    EXPECT_FALSE(markGameOverInWorld(BASIC_WORLD_ID));
    // A loss in this world breaks the run, so the loss before it no longer counts towards the
    // hint.
    EXPECT_FALSE(markGameOverInWorld(NUMBERS_ONLY_MIXED_WORLD_ID)) << "starts the count again";
    EXPECT_FALSE(markGameOverInWorld(NUMBERS_I_WORLD_ID));
    EXPECT_FALSE(markGameOverInWorld(CIRCLES_WORLD_ID));
    EXPECT_THAT(markGameOverInWorld(NUMBERS_II_WORLD_ID), testing::Optional(testing::HasSubstr("Numbers")));

    // Starts at 1 and grows after each call without a hint, so it ends as the number of the call
    // that gave one. The limit of 10 stops the loop if none comes.
    int losses = 1;
    while (losses < 10 && !markGameOverInWorld(BASIC_WORLD_ID))
        ++losses;
    EXPECT_THAT(losses, testing::AnyOf(4, 5, 6));
}

} // namespace
} // namespace bristlow
