// Holds every live tween and sequence, and moves on those that no sequence drives.
#pragma once

#include "engine/tween/playback.h"

namespace bristlow {

class Tweener {
public:
    Ease defaultEase = Ease::Linear;

    std::shared_ptr<Playback> add(std::shared_ptr<Playback> playback);
    std::vector<std::shared_ptr<Playback>> ownedBy(const Trackable& owner) const;
    int liveTweens() const;

    /// Those made meanwhile begin with the next step.
    void step();
    /// Lets go of what has ended or lost its owner.
    void sweep();

private:
    std::vector<std::shared_ptr<Playback>> playbacks_;
};

} // namespace bristlow
