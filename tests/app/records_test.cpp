// Played games and their records: one beaten best is one celebration, unless others play on the board too.
#include "app/start_up.h"
#include "character/celebration/high_score_screen_animation.h"
#include "economy/upgrades/base_booster.h"
#include "economy/upgrades/booster_manager.h"
#include "economy/wallet/in_game_currency_global.h"
#include "engine/scene/templates.h"
#include "session/api/running_game.h"
#include "support/fixtures.h"
#include "workbench/play/game_table.h"
#include "workbench/scripted_services.h"

namespace bristlow {
namespace {

class Records : public GameTest {
protected:
    /// Clears this many grids, loses the next one, and returns how often a record was celebrated.
    int celebrationsInAGameOf(int grids, GAME_MODE mode = GAME_MODE::STORY_MODE)
    {
        table.openGame(mode);
        table.start();
        int celebrations = 0;
        for (int grid = 0; grid < grids; ++grid) {
            table.swipe(table.rightAnswer());
            EXPECT_TRUE(runUntil([this] { return table.isGridWaiting() || reachable("continue"); }));
            if (sceneRoot().findComponent<HighScoreScreenAnimation>()) {
                ++celebrations;
                pressConfirm();
            }
            table.awaitGrid();
        }
        // Where every line is right, the clock does it.
        if (const auto wrong = table.wrongAnswer())
            table.swipe(*wrong);
        EXPECT_TRUE(runUntil([this] { return !table.isGameUnderWay(); }, 120));
        table.goHome();
        return celebrations;
    }

    GameTable table{*this};
};

TEST_F(Records, ABestBeatenOnThisComputerIsCelebratedOnce)
{
    EXPECT_EQ(celebrationsInAGameOf(2), 0);
    EXPECT_EQ(celebrationsInAGameOf(6), 1);
    EXPECT_EQ(celebrationsInAGameOf(3), 0);
}

TEST_F(Records, ABoardSharedWithOthersBringsItsOwnCelebrationBack)
{
    scripted().scores.shared = true;
    EXPECT_EQ(celebrationsInAGameOf(2), 0);
    EXPECT_EQ(celebrationsInAGameOf(6), 2);
}

TEST_F(Records, TheBotsGetPastARecordBeforeTheFirstGrid)
{
    // A head start above the best opens a celebration before any grid.
    EXPECT_EQ(celebrationsInAGameOf(1, GAME_MODE::BURST_MODE), 0);
    InGameCurrencyGlobal::addToCurrency(100'000, CURRENCY_EARN_AND_USE_SOURCES::EARN_IN_GAME);
    BaseBooster& headStart = *BoosterManager::getBoosterForType(BOOSTER_TYPE::INITIAL_BONUS_SCORE_BOOST);
    while (headStart.getNextUpgradeToBeUnlocked())
        headStart.unlockNextUpgrade(false);
    table.openGame(GAME_MODE::BURST_MODE);
    EXPECT_NO_THROW(table.start());
    EXPECT_TRUE(table.isGridWaiting());
}

} // namespace
} // namespace bristlow
