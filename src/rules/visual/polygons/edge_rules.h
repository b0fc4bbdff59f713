// Rules about how many edges polygons have: compare them with a number, add them up, or find them in order.
#pragma once

#include "rules/visual/circle_operators.h"
#include "rules/visual/comparison.h"
#include "rules/visual/picture_rules.h"

namespace bristlow {

/// A circle has none.
std::optional<int> edgesOf(const CircularShapeInfo& shape);

/// The polygons with fewer, more or just as many edges as the number parameter.
using PolygonEdgeComparisonOperator = ComparisonCountOperator<CirclesContent, edgesOf>;
using PolygonEdgeLessThanShapeCountOperator = Comparing<PolygonEdgeComparisonOperator, NUMBER_STATUS::LESS_THAN>;
using PolygonEdgeGreaterThanShapeCountOperator = Comparing<PolygonEdgeComparisonOperator, NUMBER_STATUS::GREATER_THAN>;
using PolygonEdgeEqualToShapeCountOperator = Comparing<PolygonEdgeComparisonOperator, NUMBER_STATUS::EQUAL_TO>;

/// The edges of all of a block's polygons.
class PolygonEdgeCountOperator : public PictureCountOperator<CirclesContent> {
public:
    int countOf(const CircularShapeInfo& shape, const Parameter&) const override;
};

class EdgeComparisonRule : public PictureCountRule {
public:
    using Wording = RuleSentence (*)(int numEdges);

    EdgeComparisonRule(int gridStyles, int resultStyles, std::string_view id,
                       const PolygonEdgeComparisonOperator& counter, Wording wording);

private:
    RuleSentence sentence() const override { return wording_(numEdgesForCompare()); }
    Parameters parameters() const override { return {numberParameter(numEdgesForCompare())}; }
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

    int drawNumEdges(NUMBER_STATUS relation) const;
    /// Drawn when it is first needed, whether by the grid, the judge or the sentence.
    int numEdgesForCompare() const;

    NUMBER_STATUS counted_;
    Wording wording_;
    mutable std::optional<int> numEdgesForCompare_;
};

class NumEdgesTotalCountMatchOperatorCombination : public PictureCountRule {
public:
    NumEdgesTotalCountMatchOperatorCombination(int gridStyles, int resultStyles);

private:
    RuleSentence sentence() const override;
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;
};

/// Building a line of more than five blocks throws std::out_of_range.
class NumEdgesAscDescOrderMatchOperatorCombination : public PlantedOrderRule {
public:
    NumEdgesAscDescOrderMatchOperatorCombination(int gridStyles, int resultStyles);

private:
    RuleSentence sentence() const override;
    Ladder drawLadder(int length) const override;
};

} // namespace bristlow
