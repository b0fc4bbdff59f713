// A themed body of rules, played level by level: one row of the catalogue, set up for one game mode.
#pragma once

#include "engine/core/handle.h"
#include "foundation/settings/game_mode.h"
#include "generation/levels/grid_size_deciders.h"
#include "generation/levels/world_game_time.h"
#include "generation/worlds/world_ids.h"
#include "grid/model/grid_style_info.h"

#include <functional>
#include <memory>

namespace bristlow {

class WorldGridCreationCombinationsDecider;
struct WorldDefinition;

class World final : public Trackable {
public:
    static constexpr auto NEW_WORLD_UNLOCKED_NOTIFICATION = "NEW_WORLD_UNLOCKED_NOTIFICATION";

    /// What the worlds need of the wallet and of the analytics, which are built on top of them.
    struct Hooks {
        /// Takes the diamonds if the player has them, and says whether it did.
        std::function<bool(int cost)> payForUnlock = [](int) { return false; };
        std::function<void()> showNotEnoughDiamonds = [] {};
        std::function<void(const std::string& worldId)> worldUnlockedThroughGameplay = [](const std::string&) {};
        std::function<void(const std::string& worldId)> worldCompleted = [](const std::string&) {};
    };
    static Hooks hooks;

    /// In the burst and infinity modes a world has no last level, and its own pace of grid sizes.
    World(const WorldDefinition& definition, GAME_MODE listedFor);
    ~World();

    const std::string& getWorldId() const;
    std::string getWorldName() const;
    std::string getWorldIconPrefabPath() const;
    int getWorldUnlockCost() const { return unlockCost_; }
    /// In place of the catalogue's price, until the worlds are next rebuilt.
    void setWorldUnlockCost(int cost) { unlockCost_ = cost; }
    bool isGameModeAllowed(GAME_MODE gameMode) const;
    /// 0 for a world without a last level.
    int getNumLevelsInWorld() const;
    int getTotalNumberOfGridsInWorld() const;
    GridStyleInfo getGridStyleInfoToUse(int currentLevelNum) const;

    const WorldNumGridsInOneLevelDecider& numGridsInLevelDecider() const { return numGridsInLevelDecider_; }
    const WorldGridSizeDecider& gridSizeDecider() const { return *gridSizeDecider_; }
    const WorldGameTime& gameTime() const { return *gameTime_; }
    /// The rule chooser: made on first use, and kept with all it remembers for as long as the world.
    WorldGridCreationCombinationsDecider& worldGridCreationCombinationsDecider();

    void unlockWorldUsingDiamonds(bool showInsufficientCurrencyMessage) const;
    void markWorldAsUnlockedUsingDiamonds() const;

    /// The first time, this also unlocks the next world.
    static void markWorldAsCompletedAtleastOnce(const std::string& worldId);
    static void onWorldUnlocked(const std::string& unlockedWorldId);
    static bool isWorldCompletedAtleastOnce(const std::string& worldId);
    static bool isWorldUnlocked(const std::string& worldId);
    static bool isWorldUnlockedThroughDiamonds(const std::string& worldId);
    static std::string getCompletedOnceSaveKey(const std::string& worldId);
    static std::string getWorldUnlockMarkKey(const std::string& worldId);

private:
    const WorldDefinition& definition_;
    int unlockCost_;
    bool isEndlessVariant_;
    WorldNumGridsInOneLevelDecider numGridsInLevelDecider_;
    std::unique_ptr<WorldGridSizeDecider> gridSizeDecider_;
    std::unique_ptr<WorldGameTime> gameTime_;
    std::unique_ptr<WorldGridCreationCombinationsDecider> worldGridCreationCombinationsDecider_;
};

} // namespace bristlow
