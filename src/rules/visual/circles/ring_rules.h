// Rules over nests of rings: count the rings, or the nests with one kind of ring inside another.
#pragma once

#include "grid/model/shape_info.h"
#include "rules/visual/picture_rules.h"

namespace bristlow {

// Each nest draws its number of rings by itself, with no budget, so a line's total is left to
// chance.
class ConcentricCirclesCountMatchOperatorCombination : public PictureCountRule {
public:
    ConcentricCirclesCountMatchOperatorCombination(int gridStyles, int resultStyles);

private:
    RuleSentence sentence() const override;
    // The form goes to the chain as a number parameter; the counting operator itself is made
    // without arguments.
    Parameters parameters() const override { return {numberParameter(SHAPE_FORM_TYPE::BORDERED_ONLY)}; }
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;
};

/// Both forms are bordered or dashed. No nest holds the pattern twice.
class OuterInnerCircleInfoTypeCountMatchOperatorCombination : public PictureCountRule {
public:
    // Rules made this way keep to two rings and are rated NORMAL. MostRings is protected, so only
    // a subclass can ask for three.
    OuterInnerCircleInfoTypeCountMatchOperatorCombination(int gridStyles, int resultStyles, std::string_view id,
                                                          SHAPE_FORM_TYPE outer, SHAPE_FORM_TYPE inner)
        : OuterInnerCircleInfoTypeCountMatchOperatorCombination(gridStyles, resultStyles, id, outer, inner,
                                                                MostRings::TWO)
    {
    }

protected:
    // An upper limit, not a fixed number: under THREE, matches and decoys can both still have two
    // rings.
    enum class MostRings { TWO = 2, THREE = 3 };

    OuterInnerCircleInfoTypeCountMatchOperatorCombination(int gridStyles, int resultStyles, std::string_view id,
                                                          SHAPE_FORM_TYPE outer, SHAPE_FORM_TYPE inner,
                                                          MostRings mostRings);

private:
    /// Outermost first.
    using Forms = std::vector<SHAPE_FORM_TYPE>;

    RuleSentence sentence() const override;
    Parameters parameters() const override;
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

    // Draws anew at each call, so repeated calls can give different nests although the rule does
    // not change.
    ConcentricCircularShapeInfo getConcentricCircularShapeInfoContainingPattern() const;
    // Gives copies of the table's nests, those of two rings first. The order matters, because the
    // generator picks from this list at random.
    std::vector<Forms> allowedTypesWithoutContainingPattern() const;

    // Sentence, parameters and generator all read this pair, which keeps the question and the grid
    // in step.
    SHAPE_FORM_TYPE outer_;
    SHAPE_FORM_TYPE inner_;
    // Read twice while a grid is made: for the places in a matching nest, and for whether decoys
    // of three rings join the list.
    MostRings mostRings_;
};

/// Some of its nests have a third ring.
class DifficultOuterInnerCircleInfoTypeCountMatchOperatorCombination
    : public OuterInnerCircleInfoTypeCountMatchOperatorCombination {
public:
    DifficultOuterInnerCircleInfoTypeCountMatchOperatorCombination(int gridStyles, int resultStyles,
                                                                   std::string_view id, SHAPE_FORM_TYPE outer,
                                                                   SHAPE_FORM_TYPE inner)
        : OuterInnerCircleInfoTypeCountMatchOperatorCombination(gridStyles, resultStyles, id, outer, inner,
                                                                MostRings::THREE)
    {
    }
};

} // namespace bristlow
