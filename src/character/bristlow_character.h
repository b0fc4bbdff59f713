// Mr. Bristlow, whole and wired: what a screen builds, and the parts of him that it may move.
#pragma once

#include "character/dance/bristlow_dance_animation.h"
#include "character/face/bristlow_character_overall_animation_controller.h"
#include "character/moustache/moustache_draw_animation.h"

namespace bristlow {

/// Sits on his root node, as do the four components below. That node fills its parent and has its pivot at his feet:
/// scale it, or give it another parent. He stands on its bottom edge, centred and as large as fits.
class BristlowCharacter : public Component {
public:
    /// Width over height, with room for the full moustache.
    static constexpr float ASPECT_RATIO = 440.f / 540;

    Handle<FaceAnimations> face;
    Handle<BristlowCharacterOverallAnimationController> mood;
    Handle<MoustacheDrawAnimation> moustache;
    Handle<BristlowDanceAnimation> dance;

    /// The head with all that is on it.
    Handle<Node> egghead;
    /// For an entrance: the shakes and the outfits move nodes inside it.
    Handle<Node> hatContainer;
    Handle<Node> eyePiece;
};

/// He smiles and keeps still until he is given a mood. The moustache runs from 0, a stub, to 100 per cent.
BristlowCharacter& buildBristlowCharacter(Node& container, float moustachePercentage = 100);

} // namespace bristlow
