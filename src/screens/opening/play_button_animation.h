// Pops the play button in, then lets it breathe.
#pragma once

#include "engine/scene/node.h"
#include "screens/opening/looping_decoration.h"

namespace bristlow {

class PlayButtonAnimation : public LoopingDecoration {
public:
    Handle<Node> playButtonRectangle;

    Sequence runPlayButtonAnimationSequence(float duration);
    /// Swells for `duration` and shrinks for as long. Leaves a running pulse alone.
    void playPulseAnimationSequence(float duration);
    /// The pulse starts afresh.
    void prepareForHomeScreenReload() override;

private:
    Sequence pulseSequence(float duration) const;
    void onStart() override { playButtonRectangle->setScale(0); }
};

} // namespace bristlow
