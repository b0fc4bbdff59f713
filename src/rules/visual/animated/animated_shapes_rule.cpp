#include "rules/visual/animated/animated_shapes_rule.h"

#include "engine/core/random.h"
#include "rules/sentences/animation_sentences.h"
#include "rules/visual/circle_operators.h"
#include "rules/visual/random_shapes.h"

#include <map>

namespace bristlow {
namespace {

using enum ANIMATION_TYPE;

/// More moving shapes than this cannot be followed at once.
constexpr int MAX_SIZE = 2;
constexpr int SQUARE_EDGES = 4;

PolygonShapeInfo tilted(PolygonShapeInfo shape)
{
    shape.zRotationInDegrees = static_cast<float>(Random::range(0, 180));
    return shape;
}

PolygonShapeInfo arc(int percentageSize)
{
    constexpr int EDGES = 180;
    PolygonShapeInfo shape = PolygonShapeInfo::getBorderedPolygonShapeTemplate(EDGES);
    shape.percentageSize = percentageSize;
    shape.endAngle = Random::range(90, 270);
    return tilted(shape);
}

ConcentricCircularShapeInfo oneOrTwoArcs()
{
    constexpr int INNER_SIZE = 65;
    ConcentricCircularShapeInfo nest = alone(arc(100));
    if (Random::range(0, 2) == 1)
        nest.concentricCirclesShapeInfo.push_back(arc(INNER_SIZE));
    return nest;
}

ConcentricCircularShapeInfo outlinedSquare()
{
    return alone(tilted(PolygonShapeInfo::getBorderedPolygonShapeTemplate(SQUARE_EDGES)));
}

ConcentricCircularShapeInfo square()
{
    return alone(tilted(filledOrBorderedPolygon(SQUARE_EDGES)));
}

ConcentricCircularShapeInfo diamond()
{
    return alone(filledOrBorderedPolygon(SQUARE_EDGES));
}

ConcentricCircularShapeInfo circle()
{
    constexpr int EDGES = 90;
    return alone(filledOrBorderedPolygon(EDGES));
}

ConcentricCircularShapeInfo dot()
{
    constexpr int EDGES = 10;
    constexpr int SIZE = 30;
    PolygonShapeInfo shape = PolygonShapeInfo::getFilledPolygonShapeTemplate(EDGES);
    shape.percentageSize = SIZE;
    return alone(shape);
}

struct Recipe {
    /// One block's shapes, before they are set in motion.
    ConcentricCircularShapeInfo (*getConcentricShapeInfo)();
    /// Each shape does one of these.
    std::vector<Animations> possibleAnimations;
    /// The key of their name.
    std::string_view plural;
    RuleSentence (*sentence)(std::string_view plural, const ShapeInfo& counted);
    PerceivedDifficulty difficulty = PerceivedDifficulty::HARD;
    int maxColumns = 2;
};

const Recipe& recipeOf(AnimatedShapes shapes)
{
    using enum AnimatedShapes;
    static const std::vector<Animations> EITHER_TURN{{CLOCKWISE_360}, {ANTICLOCKWISE_360}};
    static const std::vector<Animations> BLINK_OR_TURN_OR_BOTH{
        {BLINKING}, {CLOCKWISE_360}, {ANTICLOCKWISE_360}, {CLOCKWISE_360, BLINKING}, {ANTICLOCKWISE_360, BLINKING},
        {NONE}};
    static const std::map<AnimatedShapes, Recipe> RECIPES{
        {TURNING_ARCS, {oneOrTwoArcs, EITHER_TURN, "partialCircles", shapesDoing}},
        {TURNING_OUTLINED_SQUARES, {outlinedSquare, EITHER_TURN, "square.plural", shapesDoing}},
        {TURNING_SQUARES, {square, EITHER_TURN, "square.plural", shapesDoing}},
        // A still diamond carries NONE, because that is what the not-blinking rules look for.
        {BLINKING_DIAMONDS,
         {diamond, {{BLINKING}, {NONE}}, "diamondShape.plural", shapesWhichAre, PerceivedDifficulty::EASY}},
        {BLINKING_TURNING_DIAMONDS, {diamond, BLINK_OR_TURN_OR_BOTH, "diamondShape.plural", shapesWhichAre}},
        {RESIZING_CIRCLES, {circle, {{EXPANDING}, {CONTRACTING}, {}}, "circle.plural", shapesDoing}},
        {DOTS_MOVING_ACROSS,
         {.getConcentricShapeInfo = dot,
          .possibleAnimations = {{LEFT_TO_RIGHT_MOVEMENT}, {RIGHT_TO_LEFT_MOVEMENT}},
          .sentence = dotsMoving,
          .maxColumns = 1}},
        {DOTS_MOVING_UP_OR_DOWN,
         {.getConcentricShapeInfo = dot,
          .possibleAnimations = {{TOP_TO_BOTTOM_MOVEMENT}, {BOTTOM_TO_TOP_MOVEMENT}},
          .sentence = dotsMoving}},
    };
    return RECIPES.at(shapes);
}

} // namespace

AnimatedShapesRule::AnimatedShapesRule(int gridStyles, int resultStyles, std::string_view id, AnimatedShapes shapes,
                                       SHAPE_FORM_TYPE form, Animations animations)
    : PictureCountRule(gridStyles, resultStyles, {id, recipeOf(shapes).difficulty, MAX_SIZE}), shapes_(shapes),
      matchInfo_(anyCircle())
{
    matchInfo_.shapeForm = form;
    matchInfo_.shapeAnimations = std::move(animations);
    useChain(CircleTypeInfoMatchCountOperator{});
}

RuleSentence AnimatedShapesRule::sentence() const
{
    const Recipe& recipe = recipeOf(shapes_);
    return recipe.sentence(recipe.plural, matchInfo_);
}

Parameters AnimatedShapesRule::parameters() const
{
    return {circleParameter(matchInfo_)};
}

GridBlockMatrix AnimatedShapesRule::generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles)
{
    const Recipe& recipe = recipeOf(shapes_);
    return fillGrid(numRows, numColumns, styles, [&](int, int) {
        ConcentricCircularShapeInfo nest = recipe.getConcentricShapeInfo();
        for (CircularShapeInfo& shape : nest.concentricCirclesShapeInfo)
            shape.shapeAnimations = Random::pick(recipe.possibleAnimations);
        auto content = std::make_shared<CirclesContent>(std::vector{std::move(nest)});
        content->maxColumns = recipe.maxColumns;
        return content;
    });
}

} // namespace bristlow
