/*
 * Turns one catalogue row and a game mode into a playable world, and keeps the saved record of
 * which worlds are open or finished. The constructor picks the grid size and time rules at once,
 * while the rule chooser waits for its first use. The static methods work on world ids alone:
 * completion and diamond marks live in PlayerPrefsX, and isWorldUnlocked combines them with price
 * and rank, so finishing one world opens the next without a mark of its own. Payment and reporting
 * go through the shared hooks.
 */
#include "generation/worlds/world.h"

#include "foundation/developer/test_op_combo.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/storage/player_prefs_x.h"
#include "generation/levels/world_grid_creation_combinations_decider.h"
#include "generation/worlds/world_catalogue.h"
#include "generation/worlds/worlds_manager.h"

namespace bristlow {
namespace {

// From rank 1 on. Without the two alphabet worlds, the others grow faster to end on the same length.
constexpr std::array LEVELS_BY_RANK{10, 15, 15, 20, 20, 25, 25, 30, 35, 35};
constexpr std::array LEVELS_BY_RANK_WITHOUT_ALPHABETS{10, 15, 15, 20, 25, 25, 35, 35};

int levelsAtRank(int rank)
{
    // A span, since the two tables differ in length (10 and 8) and so in type.
    std::span<const int> levels = LEVELS_BY_RANK;
    if (WorldsManager::getTotalCountOfWorldsExcludingLastEndlessWorldAndBonusWorlds() != std::ssize(levels))
        levels = LEVELS_BY_RANK_WITHOUT_ALPHABETS;
    // Ranks start at 1 and the table at 0: rank 4 reads entry 3, 20 levels. Ranks below 1 read the
    // first entry, ranks past the end the last.
    return levels[std::clamp(rank, 1, static_cast<int>(levels.size())) - 1];
}

std::unique_ptr<WorldGridSizeDecider> makeGridSizeDecider(WorldKind kind, GAME_MODE mode)
{
    // Tested before the mode, so the marathon keeps its own sizes whichever mode it is listed for.
    if (kind == WorldKind::MARATHON)
        return std::make_unique<Marathon_WorldGridSizeDecider>();
    if (mode == GAME_MODE::BURST_MODE)
        return std::make_unique<BurstMode_WorldGridSizeDecider>();
    if (mode == GAME_MODE::INFINITY_MODE)
        return std::make_unique<InfiniteMode_WorldGridSizeDecider>();
    return std::make_unique<WorldGridSizeDecider>();
}

std::unique_ptr<WorldGameTime> makeGameTime(WorldKind kind, GAME_MODE mode)
{
    if (kind != WorldKind::MARATHON && mode == GAME_MODE::INFINITY_MODE)
        return std::make_unique<InfiniteMode_WorldGameTime>();
    return std::make_unique<WorldGameTime>();
}

} // namespace

World::Hooks World::hooks;

// The definition is kept by reference and must outlive the world, as the rows of worldCatalogue()
// do.
World::World(const WorldDefinition& definition, GAME_MODE listedFor)
    : definition_(definition), unlockCost_(definition.unlockCost),
      isEndlessVariant_(definition.kind != WorldKind::MARATHON && listedFor != GAME_MODE::STORY_MODE),
      gridSizeDecider_(makeGridSizeDecider(definition.kind, listedFor)),
      gameTime_(makeGameTime(definition.kind, listedFor))
{
}

// Defined here because the header only forward-declares the rule chooser, and its unique_ptr needs
// the full type to delete it.
World::~World() = default;

const std::string& World::getWorldId() const
{
    return definition_.id;
}

std::string World::getWorldName() const
{
    return LocalizationManager::getLocalizedTextWrappedInCorrectFont(definition_.nameKey);
}

std::string World::getWorldIconPrefabPath() const
{
    return std::string(definition_.iconPrefabPath);
}

bool World::isGameModeAllowed(GAME_MODE gameMode) const
{
    // True when both sides agree: the marathon in story mode, or another world in another mode.
    return (definition_.kind == WorldKind::MARATHON) == (gameMode == GAME_MODE::STORY_MODE);
}

int World::getNumLevelsInWorld() const
{
    if (definition_.kind == WorldKind::MARATHON)
        return MARATHON_WORLD_NUM_LEVELS;
    if (definition_.kind == WorldKind::MIXED || isEndlessVariant_)
        return 0;
    return levelsAtRank(WorldsManager::getRankIndexOfWorldWithId(getWorldId()));
}

int World::getTotalNumberOfGridsInWorld() const
{
    int grids = 0;
    for (int level = getNumLevelsInWorld(); level >= MIN_LEVEL_NUM_AT_WORLD_START; --level)
        grids += numGridsInLevelDecider_.getNumGridsInLevel(level);
    return grids;
}

GridStyleInfo World::getGridStyleInfoToUse(int /*currentLevelNum*/) const
{
    return definition_.theme();
}

WorldGridCreationCombinationsDecider& World::worldGridCreationCombinationsDecider()
{
    if (!worldGridCreationCombinationsDecider_) {
        worldGridCreationCombinationsDecider_ = definition_.makeChooser(getWorldId());
        // Applied once, as the chooser is made. Mixed worlds are left out because they live on
        // other worlds' rules.
        if (isEndlessVariant_ && definition_.kind != WorldKind::MIXED)
            worldGridCreationCombinationsDecider_->keepToOwnRules();
    }
    return *worldGridCreationCombinationsDecider_;
}

void World::unlockWorldUsingDiamonds(bool showInsufficientCurrencyMessage) const
{
    // Leaves before the payment hook, so an open world is not charged for.
    if (isWorldUnlocked(getWorldId()))
        return;
    if (hooks.payForUnlock(getWorldUnlockCost())) {
        // Saved before the notification goes out, so that a listener asking about this world finds
        // it open.
        markWorldAsUnlockedUsingDiamonds();
        onWorldUnlocked(getWorldId());
    } else if (showInsufficientCurrencyMessage) {
        hooks.showNotEnoughDiamonds();
    }
}

void World::markWorldAsUnlockedUsingDiamonds() const
{
    PlayerPrefsX::SetBool(getWorldUnlockMarkKey(getWorldId()), true);
}

void World::markWorldAsCompletedAtleastOnce(const std::string& worldId)
{
    const std::string nextId =
        WorldsManager::getWorldIdWithRankIndex(WorldsManager::getRankIndexOfWorldWithId(worldId) + 1);
    // Reads the mark that is set further down, so it has to run before that. An empty next id
    // means there is no world to open.
    if (!isWorldCompletedAtleastOnce(worldId) && !nextId.empty()) {
        onWorldUnlocked(nextId);
        hooks.worldUnlockedThroughGameplay(nextId);
    }
    PlayerPrefsX::SetBool(getCompletedOnceSaveKey(worldId), true);
    // Reported at every completion, not just the first.
    hooks.worldCompleted(worldId);
}

void World::onWorldUnlocked(const std::string& unlockedWorldId)
{
    WorldsManager::saveWorldSelectionScreenStartWorldId(unlockedWorldId);
    SynchronousNotificationCenter::dispatchNotification(NEW_WORLD_UNLOCKED_NOTIFICATION);
}

bool World::isWorldCompletedAtleastOnce(const std::string& worldId)
{
    return PlayerPrefsX::GetBool(getCompletedOnceSaveKey(worldId));
}

bool World::isWorldUnlocked(const std::string& worldId)
{
    const auto overrides = TestOpCombo::currentTestOpCombo;
    if (overrides && overrides->unlockAllWorlds)
        return true;
    const auto manager = WorldsManager::currentWorldsManager;
    // The listed world is asked rather than the catalogue, so a price changed through
    // setWorldUnlockCost counts here.
    const World* listed = manager ? manager->getWorldForId(worldId) : nullptr;
    if (listed && listed->getWorldUnlockCost() < 1)
        return true;
    const int rank = WorldsManager::getRankIndexOfWorldWithId(worldId);
    // Rank 0 is open from the start; rank 3 opens once rank 2 has been completed. A negative rank
    // has no predecessor, which leaves only the diamond mark.
    return rank == 0 || isWorldUnlockedThroughDiamonds(worldId) ||
           (rank > 0 && isWorldCompletedAtleastOnce(WorldsManager::getWorldIdWithRankIndex(rank - 1)));
}

bool World::isWorldUnlockedThroughDiamonds(const std::string& worldId)
{
    return PlayerPrefsX::GetBool(getWorldUnlockMarkKey(worldId));
}

std::string World::getCompletedOnceSaveKey(const std::string& worldId)
{
    // Part of the players' saves, like the diamond key below: with a changed text, marks already
    // stored would no longer be found.
    return worldId + "_COMPLETED_ATLEAST_ONCE_KEY";
}

std::string World::getWorldUnlockMarkKey(const std::string& worldId)
{
    return "WORLD_UNLOCKED_THROUGH_DIAMONDS_:_" + worldId;
}

} // namespace bristlow
