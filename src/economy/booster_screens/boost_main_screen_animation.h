// Folds the main screen's tiles down to their captions to make room for a category, and opens them out again.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class BoostMainScreenIconGUI;

class BoostMainScreenAnimation : public Component {
public:
    /// A node, and where it is in the two states.
    struct Piece {
        Handle<Node> node;
        Anchors expanded;
        Anchors collapsed;
    };

    std::vector<Handle<BoostMainScreenIconGUI>> allIconGUIs;
    Piece currencyContainer;
    Piece boostIconsContainer;
    /// Only active while collapsed.
    Piece expandButton;

    Sequence runExpandAnimation(float expandDuration);
    Sequence runCollapseAnimation(float collapseDuration);

private:
    void onCreate() override { expandButton.node->setActive(false); }
    Sequence moveTo(Anchors Piece::*state, float duration);
    void showTopHalves(bool shown) const;
};

} // namespace bristlow
