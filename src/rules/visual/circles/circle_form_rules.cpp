/*
 * Fills grids with filled, bordered and dashed circles and counts those of one form. The general
 * rule plans the mix through a form budget, and the counter compares each circle's form with the
 * one that the rule hands over as its number parameter. The tutorial rule keeps the same counting
 * and sentence but replaces the random grid with a fixed table and names the winning swipe itself.
 */
#include "rules/visual/circles/circle_form_rules.h"

#include "rules/sentences/circle_sentences.h"
#include "rules/visual/circles/circle_making.h"
#include "rules/visual/circles/circle_rule_ids.h"

namespace bristlow {

using enum SHAPE_FORM_TYPE;

CircleFormCountRule::CircleFormCountRule(int gridStyles, int resultStyles, std::string_view id, SHAPE_FORM_TYPE counted)
    : PictureCountRule(gridStyles, resultStyles, {id, PerceivedDifficulty::EASY}), counted_(counted)
{
    useChain(CircleTypeCountOperator{});
}

RuleSentence CircleFormCountRule::sentence() const
{
    switch (counted_) {
    case FILLED_ONLY: return getFilledCircleTypeCountMatchRowColumnTextCondition();
    case BORDERED_ONLY: return getBorderedCircleTypeCountMatchRowColumnTextCondition();
    // Any form other than filled or bordered gets the dashed sentence.
    default: return getDashedCircleTypeCountMatchRowColumnTextCondition();
    }
}

GridBlockMatrix CircleFormCountRule::generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles)
{
    const ItemCounts circles = ItemCounts::oneOrTwo(numRows, numColumns);
    // The budget must cover exactly as many circles as `fill` will ask for, since `spend` throws
    // once it runs dry. With 9 circles the counted form gets 3.
    auto forms = drawFormBudget(counted_, drawShare(circles.total(), 35, 50), circles.total());
    return circles.fill<CirclesContent>(styles, [&] { return alone(circleOf(forms.spend())); });
}

Tutorial_3x3_FilledCircleTypeCountMatchOperatorCombination::Tutorial_3x3_FilledCircleTypeCountMatchOperatorCombination()
    : CircleFormCountRule(2, 2, FILLED_CIRCLE_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID, FILLED_ONLY)
{
}

GridBlockMatrix
Tutorial_3x3_FilledCircleTypeCountMatchOperatorCombination::generateGridBlockInfoMatrix(int numRows, int numColumns,
                                                                                        const Styles& styles)
{
    struct Cell {
        SHAPE_FORM_TYPE form;
        int style;
    };
    // The first column holds two filled circles and the others hold none, while no row has more
    // than one. Each style is an index, so `styles` needs at least two entries.
    constexpr Cell CELLS[SIZE][SIZE]{
        {{FILLED_ONLY, 0}, {BORDERED_ONLY, 1}, {DASHED_BORDERED, 0}},
        {{DASHED_BORDERED, 0}, {BORDERED_ONLY, 0}, {DASHED_BORDERED, 1}},
        {{FILLED_ONLY, 1}, {BORDERED_ONLY, 1}, {BORDERED_ONLY, 0}},
    };
    if (numRows != SIZE || numColumns != SIZE)
        throw std::logic_error("Tutorial 3x3  filled circle grid count does not match!");
    GridBlockMatrix blocks(SIZE, SIZE);
    for (int row = 0; row < SIZE; ++row) {
        for (int column = 0; column < SIZE; ++column) {
            const Cell& cell = CELLS[row][column];
            blocks.at(row, column) = {row, column, circlesContent(alone(circleOf(cell.form))), styles.at(cell.style)};
        }
    }
    return blocks;
}

Puzzle Tutorial_3x3_FilledCircleTypeCountMatchOperatorCombination::generateInfoWrapper(int numRows, int numColumns,
                                                                                       const Styles& styles)
{
    // The answer is stated rather than searched for: swipe down along index 0, the first column. A
    // change to CELLS that moves the right line has to change this too.
    return puzzleOf(generateGridBlockInfoMatrix(numRows, numColumns, styles), {SwipeDirection::UP_TO_DOWN, 0});
}

} // namespace bristlow
