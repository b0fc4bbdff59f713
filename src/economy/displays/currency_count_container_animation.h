// The opening screen's diamond count. It bounces up into view, waits, and slides to the left edge.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class Label;

class CurrencyCountContainerAnimation : public Component {
public:
    /// A screen may leave it out; then there is nothing to show.
    Handle<Node> currencyCountContainer;
    /// Where the counter bounces in.
    Handle<Node> openingScreenAdditionsParentGameObject;
    /// Where it ends up, to leave with the rest of the screen.
    Handle<Node> openingScreenMovingPartsContainer;
    Handle<Node> trianglePointerContainer;
    Handle<Node> aspectRatioFitterTransform;
    /// Runs off the screen's edge as the counter arrives there.
    Handle<Node> plate;
    Handle<Label> countTextGUI;

    /// Nothing on the first launch, with an empty wallet, or a second time.
    Sequence runCurrencyCountAnimation();
    void prepareForGameStartUpAnimation() const;
    void prepareForHomeScreenReload() { runCurrencyCountAnimation(); }
    void changeParentToMovingPartsContainer() const;

private:
    void onCreate() override;
    void refreshCountText() const;

    bool isAnimationRun_ = false;
};

/// Both layers fill the screen; they may be one node. Call it inside a template.
CurrencyCountContainerAnimation& buildDiamondPill(Node& additions, Node& movingParts);

} // namespace bristlow
