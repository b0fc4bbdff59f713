#include "rules/visual/picture_rules.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"

namespace bristlow {

Puzzle PlantedOrderRule::generateInfoWrapper(int numRows, int numColumns, const Styles& styles)
{
    const Swipe line = chooseLine(numRows, numColumns);
    const int length = line.length(numRows, numColumns);
    const Ladder contentOfStep = drawLadder(length);
    const bool runsUp = drawRunsUp();
    const auto contentAt = [&](int row, int column) {
        const std::optional<int> place = line.placeOf(row, column);
        if (!place)
            return contentOfStep(Random::range(0, length));
        return contentOfStep(runsUp ? *place : length - 1 - *place);
    };
    return puzzleOf(fillGrid(numRows, numColumns, {Random::pick(styles)}, contentAt), line);
}

bool PlantedOrderRule::drawRunsUp() const
{
    // The even coin turns the line round when it shows 1.
    return coin_ == DirectionCoin::WEIGHTED ? Util::getProbabilityBoolValue(50) : Random::range(0, 2) == 0;
}

} // namespace bristlow
