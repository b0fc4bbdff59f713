// The icons made of clocks, shapes and cells.
#pragma once

#include "screens/worlds/icons/abstract_base_world_icon.h"

#include <array>

namespace bristlow {

class ClockTimeDisplayUI;
class UICircle2;
class UIDashedCircle;
class UIRoundedRect;

/// A clock whose minute hand makes one turn in the duration.
class TimeWorldIcon : public AbstractBaseWorldIcon {
public:
    TimeWorldIcon() : AbstractBaseWorldIcon(1) {}

    Handle<ClockTimeDisplayUI> clockTimeDisplay;

private:
    void runIconAnimation(float duration) override;
};

/// Two polygons turn against each other and trade edges, on a square that rounds its corners one by one.
class ShapesWorldIcon : public AbstractBaseWorldIcon {
public:
    ShapesWorldIcon() : AbstractBaseWorldIcon(5) {}

    Handle<UIRoundedRect> roundedRect;
    Handle<UICircle2> outerShape;
    Handle<UICircle2> innerShape;
    int maxEdges = 10;
    int minEdges = 4;

private:
    void onCreate() override;
    void runIconAnimation(float duration) override;
};

/// A filled, a bordered and a dashed arc sweep in and out within a turning ring.
class CirclesWorldIcon : public AbstractBaseWorldIcon {
public:
    CirclesWorldIcon() : AbstractBaseWorldIcon(10) {}

    Handle<Node> outerDashedCircle;
    Handle<UICircle2> filledCircle;
    Handle<UICircle2> borderedCircle;
    Handle<UIDashedCircle> dashedCircle;

private:
    void runIconAnimation(float duration) override;
};

/// One cell at a time flips its content, then folds over into the next corner of the box.
class NumberLetterBoxWorldIcon : public AbstractBaseWorldIcon {
public:
    struct Cell {
        Handle<Node> outer;
        Handle<Node> inner;
    };

    NumberLetterBoxWorldIcon() : AbstractBaseWorldIcon(6) {}

    /// Anticlockwise from the top left.
    std::array<Cell, 4> cells;

private:
    void onCreate() override { resetAll(); }
    void runIconAnimation(float duration) override;
    void resetAll() const;
};

/// Four dots cross to the opposite sides and back, while rings turn and a diamond fills and empties.
class MovingWorldIcon : public AbstractBaseWorldIcon {
public:
    MovingWorldIcon() : AbstractBaseWorldIcon(6) {}

    /// Each rests in the middle of one edge of its parent.
    std::vector<Handle<Node>> dots;
    std::vector<Handle<Node>> outerCircles;
    std::vector<Handle<Node>> innerCircles;
    Handle<UICircle2> diamondPiece;

private:
    void onCreate() override;
    void runIconAnimation(float duration) override;
    /// Back to the template's layout, wherever an earlier loop left the parts.
    void reset() const;

    // Taken from the template, before anything has moved.
    std::vector<Anchors> dotRestAnchors_;
    std::vector<float> circleRestRotations_;
};

} // namespace bristlow
