// The base of every world's rule chooser. It plans a level: sizes, colour counts and the grids borrowed from
// earlier worlds. Subclasses choose the rules.
#pragma once

#include "generation/levels/grid_size_deciders.h"
#include "grid/model/grid_style_info.h"

#include <memory>
#include <string>
#include <vector>

namespace bristlow {

class GridCreationInfo;
class OperatorCombination;
class PossibleNumberGenerator;
class World;

/// One grid to be planned.
struct GridRequest {
    int currentLevelNum = 1;
    /// From 1.
    int gridNumberInLevel = 1;
    /// Grids played in the world when the level started; the same for all of its grids.
    int totalGridCountInWorldTillDate = 0;
    GridSize gridSizeBounds;
    GridStyleInfo styleInfo;
    /// The level's, which each grid copies; may be null.
    const PossibleNumberGenerator* numberGenerator = nullptr;
    bool useOnlyDiscoveredIfNoUndiscoveredExists = true;
    bool ignoreMinLevelAfterDiscovery = false;

    int overallGridNumberInWorld() const { return totalGridCountInWorldTillDate + gridNumberInLevel; }
};

/// What has been drawn for a grid by the time its rule is chosen.
struct GridDraft {
    Vec2 gridSize;
    int maxColorStylesToUse = 1;
    int maxResultColorStyles = 1;
    /// The grid's own copy, which the chooser may fit to the rule; may be null.
    std::shared_ptr<PossibleNumberGenerator> numberGenerator;
};

class WorldGridCreationCombinationsDecider {
public:
    explicit WorldGridCreationCombinationsDecider(std::string worldId);
    virtual ~WorldGridCreationCombinationsDecider() = default;

    const std::string& worldId() const { return worldId_; }
    /// For the burst and infinity modes, in which a themed world plays nothing but its own rules.
    void keepToOwnRules() { borrowsGrids_ = false; }

    /// A whole level.
    std::vector<std::shared_ptr<GridCreationInfo>> getGridCreationInfo(int currentLevelNum, int gridsRequiredCount,
                                                                       const GridSize& gridSizeBounds,
                                                                       const GridStyleInfo& styleInfo,
                                                                       int totalGridCountInWorldTillDate);
    /// One grid of this world, for its own level or another world's.
    virtual std::shared_ptr<GridCreationInfo> getGridCreationInfo(const GridRequest& request);

    static bool isSameOperatorCombination(const OperatorCombination* first, const OperatorCombination* second);
    /// Which of so many earlier worlds lends a grid: the second is twice as likely as the first, the third three
    /// times, and so on.
    static int drawPreviousWorldIndex(int count);

protected:
    virtual std::shared_ptr<OperatorCombination> getOperatorCombination(const GridRequest& request,
                                                                        const GridDraft& draft) = 0;
    /// Drawn once for a level. None, unless overridden.
    virtual std::shared_ptr<PossibleNumberGenerator> getNumberGeneratorForResultMatching(int levelNum);
    /// Every third grid, unless overridden.
    virtual bool isPreviousWorldOperatorCombinationNeeded(const GridRequest& request) const;
    /// Favours the later worlds. Null when there is none to borrow from: the grid is then this world's own.
    virtual std::shared_ptr<GridCreationInfo> getGridCreationInfoFromPreviousWorld(const GridRequest& request);

    /// The unlocked worlds before the one in progress.
    static std::vector<World*> getPreviousWorldsList();
    /// Has the lender plan the grid in its own colours, from rules discovered or not.
    static std::shared_ptr<GridCreationInfo> borrowGrid(World& lender, GridRequest request,
                                                        bool ignoreMinLevelAfterDiscovery);

private:
    std::string worldId_;
    bool borrowsGrids_ = true;
};

} // namespace bristlow
