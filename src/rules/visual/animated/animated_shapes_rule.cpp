/*
 * Fills blocks with shapes in motion and counts those that match one form and set of animations.
 * The AnimatedShapes value picks a row of a fixed table, which holds the drawing function, the
 * sentence, the difficulty and the column limit. The drawing functions choose motion at random and
 * know nothing of what is counted; matchInfo_ describes that, to the sentence and to the counter
 * alike.
 */
#include "rules/visual/animated/animated_shapes_rule.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "rules/sentences/animation_sentences.h"
#include "rules/visual/circle_operators.h"

#include <map>

namespace bristlow {
namespace {

using enum ANIMATION_TYPE;

/// More moving shapes than this cannot be followed at once.
constexpr int MAX_SIZE = 2;
// The diamonds are made with four edges too; unlike the squares, they are given no slant here.
constexpr int SQUARE_EDGES = 4;
// Enough edges for a polygon to pass as a circle.
constexpr int CIRCLE_EDGES = 90;

/// The rule's own weighted coin: heads a little more often than tails.
bool headsUp()
{
    return Util::getProbabilityBoolValue(50);
}

PolygonShapeInfo borderedOrFilled(int numEdges)
{
    // The form is tossed for apart from the animation, so a shape may match in one and miss in the
    // other.
    return headsUp() ? PolygonShapeInfo::getBorderedPolygonShapeTemplate(numEdges)
                     : PolygonShapeInfo::getFilledPolygonShapeTemplate(numEdges);
}

Animations turning()
{
    return {headsUp() ? CLOCKWISE_360 : ANTICLOCKWISE_360};
}

/// Turns the shape one way or the other, at a slant of its own.
PolygonShapeInfo turningAtASlant(PolygonShapeInfo shape)
{
    shape.shapeAnimations = turning();
    // Whole degrees from 0 to 179, as the upper bound is left out.
    shape.zRotationInDegrees = static_cast<float>(Random::range(0, 180));
    return shape;
}

/// One of the sets, each as likely as the others; the last is how a still shape looks.
ConcentricCircularShapeInfo doingOneOf(PolygonShapeInfo shape, const std::vector<Animations>& sets)
{
    shape.shapeAnimations = Random::pick(sets);
    return alone(shape);
}

ConcentricCircularShapeInfo oneOrTwoArcs()
{
    constexpr int ARC_EDGES = 180;
    constexpr int INNER_SIZE = 65;
    // Gives one arc or two.
    const int count = Random::range(1, 3);
    ConcentricCircularShapeInfo nest;
    for (int ring = 0; ring < count; ++ring) {
        PolygonShapeInfo arc = PolygonShapeInfo::getBorderedPolygonShapeTemplate(ARC_EDGES);
        // Only the second arc shrinks; at full size it would run over the first.
        if (ring > 0)
            arc.percentageSize = INNER_SIZE;
        // Values run from 90 to 269, short of a full 360, since a closed ring would not show that
        // it turns.
        arc.endAngle = Random::range(90, 270);
        nest.concentricCirclesShapeInfo.push_back(turningAtASlant(arc));
    }
    return nest;
}

ConcentricCircularShapeInfo outlinedSquare()
{
    return alone(turningAtASlant(PolygonShapeInfo::getBorderedPolygonShapeTemplate(SQUARE_EDGES)));
}

ConcentricCircularShapeInfo square()
{
    return alone(turningAtASlant(borderedOrFilled(SQUARE_EDGES)));
}

ConcentricCircularShapeInfo blinkingDiamond()
{
    // A still diamond carries NONE, because that is what the not-blinking rules look for.
    return doingOneOf(borderedOrFilled(SQUARE_EDGES), {{BLINKING}, {NONE}});
}

ConcentricCircularShapeInfo blinkingTurningDiamond()
{
    // Three of the six sets blink and four turn, two of them doing both, so a block can show the
    // motion asked for together with another, or only the other.
    static const std::vector<Animations> BLINK_OR_TURN_OR_BOTH{
        {BLINKING}, {CLOCKWISE_360}, {ANTICLOCKWISE_360}, {CLOCKWISE_360, BLINKING}, {ANTICLOCKWISE_360, BLINKING},
        {NONE}};
    return doingOneOf(borderedOrFilled(SQUARE_EDGES), BLINK_OR_TURN_OR_BOTH);
}

ConcentricCircularShapeInfo resizingCircle()
{
    // A still circle carries an empty set, where a still diamond carries NONE. The two are
    // different values, so a search for NONE cannot be moved from diamonds to circles as it
    // stands.
    return doingOneOf(borderedOrFilled(CIRCLE_EDGES), {{EXPANDING}, {CONTRACTING}, {}});
}

ConcentricCircularShapeInfo dotMoving(ANIMATION_TYPE way, ANIMATION_TYPE back)
{
    constexpr int EDGES = 10;
    constexpr int SIZE = 30;
    PolygonShapeInfo dot = PolygonShapeInfo::getFilledPolygonShapeTemplate(EDGES);
    // One of two opposite ways is drawn, so a dot is never still and never has both.
    dot.shapeAnimations = {headsUp() ? way : back};
    dot.percentageSize = SIZE;
    return alone(dot);
}

ConcentricCircularShapeInfo dotMovingAcross()
{
    return dotMoving(LEFT_TO_RIGHT_MOVEMENT, RIGHT_TO_LEFT_MOVEMENT);
}

ConcentricCircularShapeInfo dotMovingUpOrDown()
{
    return dotMoving(TOP_TO_BOTTOM_MOVEMENT, BOTTOM_TO_TOP_MOVEMENT);
}

// One row of the table. The functions are plain pointers, so a drawing function gets no arguments
// and cannot learn what the rule counts.
struct Recipe {
    /// One block's shapes, set in motion.
    ConcentricCircularShapeInfo (*drawShapes)();
    /// The key of their name.
    std::string_view plural;
    RuleSentence (*sentence)(std::string_view plural, const ShapeInfo& counted);
    PerceivedDifficulty difficulty = PerceivedDifficulty::HARD;
    int maxColumns = 2;
};

const Recipe& recipeOf(AnimatedShapes shapes)
{
    using enum AnimatedShapes;
    // Built on the first call and kept, so the returned reference stays valid. A value without a
    // row makes at throw, so a new AnimatedShapes value needs its row here.
    static const std::map<AnimatedShapes, Recipe> RECIPES{
        {TURNING_ARCS, {oneOrTwoArcs, "partialCircles", shapesDoing}},
        {TURNING_OUTLINED_SQUARES, {outlinedSquare, "square.plural", shapesDoing}},
        {TURNING_SQUARES, {square, "square.plural", shapesDoing}},
        {BLINKING_DIAMONDS, {blinkingDiamond, "diamondShape.plural", shapesWhichAre, PerceivedDifficulty::EASY}},
        {BLINKING_TURNING_DIAMONDS, {blinkingTurningDiamond, "diamondShape.plural", shapesWhichAre}},
        {RESIZING_CIRCLES, {resizingCircle, "circle.plural", shapesDoing}},
        {DOTS_MOVING_ACROSS, {.drawShapes = dotMovingAcross, .sentence = dotsMoving, .maxColumns = 1}},
        {DOTS_MOVING_UP_OR_DOWN, {.drawShapes = dotMovingUpOrDown, .sentence = dotsMoving}},
    };
    return RECIPES.at(shapes);
}

} // namespace

// The difficulty is looked up with the shapes argument, because shapes_ is not yet set while the
// base is being built. matchInfo_ starts from anyCircle() and is then narrowed to the form and the
// animations asked for.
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
    // The sentence is given the same matchInfo_, so what the player reads is what the counter
    // looks for.
    return {circleParameter(matchInfo_)};
}

GridBlockMatrix AnimatedShapesRule::generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles)
{
    const Recipe& recipe = recipeOf(shapes_);
    return fillGrid(numRows, numColumns, styles, [&](int, int) {
        // Made anew for each block, so that blocks share neither content nor draws; the block's
        // position plays no part.
        auto content = std::make_shared<CirclesContent>(std::vector{recipe.drawShapes()});
        content->maxColumns = recipe.maxColumns;
        return content;
    });
}

} // namespace bristlow
