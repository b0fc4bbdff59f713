/*
 * Counts up a wait while falling is on, and when it is over sends one pooled piece down a lane.
 * The piece goes from just above the area to just below it and is then deactivated, which is also
 * what marks it as free for reuse. Subclasses supply the piece, its height and its look.
 */
#include "character/effects/falling_pieces.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/node_tweens.h"

#include <numeric>

namespace bristlow {

void FallingPieces::onUpdate()
{
    if (!isFalling_)
        return;
    currentWaitDuration_ += Time::delta();
    if (currentWaitDuration_ < nextBlockFallInDuration_)
        return;
    resetWait();
    startNextBlock();
}

void FallingPieces::startNextBlock()
{
    // With no piece free, this start is skipped and the old wait length is used again.
    Node* piece = getAFreePiece();
    if (!piece)
        return;
    const float width = 1.f / pace.maxNumLanes;
    const float height = normalizedHeight();
    const float right = selectNextLaneNumber() * width;
    // With 5 lanes and a height of 0.1, lane 2 spans 0.2 to 0.4 across and falls from 1..1.1 to
    // -0.1..0.
    piece->setAnchors({right - width, 1, right, 1 + height}).setActive(true);

    const float seconds = Random::rangeFloat(pace.minTimeToFallDownCompletely, pace.maxTimeToFallDownCompletely);
    const Sequence fall = makeSequence(*piece).onComplete([piece] { piece->setActive(false); });
    fall.append(tweenAnchors(*piece, {right - width, -height, right, 0}, seconds).ease(Ease::Linear));
    decorate(*piece, fall);
    nextBlockFallInDuration_ = Random::rangeFloat(pace.minTimeToStartNextBlock, pace.maxTimeToStartNextBlock);
}

Node* FallingPieces::getAFreePiece()
{
    for (const auto& piece : pool_)
        if (!piece->isActiveSelf())
            return piece.get();
    if (std::ssize(pool_) >= pace.maxCountInPool)
        return nullptr;
    return pool_.emplace_back(instantiatePiece()).get();
}

void FallingPieces::rejuvenateLaneNumbers()
{
    remainingLanes_.resize(static_cast<std::size_t>(pace.maxNumLanes));
    std::iota(remainingLanes_.begin(), remainingLanes_.end(), 1);
}

int FallingPieces::selectNextLaneNumber()
{
    // A lane can still come twice running, as the last of one round and the first of the next.
    if (remainingLanes_.empty())
        rejuvenateLaneNumbers();
    const int lane = Random::pick(remainingLanes_);
    std::erase(remainingLanes_, lane);
    return lane;
}

void FallingPieces::dropPool()
{
    // The pool holds handles to these children, so both are emptied together.
    node().destroyChildren();
    pool_.clear();
}

} // namespace bristlow
