// Mr. Bristlow's entrance: he springs up, his hat spins in and lands with a bump, and his eye piece appears.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class OpeningScreenMovementAnimation : public Component {
public:
    Handle<Node> bristlowCharacter;
    Handle<Node> egghead;
    Handle<Node> hatContainer;
    Handle<Node> eyePiece;

    Signal<> hatLanded;

    Sequence runAnimation();

private:
    void onStart() override { prepareForGameStartUpAnimation(); }
    void prepareForGameStartUpAnimation();
    void onCharacterHatAnimationComplete() const;

    Anchors hatContainerAnchorMinMax_;
};

} // namespace bristlow
