/*
 * Makes and counts circles that have a given size and, for some rules, a given form. The base rule
 * does the counting and the filling, and asks two virtual methods for a budget of forms and a
 * budget of sizes. The derived rules differ in those budgets and in which form the description
 * names. Each circle spends once from both budgets, so each must hold the grid's whole total.
 */
#include "rules/visual/circles/circle_size_rules.h"

#include "rules/sentences/circle_sentences.h"
#include "rules/visual/circles/circle_making.h"

namespace bristlow {
namespace {

using enum CircleSize;

Budget<CircleSize> drawSizeBudget(CircleSize favoured, int totalCount)
{
    // With 16 circles the favoured size gets 8 or 9; with 9 circles it gets 4.
    const int share = drawShare(totalCount, 50, 65);
    const int small = favoured == SMALL ? share : totalCount - share;
    // Big takes whatever small leaves, so the two always add up to the total.
    return {{SMALL, small}, {BIG, totalCount - small}};
}

} // namespace

CircleTypeInfoMatchCountMatchOperatorCombination::CircleTypeInfoMatchCountMatchOperatorCombination(
    int gridStyles, int resultStyles, std::string_view id, CircleSize size, SHAPE_FORM_TYPE form)
    : PictureCountRule(gridStyles, resultStyles, {id, PerceivedDifficulty::NORMAL}), size_(size), form_(form)
{
    useChain(CircleTypeInfoMatchCountOperator{});
}

RuleSentence CircleTypeInfoMatchCountMatchOperatorCombination::sentence() const
{
    return circleSizeSentence(size_ == SMALL, form_);
}

Parameters CircleTypeInfoMatchCountMatchOperatorCombination::parameters() const
{
    CircularShapeInfo match = anyCircle();
    match.shapeForm = form_;
    // The code of the size is the percentage itself, and the fill sets circles from the same code,
    // so the two compare exactly. The angles stay open.
    match.percentageSize = codeOf(size_);
    return {circleParameter(match)};
}

GridBlockMatrix CircleTypeInfoMatchCountMatchOperatorCombination::generateGridBlockInfoMatrix(int numRows,
                                                                                              int numColumns,
                                                                                              const Styles& styles)
{
    // One circle a block, though the grid draws for it.
    const int perBlock = Random::range(1, 2);
    const ItemCounts circles(numRows, numColumns, perBlock);
    // Forms and sizes are planned separately, so the number of circles that have both the counted
    // form and the counted size is left to chance.
    auto forms = getDifferentCounts(circles.total());
    auto sizes = getDifferentSizeCounts(circles.total());
    return circles.fill<CirclesContent>(styles, [&] {
        // Drawn before the size in a statement of its own, because the order in which arguments
        // are evaluated is not fixed and a seeded run could otherwise differ.
        const SHAPE_FORM_TYPE form = forms.spend();
        return alone(circleOf(form, codeOf(sizes.spend())));
    });
}

// The description and the sentence get ANY as their form, while `shown` decides only what the grid
// draws.
CircleSizeCountRule::CircleSizeCountRule(int gridStyles, int resultStyles, std::string_view id, CircleSize size,
                                         SHAPE_FORM_TYPE shown)
    : CircleTypeInfoMatchCountMatchOperatorCombination(gridStyles, resultStyles, id, size, SHAPE_FORM_TYPE::ANY),
      shown_(shown)
{
}

Budget<SHAPE_FORM_TYPE> CircleSizeCountRule::getDifferentCounts(int totalCount) const
{
    // A single kind with the whole total makes every circle the same form.
    if (shown_ != SHAPE_FORM_TYPE::ANY)
        return {{shown_, totalCount}};
    return drawFormBudget(SHAPE_FORM_TYPE::FILLED_ONLY, drawShare(totalCount, 35, 50), totalCount);
}

Budget<CircleSize> CircleSizeCountRule::getDifferentSizeCounts(int totalCount) const
{
    return drawSizeBudget(countedSize(), totalCount);
}

Budget<SHAPE_FORM_TYPE> CircleSizeAndFormCountRule::getDifferentCounts(int totalCount) const
{
    // With 9 circles the counted form gets 3; with 16 it gets 6 or 7.
    return drawFormBudget(countedForm(), drawShare(totalCount, 40, 55), totalCount);
}

Budget<CircleSize> CircleSizeAndFormCountRule::getDifferentSizeCounts(int totalCount) const
{
    return drawSizeBudget(SMALL, totalCount);
}

} // namespace bristlow
