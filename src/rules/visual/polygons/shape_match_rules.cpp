/*
 * Runs two rules that count shapes matching a sample. The first fills blocks with three kinds of
 * polygon and names its sample in the sentence; the second nests one shape inside another and
 * shows its sample on the rule panel. Each sample is drawn on first request and then kept, so that
 * the judge's parameters and what the player is told describe the same thing. Samples carry no
 * size, while the shapes put on the grid or the panel have one. For the nested rule, the grid has
 * to be generated before the panel is built, because the panel picks its colour from the styles
 * stored then.
 */
#include "rules/visual/polygons/shape_match_rules.h"

#include "rules/sentences/display/rule_panels.h"
#include "rules/sentences/polygon_sentences.h"
#include "rules/visual/budgeted_fill.h"
#include "rules/visual/polygons/polygon_rule_ids.h"
#include "rules/visual/random_shapes.h"

#include <array>

namespace bristlow {
namespace {

using PatternContent = OuterInnerPolygonShapePatternGridBlockContentInfo;

constexpr int DIAMOND_EDGES = 4;
/// Triangle, diamond and circle.
constexpr std::array EDGES_OF_KINDS{3, DIAMOND_EDGES, 90};
constexpr int SIZE_AMONG_THREE = 90;
constexpr int INNER_SIZE = 35;

// The form is a fresh coin toss on each call, so two polygons with the same number of edges may
// differ in fill.
PolygonShapeInfo drawPolygon(int numEdges, OrAny<int> percentageSize)
{
    PolygonShapeInfo polygon = filledOrBorderedPolygon(numEdges);
    polygon.percentageSize = percentageSize;
    return polygon;
}

/// Its form is drawn before its kind; any size will do.
PolygonShapeInfo drawMatchInfo()
{
    // Kept as a statement of its own because C++ leaves the order of evaluating arguments open;
    // drawing both inside the call below could swap the two random draws.
    const SHAPE_FORM_TYPE form = selectShapeFormType();
    PolygonShapeInfo match = polygonOfForm(Random::pick(EDGES_OF_KINDS), form);
    match.percentageSize.reset();
    return match;
}

PatternKind drawPatternKind()
{
    return Random::range(0, 2) == 0 ? PatternKind::DIAMOND : PatternKind::SQUARE;
}

// Builds the shape without any random draw, so the panel can use it to rebuild a sample whose kind
// and form are already known.
PatternShape patternShapeOf(PatternKind kind, SHAPE_FORM_TYPE form, int percentageSize)
{
    if (kind == PatternKind::DIAMOND) {
        PolygonShapeInfo diamond = polygonOfForm(DIAMOND_EDGES, form);
        diamond.percentageSize = percentageSize;
        return diamond;
    }
    RectangleShapeInfo square = squareOfForm(form);
    square.percentageSize = percentageSize;
    return square;
}

/// The form is drawn first, then the kind when it is left open.
PatternShape selectRandomPolygonShapeInfo(std::optional<PatternKind> kind, int percentageSize)
{
    // Drawn ahead of the call for a fixed order, since the kind may need a random draw too.
    const SHAPE_FORM_TYPE form = selectShapeFormType();
    return patternShapeOf(kind ? *kind : drawPatternKind(), form, percentageSize);
}

OuterInnerPolygonShapeInfo drawPattern(PatternKind outerKind)
{
    // The caller fixes the outer kind, but the inner kind is left open and drawn for each pattern.
    // Patterns in one grid therefore share their outer kind and vary in the inner kind and in both
    // forms.
    PatternShape outer = selectRandomPolygonShapeInfo(outerKind, 100);
    return {std::move(outer), selectRandomPolygonShapeInfo(std::nullopt, INNER_SIZE)};
}

// Works on its own copy and clears the size, so that a sample describes only kind and form.
PatternShape inAnySize(PatternShape shape)
{
    shapeInfoOf(shape).percentageSize.reset();
    return shape;
}

bool fitsPatternShape(const PatternShape& shape, const PatternShape& match)
{
    // A diamond and a square are different alternatives of the variant, so they never match. The
    // check also protects the std::get calls below, which would throw std::bad_variant_access if
    // the match held the other alternative.
    if (shape.index() != match.index())
        return false;
    if (const auto* square = std::get_if<RectangleShapeInfo>(&shape))
        return RectangleShapeInfo::isRectangleShapeInfoEqual(*square, std::get<RectangleShapeInfo>(match));
    return fitsDescription(std::get<CircularShapeInfo>(shape), std::get<CircularShapeInfo>(match));
}

} // namespace

PolygonTypeInfoMatchCountMatchOperatorCombination::PolygonTypeInfoMatchCountMatchOperatorCombination(int gridStyles,
                                                                                                     int resultStyles)
    : PictureCountRule(gridStyles, resultStyles,
                       {POLYGON_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL,
                        ROW_COLUMN_COUNT_PLAYER_FRIENDLY})
{
    useChain(CircleTypeInfoMatchCountOperator{});
}

const PolygonShapeInfo& PolygonTypeInfoMatchCountMatchOperatorCombination::matchInfo() const
{
    // Without the stored value, the sentence and the parameters could each draw a different shape,
    // and the judge would count something the player was not asked for.
    if (!matchInfo_)
        matchInfo_ = drawMatchInfo();
    return *matchInfo_;
}

RuleSentence PolygonTypeInfoMatchCountMatchOperatorCombination::sentence() const
{
    return polygonKindSentence(matchInfo().shapeForm, matchInfo().numEdges().value());
}

GridBlockMatrix PolygonTypeInfoMatchCountMatchOperatorCombination::generateGridBlockInfoMatrix(int numRows,
                                                                                               int numColumns,
                                                                                               const Styles& styles)
{
    // The three kinds come in the same order in every block, and only their forms are tossed, one
    // by one. Blocks thus differ in which of their shapes are filled, not in which kinds they
    // hold.
    return fillGrid(numRows, numColumns, styles, [](int, int) {
        std::vector<ConcentricCircularShapeInfo> shapes;
        shapes.reserve(EDGES_OF_KINDS.size());
        for (const int numEdges : EDGES_OF_KINDS)
            shapes.push_back(alone(drawPolygon(numEdges, SIZE_AMONG_THREE)));
        return std::make_shared<CirclesContent>(std::move(shapes));
    });
}

int OuterInnerPolygonTypeInfoMatchCountOperator::countOf(const OuterInnerPolygonShapeInfo& pattern,
                                                         const Parameter& parameter) const
{
    // The cast gives null for a parameter of another type, and the pattern then adds 0. Otherwise
    // both the outer and the inner shape have to fit for it to add 1.
    const auto* match = dynamic_cast<const OuterInnerCircularShapeInfoOperatorComboAdditionInfo*>(&parameter);
    return match && fitsPatternShape(pattern.outerShapeInfo, match->outerMatchInfoValue) &&
           fitsPatternShape(pattern.innerShapeInfo, match->innerMatchInfoValue);
}

// Both style counts are ignored and 1 is passed on for each. The kinds are drawn here, outer
// first, because members are initialised in the order in which the class declares them.
OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination::
    OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination(int, int)
    : PictureCountRule(1, 1,
                       {OUTER_INNER_POLYGON_TYPE_INFO_PATTERN_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                        PerceivedDifficulty::HARD, ROW_COLUMN_COUNT_PLAYER_FRIENDLY}),
      outerKind_(drawPatternKind()), innerKind_(drawPatternKind())
{
    useChain(OuterInnerPolygonTypeInfoMatchCountOperator{});
}

Node& OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination::instantiateRuleDisplayGameObject()
{
    return instantiatePatternMatchRuleDisplayGameObject(targets(), getRuleText(), getGridBlockInfoForRuleTextDisplay());
}

RuleSentence OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination::sentence() const
{
    return getOuterInnerPolygonTypeInfoPatternMatchCountMatchRowColumnTextCondition();
}

const PatternShape& OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination::outerMatchInfo() const
{
    // The kind was settled in the constructor, so only the form is drawn here. The 100 is cleared
    // again at once and has no effect on matching.
    if (!outerMatchInfo_)
        outerMatchInfo_ = inAnySize(selectRandomPolygonShapeInfo(outerKind_, 100));
    return *outerMatchInfo_;
}

const PatternShape& OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination::innerMatchInfo() const
{
    if (!innerMatchInfo_)
        innerMatchInfo_ = inAnySize(selectRandomPolygonShapeInfo(innerKind_, INNER_SIZE));
    return *innerMatchInfo_;
}

Parameters OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination::parameters() const
{
    // Fetched before the list is built, so that the outer sample's form is drawn before the inner
    // one's when neither exists yet.
    const PatternShape& outer = outerMatchInfo();
    return {outerInnerParameter(outer, innerMatchInfo())};
}

GridBlockMatrix OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination::generateGridBlockInfoMatrix(
    int numRows, int numColumns, const Styles& styles)
{
    // Kept for the panel, which picks the colour of its sample from these styles.
    styles_ = styles;
    return ItemCounts::drawnOne(numRows, numColumns).fill<PatternContent>(styles, [&] {
        return drawPattern(outerKind_);
    });
}

GridBlockInfo
OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination::getGridBlockInfoForRuleTextDisplay() const
{
    const GridStyle style = Random::pick(styles_);
    // The stored samples have no size, so both shapes are built again from their kind and form,
    // the outer at 100 and the inner at 35.
    PatternShape outer = patternShapeOf(outerKind_, shapeInfoOf(outerMatchInfo()).shapeForm, 100);
    PatternShape inner = patternShapeOf(innerKind_, shapeInfoOf(innerMatchInfo()).shapeForm, INNER_SIZE);
    const auto content =
        std::make_shared<PatternContent>(std::vector{OuterInnerPolygonShapeInfo{std::move(outer), std::move(inner)}});
    content->runAppearAnimation = false;
    return {0, 0, content, style};
}

} // namespace bristlow
