#include "rules/visual/picture_rules.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"

namespace bristlow {

Puzzle PlantedOrderRule::generateInfoWrapper(int numRows, int numColumns, const Styles& styles)
{
    // The way, the grid's one colour, its look, the line's place, then the ladder and which way it runs.
    const SwipeDirection way = chooseDirection();
    const GridStyle style = Random::pick(styles);
    drawGridLook();
    const bool isRow = isAlongRow(way);
    const Swipe line{way, Random::range(0, isRow ? numRows : numColumns)};
    const int length = isRow ? numColumns : numRows;
    const Ladder contentOfStep = drawLadder(length);
    const bool runsUp = drawRunsUp();
    const auto stepAlongLine = [&](int place) { return runsUp ? place : length - 1 - place; };
    const auto contentAt = [&](int row, int column) {
        const std::optional<int> place = line.placeOf(row, column);
        if (!place || lineSteps_ == LineSteps::DRAWN_AND_REPLACED) {
            const int drawn = Random::range(0, length);
            if (!place)
                return contentOfStep(otherSteps_ == OtherSteps::ALONG_LINE ? stepAlongLine(drawn) : drawn);
        }
        return contentOfStep(stepAlongLine(*place));
    };
    return puzzleOf(fillGridInOneStyle(numRows, numColumns, style, contentAt), line);
}

bool PlantedOrderRule::drawRunsUp() const
{
    // The even coin turns the line round when it shows 1.
    return coin_ == DirectionCoin::WEIGHTED ? Util::getProbabilityBoolValue(50) : Random::range(0, 2) == 0;
}

} // namespace bristlow
