/*
 * Gives the tutorial's page scripts their shared steps: preparing an example grid that cannot be
 * swiped, and quieting the graphics of a page that has not arrived yet. A script sets up its grid
 * first and disables graphics last, so that whatever the setup switched on is covered too.
 */
#include "legacy/tutorial/base_tutorial_script.h"

#include "foundation/performance/performance_improvement.h"
#include "grid/view/grid_info.h"
#include "legacy/tutorial/tutorial_screen_creator.h"
#include "rules/core/numbers/result_rule.h"

namespace bristlow::legacy {

void BaseTutorialScript::performanceImprovementOnRoundedRect() const
{
    constexpr int CORNER_SEGMENTS = 3;
    // Inactive nodes are searched as well, since marks that are hidden now may be shown later.
    for (auto* rectangle : node().findComponents<ISegmentedCorners>(Search::INCLUDE_INACTIVE))
        rectangle->capCornerSegments(CORNER_SEGMENTS);
}

void BaseTutorialScript::disableGraphicsOnScreen() const
{
    // This runs whatever state the page is in; only the hiding below depends on it.
    performanceImprovementOnRoundedRect();
    // Nothing would bring back the graphics of a page that has already arrived.
    if (auto* page = node().findInParents<TutorialScreenCreator>(); page && page->isDisabled())
        page->disableAllGraphics();
}

void BaseTutorialScript::setUpExampleGrid(GridInfo& gridInfo)
{
    // The combination is put in place before the operator containers are set up for the grid.
    gridInfo.operatorCombination = std::make_shared<ResultMatchOperatorCombination>(1, 1);
    gridInfo.setOperatorUIContainerProperties();
    showBlocks(gridInfo);
    gridInfo.operatorUIContainers->disableAllSwipeButtons();
}

void BaseTutorialScript::showBlocks(GridInfo& gridInfo)
{
    gridInfo.runGridBlocksAppearAnimation(0.01f, false);
}

} // namespace bristlow::legacy
