// A fixture that plans the levels of a world as a game would, and plays them.
#pragma once

#include "generation/levels/world_level_info.h"
#include "generation/worlds/worlds_manager.h"
#include "rules/core/grid_creation_info.h"
#include "support/fixtures.h"

namespace bristlow {

class PlanningTest : public GameTest {
protected:
    using Recipes = std::vector<std::shared_ptr<GridCreationInfo>>;
    using Ids = std::vector<std::string_view>;

    static void startGame(GAME_MODE mode, const std::string& worldId)
    {
        WorldsManager::currentWorldsManager->resetForGame(mode, worldId);
    }

    /// As if every earlier grid had been cleared, unless told otherwise.
    static Recipes plan(int level, std::optional<int> gridsPlayed = std::nullopt)
    {
        const int played = gridsPlayed.value_or((level - 1) * WorldNumGridsInOneLevelDecider::GRIDS_PER_LEVEL);
        return WorldLevelInfo::getWorldLevelInfoForCurrentWorld(level, played).gridCreationInfo;
    }

    static void judge(const Recipes& recipes)
    {
        for (const auto& recipe : recipes)
            recipe->operatorCombination->markOperatorResult(true);
    }

    static std::string_view idOf(const GridCreationInfo& recipe)
    {
        return recipe.operatorCombination->getOperatorCombinationUsedOnceSaveKey();
    }

    static Ids idsOf(const Recipes& recipes)
    {
        Ids ids;
        for (const auto& recipe : recipes)
            ids.push_back(idOf(*recipe));
        return ids;
    }
};

} // namespace bristlow
