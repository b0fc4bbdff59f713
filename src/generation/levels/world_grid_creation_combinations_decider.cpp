/*
 * Plans a level one grid at a time, each either borrowed from an earlier world or made by this
 * one. An own grid is built in a fixed order: size, colours, rule, and last the cut to the rule's
 * size limit, as each step needs the one before. The rule comes from the subclass through
 * getOperatorCombination, which sees the earlier draws in the draft. A borrowed grid takes the
 * same path in the lender's decider, with a changed copy of the request.
 */
#include "generation/levels/world_grid_creation_combinations_decider.h"

#include "engine/core/random.h"
#include "foundation/developer/test_op_combo.h"
#include "generation/worlds/worlds_manager.h"
#include "rules/core/grid_creation_info.h"

namespace bristlow {
namespace {

/// A world eases the player in with the smallest grids.
constexpr int NUM_WARM_UP_GRIDS = 2;
constexpr Vec2 WARM_UP_SIZE{2, 2};
constexpr int BORROW_EVERY = 3;

/// In percent; what is left is the chance of three colours.
struct ColourOdds {
    // Rows must stay sorted by this area, because the lookup is a binary search.
    int maxArea;
    int one;
    int two;
};
constexpr ColourOdds COLOUR_ODDS[] = {
    {2 * 2, 100, 0}, {3 * 3, 15, 85}, {4 * 4, 0, 60}, {5 * 5, 0, 40}, {std::numeric_limits<int>::max(), 100, 0}};

int getMaxColourStylestoUseInGrid(Vec2 gridSize)
{
    const int area = static_cast<int>(gridSize.x) * static_cast<int>(gridSize.y);
    // Takes the first row whose area is not below the grid's; the last row catches everything
    // larger. A 3 x 3 grid gets the 15 and 85 row, so it never has three colours, while 4 x 4 has
    // them in 40 of 100 draws.
    const ColourOdds& odds = *std::ranges::lower_bound(COLOUR_ODDS, area, {}, &ColourOdds::maxArea);
    const int percent = Random::range(1, 101);
    if (percent <= odds.one)
        return 1;
    return percent <= odds.one + odds.two ? 2 : 3;
}

int getMaxColourStylestoUseForResultMatching(int maxColorStylesToUse)
{
    // The result can never ask for more colours than the grid itself may use.
    return Random::range(1, maxColorStylesToUse + 1);
}

int getSummationOfnNumbers(int numbers)
{
    return numbers * (numbers + 1) / 2;
}

} // namespace

WorldGridCreationCombinationsDecider::WorldGridCreationCombinationsDecider(std::string worldId)
    : worldId_(std::move(worldId))
{
}

std::vector<std::shared_ptr<GridCreationInfo>> WorldGridCreationCombinationsDecider::getGridCreationInfo(
    int currentLevelNum, int gridsRequiredCount, const GridSize& gridSizeBounds, const GridStyleInfo& styleInfo,
    int totalGridCountInWorldTillDate)
{
    // This pointer owns the generator while the request holds only a raw one, so it must outlive
    // the loop below.
    const NumberGeneratorPtr generator = getNumberGeneratorForResultMatching(currentLevelNum);
    GridRequest request{
        .currentLevelNum = currentLevelNum,
        .totalGridCountInWorldTillDate = totalGridCountInWorldTillDate,
        .gridSizeBounds = gridSizeBounds,
        .styleInfo = styleInfo,
        .numberGenerator = generator.get(),
    };

    std::vector<std::shared_ptr<GridCreationInfo>> recipes;
    // The counter is a field of the request, so the overall grid number moves on with it.
    for (; request.gridNumberInLevel <= gridsRequiredCount; ++request.gridNumberInLevel) {
        auto borrowed =
            isPreviousWorldOperatorCombinationNeeded(request) ? getGridCreationInfoFromPreviousWorld(request) : nullptr;
        // A null from the lender falls back to a grid of this world.
        recipes.push_back(borrowed ? std::move(borrowed) : getGridCreationInfo(request));
    }
    return recipes;
}

std::shared_ptr<GridCreationInfo> WorldGridCreationCombinationsDecider::getGridCreationInfo(const GridRequest& request)
{
    auto recipe = std::make_shared<GridCreationInfo>();
    // Each recipe has a style of its own, so a subclass can overwrite it without touching the
    // level's.
    recipe->gridStyleInfo = std::make_shared<GridStyleInfo>(request.styleInfo);
    if (request.numberGenerator)
        recipe->numberGenerator = request.numberGenerator->createShallowCopy();

    // Shares the recipe's generator, so whatever the chooser changes in it reaches the finished
    // grid.
    GridDraft draft{.numberGenerator = recipe->numberGenerator};
    // Drawn for a warm-up grid too, so that the draws after it are the same either way.
    draft.gridSize = request.gridSizeBounds.getNumRowsColumns(false);
    // Counted over the whole world, not the level, so a later level has no warm-up.
    if (request.overallGridNumberInWorld() <= NUM_WARM_UP_GRIDS)
        draft.gridSize = WARM_UP_SIZE;
    draft.maxColorStylesToUse = getMaxColourStylestoUseInGrid(draft.gridSize);
    draft.maxResultColorStyles = getMaxColourStylestoUseForResultMatching(draft.maxColorStylesToUse);
    recipe->operatorCombination = getOperatorCombination(request, draft);
    if (!recipe->operatorCombination)
        return nullptr;

    // A grid that has to shrink keeps the colours drawn for its full size.
    const Vec2 limit = recipe->operatorCombination->getMaxRowColumnLimit();
    // Each side is cut on its own: a 4 x 4 draft under a limit of 3 by 3 becomes 3 x 3.
    recipe->gridSize = {std::min(draft.gridSize.x, limit.x), std::min(draft.gridSize.y, limit.y)};
    return recipe;
}

int WorldGridCreationCombinationsDecider::drawPreviousWorldIndex(int count)
{
    // Index i owns the next 20 * (i + 1) tickets.
    constexpr int TICKETS_PER_STEP = 20;
    // Needs a count of at least 1. Three worlds make 6 * 20 = 120 tickets: 0 to 19 give index 0,
    // 20 to 59 index 1, and 60 to 119 index 2. The ticket is below the total, so the loop stops by
    // the last index.
    const int ticket = Random::range(0, getSummationOfnNumbers(count) * TICKETS_PER_STEP);
    int index = 0;
    while (ticket >= getSummationOfnNumbers(index + 1) * TICKETS_PER_STEP)
        ++index;
    return index;
}

bool WorldGridCreationCombinationsDecider::isSameOperatorCombination(const OperatorCombination* first,
                                                                     const OperatorCombination* second)
{
    // Rules are compared by save key, not by address. A null matches nothing, not even another
    // null.
    return first && second &&
           first->getOperatorCombinationUsedOnceSaveKey() == second->getOperatorCombinationUsedOnceSaveKey();
}

NumberGeneratorPtr WorldGridCreationCombinationsDecider::getNumberGeneratorForResultMatching(int)
{
    return nullptr;
}

bool WorldGridCreationCombinationsDecider::isPreviousWorldOperatorCombinationNeeded(const GridRequest& request) const
{
    const auto overrides = TestOpCombo::currentTestOpCombo;
    if (!borrowsGrids_ || (overrides && overrides->stopPreviousWorldoperatorCombination))
        return false;
    const int gridNumber = request.overallGridNumberInWorld();
    // Zero would also divide evenly, so it is ruled out first. With five grids already played, a
    // level of five holds grids 6 to 10 and borrows for 6 and 9.
    return gridNumber >= 1 && gridNumber % BORROW_EVERY == 0;
}

std::shared_ptr<GridCreationInfo>
WorldGridCreationCombinationsDecider::getGridCreationInfoFromPreviousWorld(const GridRequest& request)
{
    const std::vector<World*> worlds = getPreviousWorldsList();
    if (worlds.empty())
        return nullptr;
    return borrowGrid(*worlds[drawPreviousWorldIndex(static_cast<int>(worlds.size()))], request, true);
}

std::vector<World*> WorldGridCreationCombinationsDecider::getPreviousWorldsList()
{
    const auto manager = WorldsManager::currentWorldsManager;
    // An empty list makes the caller plan the grid from its own rules.
    if (!manager || !manager->currentWorldInProgress)
        return {};
    return manager->getPreviousWorldsbeforeWorldWithid(manager->currentWorldInProgress->getWorldId());
}

std::shared_ptr<GridCreationInfo> WorldGridCreationCombinationsDecider::borrowGrid(World& lender, GridRequest request,
                                                                                   bool ignoreMinLevelAfterDiscovery)
{
    // The request is a copy, so these changes do not leak into the borrower's next grids. Level
    // number, size bounds, grid counts and number generator remain the borrower's.
    request.styleInfo = lender.getGridStyleInfoToUse(request.currentLevelNum);
    request.useOnlyDiscoveredIfNoUndiscoveredExists = false;
    request.ignoreMinLevelAfterDiscovery = ignoreMinLevelAfterDiscovery;
    // The overload for one grid does not check for borrowing, so the lender does not borrow in
    // turn.
    return lender.worldGridCreationCombinationsDecider().getGridCreationInfo(request);
}

} // namespace bristlow
