// Count what matches a sample: a shape that the sentence names, or a nested pattern that is shown beside it.
#pragma once

#include "rules/visual/circle_operators.h"
#include "rules/visual/picture_rules.h"

namespace bristlow {

/// Every block shows a triangle, a diamond and a circle, each filled or bordered.
class PolygonTypeInfoMatchCountMatchOperatorCombination : public PictureCountRule {
public:
    PolygonTypeInfoMatchCountMatchOperatorCombination(int gridStyles, int resultStyles);

private:
    RuleSentence sentence() const override;
    Parameters parameters() const override { return {circleParameter(matchInfo())}; }
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

    /// Its form, then its kind, drawn when the judge or the sentence first asks.
    const PolygonShapeInfo& matchInfo() const;

    mutable std::optional<PolygonShapeInfo> matchInfo_;
};

/// The patterns whose two shapes both fit an `outerInnerParameter`.
class OuterInnerPolygonTypeInfoMatchCountOperator
    : public PictureCountOperator<OuterInnerPolygonShapePatternGridBlockContentInfo> {
public:
    int countOf(const OuterInnerPolygonShapeInfo& pattern, const Parameter& parameter) const override;
};

enum class PatternKind { DIAMOND, SQUARE };

/// In one colour: a diamond or a square inside another, each filled or bordered.
class OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination : public PictureCountRule {
public:
    OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination(int gridStyles, int resultStyles);

    Node& instantiateRuleDisplayGameObject() override;

private:
    RuleSentence sentence() const override;
    Parameters parameters() const override;
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

    /// The sample on show draws a colour of its own.
    GridBlockInfo getGridBlockInfoForRuleTextDisplay() const;
    // The sample in any size, its form drawn when the judge or the panel first asks.
    const PatternShape& outerMatchInfo() const;
    const PatternShape& innerMatchInfo() const;

    /// The same throughout the grid.
    PatternKind outerKind_;
    PatternKind innerKind_;
    mutable std::optional<PatternShape> outerMatchInfo_;
    mutable std::optional<PatternShape> innerMatchInfo_;
    Styles styles_;
};

} // namespace bristlow
