/*
 * Checks the list of worlds that the current WorldsManager builds for a mode, and how a game moves
 * through it. A reset builds the list and picks the world in progress, so each test resets first
 * unless it looks at the state before that. Completing or buying a world changes saved progress,
 * which is asked for by world id and not through a World object. The tests then look at which
 * worlds are open, announced or chosen.
 */
#include "economy/wallet/in_game_currency_global.h"
#include "foundation/developer/test_op_combo.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/notifications/notification_center.h"
#include "generation/worlds/world_catalogue.h"
#include "generation/worlds/worlds_manager.h"
#include "support/fixtures.h"

#include <set>

namespace bristlow {
namespace {

using testing::ElementsAre;
using enum GAME_MODE;

class WorldsTest : public GameTest {
protected:
    static WorldsManager& worlds() { return *WorldsManager::currentWorldsManager; }
    static std::string inProgress() { return worlds().currentWorldInProgress->getWorldId(); }

    static std::vector<int> levelCounts(GAME_MODE mode)
    {
        // The reset outlives this call: the manager stays in the given mode at its first world,
        // and the checks after it rely on that.
        worlds().resetWorldsManager(mode);
        std::vector<int> counts;
        for (const auto& id : WorldsManager::getAllWorldIdsIncludingLastEndlessWorldAndBonusWorlds())
            counts.push_back(worlds().getWorldForId(id)->getNumLevelsInWorld());
        return counts;
    }
};

TEST_F(WorldsTest, OnlyTheMarathonEndsOutsideTheStoryList)
{
    EXPECT_THAT(levelCounts(STORY_MODE), ElementsAre(20, 10, 15, 15, 20, 20, 25, 25, 30, 35, 35, 0, 0));
    // The first world has 20 levels of 5 grids each, which makes 100.
    EXPECT_EQ(worlds().currentWorldInProgress->getTotalNumberOfGridsInWorld(), 100);
    EXPECT_FALSE(worlds().isCurrentWorldComplete(19));
    EXPECT_TRUE(worlds().isCurrentWorldComplete(20));

    for (const GAME_MODE mode : {BURST_MODE, INFINITY_MODE}) {
        // Outside the story a count of 0 stands for a world without an end, so even 1000 below
        // does not complete it. The marathon keeps its 20 levels but is not allowed in these
        // modes.
        EXPECT_THAT(levelCounts(mode), ElementsAre(20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        worlds().resetForGame(mode, TIME_WORLD_ID);
        EXPECT_TRUE(worlds().currentWorldInProgress->isGameModeAllowed(mode));
        EXPECT_FALSE(worlds().getWorldForId(MARATHON_WORLD_ID)->isGameModeAllowed(mode));
        EXPECT_FALSE(worlds().isCurrentWorldComplete(1000));
    }
}

TEST_F(WorldsTest, WithoutEnglishTheAlphabetWorldsDropOut)
{
    // Has to happen before the reset in levelCounts, which builds the list. Two worlds, one of 20
    // levels and the one of 30, then disappear, and later worlds move up in rank.
    LocalizationManager::currentLocalizationManager = nullptr;
    EXPECT_THAT(levelCounts(STORY_MODE), ElementsAre(20, 10, 15, 15, 20, 25, 25, 35, 35, 0, 0));
    EXPECT_EQ(WorldsManager::getRankIndexOfWorldWithId(TIME_WORLD_ID), 6);

    worlds().resetForGame(BURST_MODE, ALPHABET_I_WORLD_ID);
    // A request for a world that is not listed falls back to the first one. Only the manager's
    // list is shortened; the catalogue still finds the definition.
    EXPECT_EQ(inProgress(), MARATHON_WORLD_ID);
    EXPECT_NE(findWorldDefinition(ALPHABET_I_WORLD_ID), nullptr) << "the story still needs its colours";
}

TEST_F(WorldsTest, WalksTheRankOrderAndStaysOnTheLastWorld)
{
    worlds().resetWorldsManager(STORY_MODE);
    std::set<std::string> names;
    for (const WorldDefinition& world : worldCatalogue()) {
        EXPECT_EQ(inProgress(), world.id);
        // The names seen so far also count the worlds passed, so this holds only while every world
        // has a name of its own.
        EXPECT_EQ(worlds().getPreviousWorldsbeforeWorldWithid(world.id).size(), names.size());
        names.insert(worlds().currentWorldInProgress->getWorldName());
        worlds().setNextWorld();
    }
    EXPECT_EQ(names.size(), 13u);
    // The loop also calls setNextWorld on the last world, which must leave it in progress.
    EXPECT_EQ(inProgress(), NUMBERS_ONLY_MIXED_WORLD_ID);
}

TEST_F(WorldsTest, OnlyTheFirstCompletionAnnouncesTheNextWorld)
{
    int announcements = 0;
    SynchronousNotificationCenter::registerForNotification(*this, World::NEW_WORLD_UNLOCKED_NOTIFICATION,
                                                           [&] { ++announcements; });
    // Before the first reset no world is listed, so none is open for being free.
    EXPECT_TRUE(World::isWorldUnlocked(MARATHON_WORLD_ID));
    EXPECT_FALSE(World::isWorldUnlocked(BASIC_WORLD_ID));

    World::markWorldAsCompletedAtleastOnce(MARATHON_WORLD_ID);
    World::markWorldAsCompletedAtleastOnce(MARATHON_WORLD_ID);
    // Only the first of the three calls announces anything: the second repeats a completion, and
    // the last world has no next one to open.
    World::markWorldAsCompletedAtleastOnce(NUMBERS_ONLY_MIXED_WORLD_ID);
    EXPECT_EQ(announcements, 1);

    step();
    // From here on, the answers have to come from saved progress.
    restart();
    EXPECT_TRUE(World::isWorldUnlocked(BASIC_WORLD_ID));
    EXPECT_FALSE(World::isWorldUnlocked(CIRCLES_WORLD_ID));
    EXPECT_EQ(WorldsManager::getSavedWorldSelectionScreenStartWorldId(), BASIC_WORLD_ID);
    // This component opens every world asked about here, so it is added after the check that the
    // world is locked.
    sceneRoot().add<TestOpCombo>();
    EXPECT_TRUE(World::isWorldUnlocked(CIRCLES_WORLD_ID));
}

TEST_F(WorldsTest, ARestartNeverPicksAWorldThatItsModeForbids)
{
    World::markWorldAsCompletedAtleastOnce(MARATHON_WORLD_ID);
    worlds().resetForRestart(STORY_MODE, MARATHON_WORLD_ID, true);
    EXPECT_EQ(inProgress(), MARATHON_WORLD_ID);
    worlds().resetForRestart(BURST_MODE, SHAPES_WORLD_ID, false);
    EXPECT_EQ(inProgress(), SHAPES_WORLD_ID);
    // Only the last argument differs from the call before, and it moves the pick to another world.
    // The first world cannot be chosen, since this mode forbids it; completing it earlier is what
    // opened the one picked here.
    worlds().resetForRestart(BURST_MODE, SHAPES_WORLD_ID, true);
    EXPECT_EQ(inProgress(), BASIC_WORLD_ID);
}

TEST_F(WorldsTest, APricedWorldIsPaidForOnce)
{
    WorldDefinition priced = *findWorldDefinition(TIME_WORLD_ID);
    priced.unlockCost = 40;
    const World world(priced, BURST_MODE);

    // One short of the price of 40, so the attempt must change nothing.
    InGameCurrencyGlobal::addToCurrency(39, CURRENCY_EARN_AND_USE_SOURCES::EARN_IN_GAME);
    world.unlockWorldUsingDiamonds(false);
    EXPECT_FALSE(World::isWorldUnlocked(TIME_WORLD_ID));

    InGameCurrencyGlobal::addToCurrency(50, CURRENCY_EARN_AND_USE_SOURCES::EARN_IN_GAME);
    world.unlockWorldUsingDiamonds(false);
    // 39 + 50 - 40 leaves 49, enough to pay again. A second charge would bring the balance down to
    // 9, so the check below would notice it.
    world.unlockWorldUsingDiamonds(false);
    EXPECT_TRUE(World::isWorldUnlocked(TIME_WORLD_ID));
    EXPECT_EQ(InGameCurrencyGlobal::currentCurrencyCount(), 49);
}

} // namespace
} // namespace bristlow
