/*
 * Supplies the falling-piece loop of the base class with number blocks. A block is built only when
 * the pool has to grow, and it gets a new number, style and tilt at the start of each fall, so a
 * reused block does not look the same twice by rule. Falling is on from construction.
 */
#include "character/effects/falling_grid_blocks_animation.h"

#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "foundation/performance/performance_improvement.h"
#include "foundation/resources/prefab_paths.h"
#include "grid/block/grid_block.h"
#include "grid/contents/number_contents.h"

namespace bristlow {
namespace {

// At the average pace about 6.5 / 0.5 = 13 blocks are in the air. Falls of 7 s started 0.3 s apart
// would need about 23, so the cap of 20 can hold a start back.
constexpr FallingPieces::Pace BLOCK_PACE{.maxCountInPool = 20,
                                         .maxNumLanes = 5,
                                         .minTimeToFallDownCompletely = 6,
                                         .maxTimeToFallDownCompletely = 7,
                                         .minTimeToStartNextBlock = 0.3f,
                                         .maxTimeToStartNextBlock = 0.7f};
constexpr float BAND_HEIGHT = 0.1f;
constexpr int LARGEST_NUMBER = 5;
constexpr int MOST_TILT = 5;
constexpr int CORNER_SEGMENTS = 3;

} // namespace

FallingGridBlocksAnimation::FallingGridBlocksAnimation() : FallingPieces(BLOCK_PACE, true) {}

Node& FallingGridBlocksAnimation::instantiatePiece()
{
    return addOrnamentalBlock(node()).node().setAspectRatio(1);
}

float FallingGridBlocksAnimation::normalizedHeight() const
{
    return BAND_HEIGHT;
}

void FallingGridBlocksAnimation::decorate(Node& piece, const Sequence& /*fall*/)
{
    // The + 1 treats the upper bound as exclusive: numbers run from 1 to 5, and the tilt below
    // from -5 to 5.
    piece.get<GridBlock>()->setGridNumberDetails(
        {.gridBlockContentInfo = numberContent(Random::range(1, LARGEST_NUMBER + 1)),
         .gridStyle = gridStyleToUse.value_or(GridStyles::getGridStyleForId(gridBlockGridStyleId))});
    piece.setRotation(Random::range(-MOST_TILT, MOST_TILT + 1));
}

GridBlock& addOrnamentalBlock(Node& parent)
{
    Node& node = instantiate(PrefabPaths::GRID_BLOCK_PREFAB_PATH, parent);
    PerformanceImprovement::improveRoundedRect(node, CORNER_SEGMENTS);
    auto& block = *node.get<GridBlock>();
    block.toggleForceColorBlindMode(false);
    return block;
}

} // namespace bristlow
