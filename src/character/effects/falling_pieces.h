// What the confetti and the falling blocks share: pieces start at intervals, come from a pool, and use every
// lane once before any lane is used again.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

/// The pieces are children of its node, and fall through that node's rectangle.
class FallingPieces : public Component {
public:
    /// Times are in seconds.
    struct Pace {
        int maxCountInPool = 0;
        int maxNumLanes = 0;
        float minTimeToFallDownCompletely = 0;
        float maxTimeToFallDownCompletely = 0;
        float minTimeToStartNextBlock = 0;
        float maxTimeToStartNextBlock = 0;
    };

    Pace pace;

protected:
    FallingPieces(const Pace& defaultPace, bool falling) : pace(defaultPace), isFalling_(falling) {}

    virtual Node& instantiatePiece() = 0;
    /// As a fraction of the area's height.
    virtual float normalizedHeight() const = 0;
    /// Gives the piece its look for one fall, which may be added to.
    virtual void decorate(Node& piece, const Sequence& fall) = 0;

    void setFalling(bool falling) { isFalling_ = falling; }
    void resetWait() { currentWaitDuration_ = 0; }
    void dropPool();

private:
    void onUpdate() override;
    void startNextBlock();
    Node* getAFreePiece();
    void rejuvenateLaneNumbers();
    int selectNextLaneNumber();

    std::vector<Handle<Node>> pool_;
    std::vector<int> remainingLanes_;
    float nextBlockFallInDuration_ = 0;
    float currentWaitDuration_ = 0;
    bool isFalling_;
};

} // namespace bristlow
