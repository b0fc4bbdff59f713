// Keeps the worlds of the current game mode in rank order, and the one being played or shown.
#pragma once

#include "engine/scene/component.h"
#include "generation/worlds/world.h"

#include <vector>

namespace bristlow {

class WorldsManager : public Component {
public:
    static inline Handle<WorldsManager> currentWorldsManager;
    static constexpr auto WORLD_SELECTION_SCREEN_START_WORLD_ID_SAVE_KEY =
        "WORLD_SELECTION_SCREEN_START_WORLD_ID_SAVE_KEY";

    /// Empty until the first reset. Screens set it directly.
    Handle<World> currentWorldInProgress;

    /// Builds new worlds, with new rule choosers, and puts the saved start world in progress.
    void resetWorldsManager(GAME_MODE gameMode);
    /// A reset for playing this world, which also becomes the saved start world.
    void resetForGame(GAME_MODE gameMode, const std::string& worldId);
    /// A reset for playing again: the world just unlocked, or else the one that the last game started in.
    /// A story is always the marathon.
    void resetForRestart(GAME_MODE gameMode, const std::string& startWorldId, bool newWorldUnlocked);
    /// Stays on the last world.
    void setNextWorld();

    /// Null when the current list has no such world.
    World* getWorldForId(const std::string& worldId) const;
    /// Only the unlocked ones.
    std::vector<World*> getPreviousWorldsbeforeWorldWithid(const std::string& worldId) const;
    /// Never, for a world without a last level.
    bool isCurrentWorldComplete(int completedLevels) const;

    // The rank order needs no instance. It leaves the alphabet worlds out unless the language is English.
    static std::vector<std::string> getAllWorldIdsExcludingLastEndlessWorldAndBonusWorlds();
    // Kept by design: nothing in the game calls it.
    static std::vector<std::string> getAllWorldIdsIncludingLastEndlessWorld();
    static std::vector<std::string> getAllWorldIdsIncludingLastEndlessWorldAndBonusWorlds();
    static int getTotalCountOfWorldsExcludingLastEndlessWorldAndBonusWorlds();
    static int getTotalCountOfWorldsIncludingLastEndlessWorldAndBonusWorlds();
    /// -1 for an id that is not listed.
    static int getRankIndexOfWorldWithId(const std::string& worldId);
    /// Empty for a rank outside the order.
    static std::string getWorldIdWithRankIndex(int rank);

    static void saveWorldSelectionScreenStartWorldId(const std::string& worldId);
    static std::string getSavedWorldSelectionScreenStartWorldId();
    static int getIndexOfWorldAtStart();

protected:
    void onCreate() override;

private:
    void instantiateWorlds(GAME_MODE gameMode);

    std::vector<std::unique_ptr<World>> allWorldsIncludingEndlessLastWorldAndBonusWorldsInOrder_;
};

} // namespace bristlow
