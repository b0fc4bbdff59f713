// Dashed rings that burst here and there, for as long as they exist.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace bristlow {

class UIDashedCircle;

class FireworksAnimation : public Component {
public:
    /// A ring whose node has an AudioSource is heard as well.
    std::vector<Handle<UIDashedCircle>> dashedCircles;

    void startFireworks(float minStartDelay, float maxStartDelay);

private:
    void onStart() override;
    void runFireworksAnimation(UIDashedCircle& dashedCircle, float initialDelay, bool playAudio);
    static std::vector<Color> getColors();
    static Anchors getAnchorMinMax();
};

/// Only the first ring makes a sound.
FireworksAnimation& buildFireworks(Node& parent, const Anchors& anchors, int rings);

} // namespace bristlow
