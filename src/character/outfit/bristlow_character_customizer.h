// Keeps one drawing of Mr. Bristlow dressed in the wardrobe's current outfit.
#pragma once

#include "engine/core/time.h"
#include "engine/draw/image.h"

namespace bristlow {

class BristlowCharacterOverallAnimationController;

class BristlowCharacterCustomizer : public Component {
public:
    void setUpCharacter();

    /// The moustache, the eyebrows, the sideburns and the hair on his head.
    std::vector<Handle<Graphic>> hairGraphics;
    Handle<Node> hatImageContainerRectangle;
    Handle<Image> hatImage;
    Handle<Image> dressImage;
    Handle<Node> hatLiningObject;
    /// Optional. Its loops are held for a few frames while he changes.
    Handle<BristlowCharacterOverallAnimationController> characterAnimationController;

private:
    void onStart() override;
    void holdAnimations();
    bool isCharacterAnimationPaused() const { return endOfHold_.isPending(); }

    Routine endOfHold_;
};

} // namespace bristlow
