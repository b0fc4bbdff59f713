/*
 * Drives the icons that are made of shapes by endless tween sequences, except for the clock, which
 * leaves its motion to its display. Where an icon needs a starting state, onCreate() sets or
 * records it. runIconAnimation() then builds the loops, whose steps are fractions of the duration
 * it is given.
 */
#include "screens/worlds/icons/picture_icons.h"

#include "engine/tween/node_tweens.h"
#include "grid/contents/clock_time_display_ui.h"
#include "grid/primitives/ui_circle.h"
#include "grid/primitives/ui_rounded_rect.h"

namespace bristlow {
namespace {

constexpr int FULL_TURN = 360;
constexpr int HALF_TURN = 180;
// Rotation grows anticlockwise, so a clockwise turn lowers it.
constexpr float CLOCKWISE = -1;
constexpr float ANTICLOCKWISE = 1;
constexpr float ROUNDED_CORNER = 0.25f;
constexpr std::array CORNERS_CLOCKWISE{Corner::LEFT_TOP, Corner::RIGHT_TOP, Corner::RIGHT_BOTTOM, Corner::LEFT_BOTTOM};
/// The way that the box's cell goes from each corner to the next.
constexpr std::array<Vec2, 4> CELL_MOVES{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
constexpr Vec2 CENTER{0.5, 0.5};

/// One turn from where the node rests, then two turns back, for ever.
void swing(Node& node, float direction, float duration, Ease ease = Ease::Linear)
{
    // Read once, when the loop is built, so both turns are measured from here. Resting at 0 and
    // turning clockwise, the node goes to -360 and then to 360, which looks like 0 again, so the
    // next loop joins on without a jump.
    const float rest = node.rotation();
    makeSequence(node)
        .loops(FOREVER)
        .append(tweenRotation(node, rest + direction * FULL_TURN, duration / 2, Turn::FULL_TURNS).ease(ease))
        .append(tweenRotation(node, rest - direction * FULL_TURN, duration / 2, Turn::FULL_TURNS).ease(ease));
}

template <auto GET, auto SET>
Tween tweenWholeNumber(ArcGraphic& arc, int to, float seconds)
{
    // The tween counts in floats while the arc keeps whole numbers; rounding turns 9.6 into 10,
    // where cutting off would give 9.
    return tweenValue(
        arc, [&arc] { return static_cast<float>((arc.*GET)()); },
        [&arc](float value) { (arc.*SET)(static_cast<int>(std::lround(value))); }, static_cast<float>(to), seconds);
}

constexpr auto tweenEdges = tweenWholeNumber<&ArcGraphic::segments, &ArcGraphic::setSegments>;
constexpr auto tweenStartAngle = tweenWholeNumber<&ArcGraphic::startAngle, &ArcGraphic::setStartAngle>;
constexpr auto tweenEndAngle = tweenWholeNumber<&ArcGraphic::endAngle, &ArcGraphic::setEndAngle>;

Tween tweenCorner(UIRoundedRect& rect, Corner corner, float to, float seconds)
{
    return tweenValue(
        rect, [&rect, corner] { return rect.corner(corner).percentageWidthRadius; },
        [&rect, corner](float radius) { rect.setCorner(corner, {.percentageWidthRadius = radius}); }, to, seconds);
}

} // namespace

void TimeWorldIcon::runIconAnimation(float duration)
{
    clockTimeDisplay->runRotatingClockwiseInfiniteAnimation(duration);
}

void ShapesWorldIcon::onCreate()
{
    outerShape->setSegments(maxEdges);
    innerShape->setSegments(minEdges);
    roundedRect->setCommonPercentageHeightRadius(0);
}

void ShapesWorldIcon::runIconAnimation(float duration)
{
    // A yo-yo loop runs there and back, so half the duration each way keeps the trade in step with
    // the swings. At 5 seconds the outer shape goes from 10 edges to 4 in 2.5 seconds and back in
    // the next 2.5.
    makeSequence(*this)
        .loops(FOREVER, LoopType::YOYO)
        .join(tweenEdges(*outerShape, minEdges, duration / 2))
        .join(tweenEdges(*innerShape, maxEdges, duration / 2));
    swing(outerShape->node(), CLOCKWISE, duration);
    swing(innerShape->node(), ANTICLOCKWISE, duration);

    // Four corners one after the other and one step to straighten them all make five steps, so 5
    // seconds give 1 second each.
    const float step = duration / (CORNERS_CLOCKWISE.size() + 1);
    const Sequence corners = makeSequence(*this).loops(FOREVER);
    const Sequence straighten = makeSequence(*this);
    for (const Corner corner : CORNERS_CLOCKWISE) {
        corners.append(tweenCorner(*roundedRect, corner, ROUNDED_CORNER, step));
        straighten.join(tweenCorner(*roundedRect, corner, 0, step));
    }
    corners.append(straighten);
}

void CirclesWorldIcon::runIconAnimation(float duration)
{
    for (ArcGraphic* arc : std::array<ArcGraphic*, 3>{filledCircle.get(), borderedCircle.get(), dashedCircle.get()}) {
        arc->setStartAngle(0);
        arc->setEndAngle(0);
    }
    swing(*outerDashedCircle, CLOCKWISE, duration);

    const float step = duration / 8;
    // Each arc grows by its end angle and vanishes when its start angle catches up. The last
    // angles are 360 and 360 for the filled arc and 180 and 180 for the other two, so all are
    // empty when the loop starts over.
    makeSequence(*this)
        .loops(FOREVER)
        .append(tweenEndAngle(*filledCircle, FULL_TURN, 2 * step))
        .append(tweenStartAngle(*filledCircle, HALF_TURN, step))
        .join(tweenEndAngle(*borderedCircle, HALF_TURN, step))
        .append(tweenStartAngle(*filledCircle, FULL_TURN, step))
        .join(tweenEndAngle(*dashedCircle, HALF_TURN, step))
        .append(tweenEndAngle(*dashedCircle, FULL_TURN, step))
        .join(tweenStartAngle(*borderedCircle, HALF_TURN, step))
        .append(tweenEndAngle(*dashedCircle, HALF_TURN, step))
        .join(tweenStartAngle(*dashedCircle, HALF_TURN, step));
}

void NumberLetterBoxWorldIcon::resetAll() const
{
    for (const Cell& cell : cells) {
        cell.outer->setScale(&cell == &cells.front() ? 1 : 0);
        cell.inner->setScale(1);
    }
}

void NumberLetterBoxWorldIcon::runIconAnimation(float duration)
{
    // Four cells take three tweens each: the flip, the fold and the unfold. At 6 seconds each
    // tween takes half a second.
    const float step = duration / 12;
    const Sequence loop = makeSequence(*this).loops(FOREVER).appendCallback([this] { resetAll(); });
    for (std::size_t index = 0; index < cells.size(); ++index) {
        Node& from = *cells[index].outer;
        Node& to = *cells[(index + 1) % cells.size()].outer;
        // The first move is (0, -1), so the pivot shifts from (0.5, 0.5) to (0.5, 0), the edge
        // shared with the next cell, and the cell folds flat onto it.
        const Vec2 move = CELL_MOVES[index];
        const bool vertical = move.x == 0;
        const Vec2 folded = vertical ? Vec2{1, 0} : Vec2{0, 1};
        loop.append(tweenScale(*cells[index].inner, vertical ? Vec2{-1, 1} : Vec2{1, -1}, step))
            .appendCallback([&from, move] { from.setPivot(CENTER + move / 2); })
            .append(tweenScale(from, folded, step))
            .appendCallback([this, &to, move, folded] {
                // The next cell pivots on the same edge from its own side, (0.5, 1) on the first
                // move, and opens from there.
                to.setPivot(CENTER - move / 2).setScale(folded);
                // The first cell comes round again the right way round.
                cells.front().inner->setScale(1);
            })
            .append(tweenScale(to, 1, step));
    }
}

void MovingWorldIcon::onCreate()
{
    for (const Handle<Node>& dot : dots)
        dotRestAnchors_.push_back(dot->anchors());
    // Outer circles first, then inner ones, in one list: reset() walks it in the same order.
    for (const auto* circles : {&outerCircles, &innerCircles})
        for (const Handle<Node>& circle : *circles)
            circleRestRotations_.push_back(circle->rotation());
}

void MovingWorldIcon::reset() const
{
    for (std::size_t i = 0; i < dots.size(); ++i)
        dots[i]->setAnchors(dotRestAnchors_[i]);
    auto rotation = circleRestRotations_.begin();
    for (const auto* circles : {&outerCircles, &innerCircles})
        for (const Handle<Node>& circle : *circles)
            circle->setRotation(*rotation++);
}

void MovingWorldIcon::runIconAnimation(float duration)
{
    // Needed before the swings are made, because swing() takes the present rotation as its rest.
    reset();
    for (const Handle<Node>& circle : outerCircles)
        swing(*circle, CLOCKWISE, duration, Ease::OutCirc);
    for (const Handle<Node>& circle : innerCircles)
        swing(*circle, ANTICLOCKWISE, duration, Ease::OutCirc);

    const float half = duration / 2;
    const Sequence loop = makeSequence(*this)
                              .loops(FOREVER)
                              .insertCallback(0, [this] { diamondPiece->setFill(true); })
                              .insertCallback(half, [this] { diamondPiece->setFill(false); });
    for (std::size_t i = 0; i < dots.size(); ++i) {
        Node& dot = *dots[i];
        const Anchors rest = dotRestAnchors_[i];
        // This mirrors the dot through the middle of its parent, so min and max trade roles: a dot
        // from (0.4, 0.9) to (0.6, 1) ends up from (0.4, 0) to (0.6, 0.1).
        const Anchors opposite{Vec2{1, 1} - rest.max, Vec2{1, 1} - rest.min};
        // Inserted at fixed times rather than appended, so all dots cross together, in step with
        // the diamond.
        loop.insert(0, tweenAnchors(dot, opposite, half).ease(Ease::OutCirc))
            .insert(half, tweenAnchors(dot, rest, half).ease(Ease::OutCirc));
    }
}

} // namespace bristlow
