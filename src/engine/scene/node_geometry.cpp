// Where a node is. Nothing is cached but a layout group's slots, so an answer is never stale.
#include "engine/scene/layout.h"
#include "engine/scene/node.h"

namespace bristlow {
namespace {

// Keeps one axis whole and shortens the other, and copysign carries the sign over so that a
// reversed rectangle stays reversed. A 200 by 100 rectangle at ratio 1 is too wide, so it becomes
// 100 by 100; with the pivot at 0.5 it starts 50 further right.
Rect fitted(const Rect& rect, float ratio, Vec2 pivot)
{
    const Vec2 size = rect.size();
    const bool tooWide = std::abs(size.x) > std::abs(size.y) * ratio;
    const Vec2 fit = tooWide ? Vec2{std::copysign(size.y * ratio, size.x), size.y}
                             : Vec2{size.x, std::copysign(size.x / ratio, size.y)};
    const Vec2 corner = rect.min + (size - fit) * pivot;
    return {corner, corner + fit};
}

} // namespace

Node& Node::setAnchors(const Anchors& anchors)
{
    return change(anchors_, anchors);
}

Node& Node::setOffsets(Vec2 lowerLeft, Vec2 upperRight)
{
    return change(offsets_, Rect{lowerLeft, upperRight});
}

Node& Node::setPosition(Vec2 position)
{
    return change(position_, position);
}

Node& Node::setPivot(Vec2 pivot)
{
    return change(pivot_, pivot);
}

Node& Node::setRotation(float degrees)
{
    return change(rotation_, degrees);
}

Node& Node::setScale(Vec2 scale)
{
    return change(scale_, scale);
}

Node& Node::setAspectRatio(std::optional<float> ratio)
{
    return change(aspectRatio_, ratio);
}

Node& Node::setPreferredSize(Vec2 size)
{
    // Compared before `change` stores the new size, since afterwards the two are equal. `change`
    // only asks for a redraw; the parent's arrangement has to be invalidated separately.
    if (parent_ && preferredSize_ != size)
        parent_->invalidateArrangement();
    return change(preferredSize_, size);
}

Rect Node::rect() const
{
    return rectOfSize(size());
}

Transform Node::toCanvas() const
{
    if (!parent_)
        return toParent(frame(), {});
    // Measured once for both uses below. Each level's `size` climbs to the root again, so the cost
    // grows with the square of the depth.
    const Vec2 parentSize = parent_->size();
    return parent_->toCanvas() * toParent(frameWithin(parentSize), parentSize);
}

std::optional<Vec2> Node::fromCanvas(Vec2 point) const
{
    const auto inverse = toCanvas().inverse();
    return inverse ? std::optional(inverse->apply(point)) : std::nullopt;
}

bool Node::containsPoint(Vec2 canvasPoint) const
{
    const auto point = fromCanvas(canvasPoint);
    return point && rect().contains(*point);
}

Rect Node::frame() const
{
    return parent_ ? frameWithin(parent_->size()) : Rect{{}, CANVAS_SIZE};
}

// Needs a parent: `frame` and `toCanvas` deal with a parentless node before they get here.
Rect Node::frameWithin(Vec2 parentSize, const Anchors& anchors) const
{
    // The group has to arrange for this parent size before `slot_` is read below.
    if (parent_->layout_)
        parent_->layout_->arrange(parentSize);
    const Rect base = slot_.value_or(Rect{{}, parentSize});
    // `position_` goes on both corners, so it moves the rectangle without resizing it. In a parent
    // 400 wide, anchors 0.25 and 0.75, offsets 10 and -10 and position 5 give 115 to 295.
    const Rect anchored{base.at(anchors.min) + offsets_.min + position_,
                        base.at(anchors.max) + offsets_.max + position_};
    return aspectRatio_ ? fitted(anchored, *aspectRatio_, pivot_) : anchored;
}

Transform Node::toParent(const Rect& frame, Vec2 parentSize, Vec2 scale) const
{
    // A frame is measured from the parent's corner, but the parent's own coordinates start at its
    // pivot, hence the subtraction.
    const Vec2 parentPivot = parent_ ? parent_->pivot_ * parentSize : Vec2{};
    return Transform::of(frame.at(pivot_) - parentPivot, rotation_, scale);
}

// The anchors stay as they are; the offsets take up the difference.
void Node::restorePlace(const Transform& place, Vec2 size)
{
    // A parent with a zero scale has no inverse; the node then keeps the values it had.
    const auto fromCanvasToParent = parent_->toCanvas().inverse();
    if (!fromCanvasToParent)
        return;
    const Transform local = *fromCanvasToParent * place;
    // Lengths lose their sign, so a negative determinant is put on the y scale. A node scaled (-1,
    // 1) comes back turned by 180 degrees and scaled (1, -1), which looks the same.
    const bool mirrored = local.xAxis.x * local.yAxis.y < local.xAxis.y * local.yAxis.x;
    rotation_ = std::atan2(local.xAxis.y, local.xAxis.x) / RADIANS_PER_DEGREE;
    scale_ = {local.xAxis.length(), mirrored ? -local.yAxis.length() : local.yAxis.length()};

    const Vec2 parentSize = parent_->size();
    // Undoes `toParent`: from the pivot's place back to the lower-left corner of the frame.
    const Vec2 corner = local.origin + parent_->pivot_ * parentSize - size * pivot_;
    position_ = {};
    offsets_ = {corner - anchors_.min * parentSize, corner + size - anchors_.max * parentSize};
}

} // namespace bristlow
