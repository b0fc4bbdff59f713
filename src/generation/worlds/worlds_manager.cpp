/*
 * Builds the worlds of a game mode from the catalogue and moves the world in progress along them.
 * The static functions work the rank order out afresh from the catalogue and the language at each
 * call, while the World objects stay as the last reset made them. Both sides filter through
 * isListed, so ranks and objects agree as long as the language does not change between resets. A
 * reset empties the world in progress, rebuilds the list and then picks the saved start world.
 */
#include "generation/worlds/worlds_manager.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/storage/z_player_prefs.h"
#include "generation/worlds/world_catalogue.h"

namespace bristlow {
namespace {

// Shared by the rank functions and instantiateWorlds; a filter in just one of them would let a
// rank name a world that has no object.
bool isListed(const WorldDefinition& world)
{
    return world.kind != WorldKind::ALPHABET || LocalizationManager::isCurrentLanguageEnglish();
}

// Keeps the catalogue's order. An index in the result is a rank only if the predicate accepts each
// kind.
template <class Predicate>
std::vector<std::string> listedIdsWhere(Predicate wanted)
{
    std::vector<std::string> ids;
    for (const WorldDefinition& world : worldCatalogue())
        if (isListed(world) && wanted(world.kind))
            ids.push_back(world.id);
    return ids;
}

} // namespace

void WorldsManager::onCreate()
{
    currentWorldsManager = this;
}

void WorldsManager::resetWorldsManager(GAME_MODE gameMode)
{
    // Must be emptied first: setNextWorld takes an empty handle as the sign to begin at the saved
    // world, and would otherwise step on from the old one.
    currentWorldInProgress = nullptr;
    instantiateWorlds(gameMode);
    setNextWorld();
}

void WorldsManager::resetForGame(GAME_MODE gameMode, const std::string& worldId)
{
    // Saved before the reset, because setNextWorld reads this id back to choose the world.
    saveWorldSelectionScreenStartWorldId(worldId);
    resetWorldsManager(gameMode);
}

void WorldsManager::resetForRestart(GAME_MODE gameMode, const std::string& startWorldId, bool newWorldUnlocked)
{
    // Leaves the saved start world in progress. That choice stands only outside the story and when
    // a world was just unlocked.
    resetWorldsManager(gameMode);
    // Finishing the story unlocks a world that the story mode cannot play.
    if (gameMode == GAME_MODE::STORY_MODE)
        currentWorldInProgress = getWorldForId(MARATHON_WORLD_ID);
    else if (!newWorldUnlocked)
        currentWorldInProgress = getWorldForId(startWorldId);
}

void WorldsManager::instantiateWorlds(GAME_MODE gameMode)
{
    // Destroys the old World objects, so a pointer got from getWorldForId before a reset must be
    // fetched again after it.
    allWorldsIncludingEndlessLastWorldAndBonusWorldsInOrder_.clear();
    for (const WorldDefinition& world : worldCatalogue())
        if (isListed(world))
            allWorldsIncludingEndlessLastWorldAndBonusWorldsInOrder_.push_back(
                std::make_unique<World>(world, gameMode));
}

void WorldsManager::setNextWorld()
{
    // From rank 3 this gives 4. A current world that is no longer listed ranks -1, which gives 0,
    // the first world.
    const int rank = currentWorldInProgress ? getRankIndexOfWorldWithId(currentWorldInProgress->getWorldId()) + 1
                                            : getIndexOfWorldAtStart();
    // With 10 worlds listed the last rank is 9, so a step from 9 to 10 is cut back to 9.
    const int lastRank = getTotalCountOfWorldsIncludingLastEndlessWorldAndBonusWorlds() - 1;
    currentWorldInProgress = getWorldForId(getWorldIdWithRankIndex(std::min(rank, lastRank)));
}

World* WorldsManager::getWorldForId(const std::string& worldId) const
{
    for (const auto& world : allWorldsIncludingEndlessLastWorldAndBonusWorldsInOrder_)
        if (world->getWorldId() == worldId)
            return world.get();
    return nullptr;
}

std::vector<World*> WorldsManager::getPreviousWorldsbeforeWorldWithid(const std::string& worldId) const
{
    std::vector<World*> previous;
    for (const auto& world : allWorldsIncludingEndlessLastWorldAndBonusWorldsInOrder_) {
        // An id that is not in the list never ends the loop, so the result is then each unlocked
        // world.
        if (world->getWorldId() == worldId)
            break;
        if (World::isWorldUnlocked(world->getWorldId()))
            previous.push_back(world.get());
    }
    return previous;
}

bool WorldsManager::isCurrentWorldComplete(int completedLevels) const
{
    // No world in progress counts as zero levels. The test for more than zero keeps such a case
    // from being complete at once, as 0 >= 0 would have it.
    const int levels = currentWorldInProgress ? currentWorldInProgress->getNumLevelsInWorld() : 0;
    return levels > 0 && completedLevels >= levels;
}

std::vector<std::string> WorldsManager::getAllWorldIdsExcludingLastEndlessWorldAndBonusWorlds()
{
    return listedIdsWhere([](WorldKind kind) { return kind != WorldKind::MARATHON && kind != WorldKind::MIXED; });
}

std::vector<std::string> WorldsManager::getAllWorldIdsIncludingLastEndlessWorld()
{
    auto ids = getAllWorldIdsExcludingLastEndlessWorldAndBonusWorlds();
    // Goes to the end wherever the catalogue has it, so an index in this list need not be a rank.
    ids.push_back(ENDLESS_MIXED_WORLD_ID);
    return ids;
}

std::vector<std::string> WorldsManager::getAllWorldIdsIncludingLastEndlessWorldAndBonusWorlds()
{
    return listedIdsWhere([](WorldKind) { return true; });
}

int WorldsManager::getTotalCountOfWorldsExcludingLastEndlessWorldAndBonusWorlds()
{
    return static_cast<int>(getAllWorldIdsExcludingLastEndlessWorldAndBonusWorlds().size());
}

int WorldsManager::getTotalCountOfWorldsIncludingLastEndlessWorldAndBonusWorlds()
{
    // Equals the size of the full id list, as the filter is the same, but copies no strings.
    return static_cast<int>(std::ranges::count_if(worldCatalogue(), isListed));
}

int WorldsManager::getRankIndexOfWorldWithId(const std::string& worldId)
{
    const auto ids = getAllWorldIdsIncludingLastEndlessWorldAndBonusWorlds();
    const auto found = std::ranges::find(ids, worldId);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

std::string WorldsManager::getWorldIdWithRankIndex(int rank)
{
    const auto ids = getAllWorldIdsIncludingLastEndlessWorldAndBonusWorlds();
    return rank >= 0 && rank < std::ssize(ids) ? ids[rank] : std::string();
}

void WorldsManager::saveWorldSelectionScreenStartWorldId(const std::string& worldId)
{
    // The id is saved and not the rank, since ranks shift when the language adds or removes the
    // alphabet worlds.
    ZPlayerPrefs::SetString(WORLD_SELECTION_SCREEN_START_WORLD_ID_SAVE_KEY, worldId);
}

std::string WorldsManager::getSavedWorldSelectionScreenStartWorldId()
{
    return ZPlayerPrefs::GetString(WORLD_SELECTION_SCREEN_START_WORLD_ID_SAVE_KEY);
}

int WorldsManager::getIndexOfWorldAtStart()
{
    // An alphabet world saved in English ranks -1 in another language; the maximum turns that into
    // 0, the first listed world.
    return std::max(getRankIndexOfWorldWithId(getSavedWorldSelectionScreenStartWorldId()), 0);
}

} // namespace bristlow
