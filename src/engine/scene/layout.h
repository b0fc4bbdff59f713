// Layout groups. A group gives each active child of its node a slot, which the child's anchors then refer to.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

class Layout : public Component {
protected:
    /// One rectangle for each child, measured from the lower-left corner of a node of this size.
    virtual std::vector<Rect> slots(Vec2 size, const std::vector<Node*>& children) const = 0;
    void invalidate();

private:
    friend class Node;

    void onAttach() final;
    void arrange(Vec2 size);

    std::optional<Vec2> arrangedFor_;
};

enum class Axis { HORIZONTAL, VERTICAL };

struct StackOptions {
    float spacing = 0;
    float padding = 0;
    /// Where children that do not fill the node gather, as fractions: {0.5, 1} is top centre.
    Vec2 alignment{0.5, 0.5};
};

/// Left to right, or top to bottom. Children get their preferred size, shrunk if the node is too small;
/// those without one share what is left.
class StackLayout : public Layout {
public:
    StackLayout(Axis axis, StackOptions options) : axis_(axis), options_(options) {}

    const StackOptions& options() const { return options_; }
    void setOptions(const StackOptions& options);
    /// The length that gives every child its preferred size.
    float preferredLength() const;

private:
    std::vector<Rect> slots(Vec2 size, const std::vector<Node*>& children) const override;

    Axis axis_;
    StackOptions options_;
};

class HorizontalLayout : public StackLayout {
public:
    explicit HorizontalLayout(StackOptions options = {}) : StackLayout(Axis::HORIZONTAL, options) {}
};

class VerticalLayout : public StackLayout {
public:
    explicit VerticalLayout(StackOptions options = {}) : StackLayout(Axis::VERTICAL, options) {}
};

struct GridOptions {
    int columns = 1;
    Vec2 spacing;
    /// Without one, the cells share the node.
    std::optional<Vec2> cellSize;
};

/// Equal cells in reading order, centred in the node.
class GridLayout : public Layout {
public:
    explicit GridLayout(GridOptions options = {}) : options_(options) {}

    const GridOptions& options() const { return options_; }
    void setOptions(const GridOptions& options);

private:
    std::vector<Rect> slots(Vec2 size, const std::vector<Node*>& children) const override;

    GridOptions options_;
};

} // namespace bristlow
