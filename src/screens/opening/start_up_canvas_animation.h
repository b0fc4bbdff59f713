// The opening screen's frame: its rules, strips and coloured panels slide in from both sides.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class StartUpCanvasAnimation : public Component {
public:
    Handle<Node> bottomStrokeTopBorder;
    Handle<Node> bottomStrokeBottomBorder;
    Handle<Node> gameNameBorderTop;
    Handle<Node> gameNameBorderBottom;
    Handle<Node> gameNameBorderTopBlueStrip;
    Handle<Node> gameNameBorderBottomBlueStrip;
    Handle<Node> strokedDecorationBluePanel;
    Handle<Node> strokedDecorationRedPanel;

    /// Brings every part back to where the template put it.
    Sequence runStartUpAnimation(float duration);

private:
    struct Parked {
        Handle<Node> part;
        Anchors home;
    };

    void onStart() override { prepareForGameStartUpAnimation(); }
    void prepareForGameStartUpAnimation();
    /// Moves the part's left and right edges by these fractions of its parent's width.
    void park(Node& part, float left, float right);
    /// Where it goes, and where it waits until then.
    void parkAt(Node& part, const Anchors& home, const Anchors& parked);

    std::vector<Parked> parked_;
};

} // namespace bristlow
