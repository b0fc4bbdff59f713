// Find the line whose circles are in order of fill, of size or of number. Lines are two to five blocks long; building
// any other throws std::out_of_range.
#pragma once

#include "rules/visual/circle_operators.h"
#include "rules/visual/picture_rules.h"

namespace bristlow {

/// The fill angle of a block's first circle.
class CircleFillSizeOperator : public MappingOperator<CirclesContent> {
public:
    int resultOfBlock(const Value& nests, const Parameter&) const override;
};

/// The NUMBERS_ORDER of the sizes of each block's first circle.
class CircleSizesOrderOperator : public GroupOperator<CirclesContent> {
public:
    int resultOfGroup(const Values& blocks, const Parameter&) const override;
};

/// The same for their fill angles.
class CircleFillSizesOrderOperator : public GroupOperator<CirclesContent> {
public:
    int resultOfGroup(const Values& blocks, const Parameter&) const override;
};

class CirclesFillSizeAscDescOrderMatchOperatorCombination : public PlantedOrderRule {
public:
    CirclesFillSizeAscDescOrderMatchOperatorCombination(int gridStyles, int resultStyles);

private:
    RuleSentence sentence() const override;
    Ladder drawLadder(int length) const override;
};

class CirclesSizeAscDescOrderMatchOperatorCombination : public PlantedOrderRule {
public:
    CirclesSizeAscDescOrderMatchOperatorCombination(int gridStyles, int resultStyles);

protected:
    explicit CirclesSizeAscDescOrderMatchOperatorCombination(const RuleTraits& traits);

private:
    virtual CircularShapeInfo getCircularShape(int size) const;

    RuleSentence sentence() const override;
    Ladder drawLadder(int length) const override;
};

/// Some of its circles are only borders.
class DifferentTypeCirclesSizeAscDescOrderMatchOperatorCombination
    : public CirclesSizeAscDescOrderMatchOperatorCombination {
public:
    DifferentTypeCirclesSizeAscDescOrderMatchOperatorCombination(int gridStyles, int resultStyles);

private:
    CircularShapeInfo getCircularShape(int size) const override;
};

class ConcentricCirclesCountAscDescOrderMatchOperatorCombination : public PlantedOrderRule {
public:
    ConcentricCirclesCountAscDescOrderMatchOperatorCombination(int gridStyles, int resultStyles);

private:
    RuleSentence sentence() const override;
    Parameters parameters() const override { return {numberParameter(SHAPE_FORM_TYPE::BORDERED_ONLY)}; }
    Ladder drawLadder(int length) const override;
};

} // namespace bristlow
