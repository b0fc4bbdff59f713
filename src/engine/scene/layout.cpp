/*
 * Works out the rectangles in which a node's active children are placed. Layout remembers the size
 * that it last arranged for, and asks its subclass for new slots only when the size differs or
 * invalidate() has made it forget. Slots have their origin at the lower left, with y up.
 */
#include "engine/scene/layout.h"

#include <algorithm>

namespace bristlow {
namespace {

std::vector<Node*> activeChildren(const Node& node)
{
    auto children = node.children();
    // Goes by the child's own flag, so that a group under an inactive ancestor still counts its
    // children.
    std::erase_if(children, [](const Node* child) { return !child->isActiveSelf(); });
    return children;
}

/// Swaps the axes so that x runs along the stack; its own inverse.
Vec2 along(Axis axis, Vec2 value)
{
    return axis == Axis::HORIZONTAL ? value : Vec2{value.y, value.x};
}

} // namespace

void Layout::invalidate()
{
    node().invalidateArrangement();
}

void Layout::onAttach()
{
    node().layout_ = this;
    invalidate();
}

void Layout::arrange(Vec2 size)
{
    if (arrangedFor_ == size)
        return;
    arrangedFor_ = size;
    const auto children = activeChildren(node());
    // slots() relies on at least one child: the stack takes one from their number, and the grid
    // divides by its rows.
    if (children.empty())
        return;
    const auto places = slots(size, children);
    for (std::size_t index = 0; index < children.size(); ++index)
        children[index]->slot_ = places[index];
}

void StackLayout::setOptions(const StackOptions& options)
{
    options_ = options;
    // The node's size is still the same, so without this arrange() would keep the old slots.
    invalidate();
}

float StackLayout::preferredLength() const
{
    float length = 0;
    for (const Node* child : activeChildren(node()))
        length += along(axis_, child->preferredSize()).x + options_.spacing;
    // The loop adds one spacing too many. Lengths 40 and 60 with spacing 10 and padding 5 give
    // 120, then 110, then 120 with both paddings. With no children the maximum stops the result
    // from going below the padding.
    return std::max(0.f, length - options_.spacing) + 2 * options_.padding;
}

std::vector<Rect> StackLayout::slots(Vec2 size, const std::vector<Node*>& children) const
{
    float wanted = 0;
    int flexible = 0;
    for (const Node* child : children) {
        const float length = along(axis_, child->preferredSize()).x;
        wanted += length;
        flexible += length == 0;
    }

    const Vec2 inner = along(axis_, Rect{{}, size}.inset(options_.padding).size());
    const float room = std::max(0.f, inner.x - options_.spacing * static_cast<float>(children.size() - 1));
    // Lengths 300 and 100 in a room of 200 shrink by 0.5 to 150 and 50, and nothing is spare.
    // Lengths 100 and 0 in a room of 190 leave 90 spare, all for the second child.
    const float shrink = wanted > room ? room / wanted : 1;
    const float spare = room - wanted * shrink;
    // Worked out from the top left, and flipped at the end.
    const Vec2 alignment = along(axis_, {options_.alignment.x, 1 - options_.alignment.y});

    std::vector<Rect> places;
    // Flexible children use up the spare length, so alignment along the stack matters only without
    // them.
    float cursor = options_.padding + (flexible ? 0 : spare * alignment.x);
    for (const Node* child : children) {
        const Vec2 preferred = along(axis_, child->preferredSize());
        const float length = preferred.x > 0 ? preferred.x * shrink : spare / static_cast<float>(flexible);
        const float breadth = preferred.y > 0 ? std::min(preferred.y, inner.y) : inner.y;
        const Vec2 corner = along(axis_, {cursor, options_.padding + (inner.y - breadth) * alignment.y});
        const Vec2 extent = along(axis_, {length, breadth});
        // From the top left to the lower left: in a height of 100, a child 20 high that starts 10
        // below the top spans y from 70 to 90.
        places.push_back({{corner.x, size.y - corner.y - extent.y}, {corner.x + extent.x, size.y - corner.y}});
        cursor += length + options_.spacing;
    }
    return places;
}

void GridLayout::setOptions(const GridOptions& options)
{
    options_ = options;
    invalidate();
}

std::vector<Rect> GridLayout::slots(Vec2 size, const std::vector<Node*>& children) const
{
    const int count = static_cast<int>(children.size());
    const int columns = std::max(1, options_.columns);
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 cells{static_cast<float>(columns), static_cast<float>(rows)};
    const Vec2 gaps = options_.spacing * (cells - Vec2{1, 1});
    const Vec2 cell = options_.cellSize.value_or(Vec2{(size.x - gaps.x) / cells.x, (size.y - gaps.y) / cells.y});
    // Zero when the cells share the node. Fixed cells too large for it make this negative, and
    // stick out equally on opposite sides.
    const Vec2 lowerLeft = (size - cell * cells - gaps) / 2;

    std::vector<Rect> places;
    for (int index = 0; index < count; ++index) {
        // Reading order starts at the top while y grows upwards: with 3 rows of 3, index 4 is in
        // column 1, row 1 from the bottom, and index 0 in row 2.
        const int rowFromBottom = rows - 1 - index / columns;
        const Vec2 place{static_cast<float>(index % columns), static_cast<float>(rowFromBottom)};
        const Vec2 corner = lowerLeft + (cell + options_.spacing) * place;
        places.push_back({corner, corner + cell});
    }
    return places;
}

} // namespace bristlow
