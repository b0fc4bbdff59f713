/*
 * Swaps the face's mouths through sequences that shrink the old one, hide them all, pause, then
 * switch on the new one and grow it. The choice is recorded in currentShowingContainer while the
 * swap is being built, but nodes are switched on and off by callbacks as it plays. The two can
 * therefore disagree for a while, and showChosenMouthIfNoneShows() settles that when a swap is cut
 * short.
 */
#include "character/rig/mouth_animation_controller.h"

#include "engine/tween/node_tweens.h"

#include <algorithm>

namespace bristlow {

namespace {
constexpr float PAUSE_BETWEEN_MOUTHS = 0.1f;
}

Sequence MouthAnimationController::showMouthOfExpressionType(MouthExpressionType expressionType, float duration)
{
    const Sequence swap = makeSequence(*this);
    if (const auto& old = currentShowingContainer) {
        swap.append(scaleMouth(*old->mouth, old->minimizedScale, duration / 3));
        // The old mouth takes a third and the new one the rest: of 0.6 s, 0.2 s to shrink and 0.4
        // s to grow, with the pause on top. With no old mouth the new one grows for the full 0.6
        // s.
        duration -= duration / 3;
    }
    swap.append(deactivateAllMouthsSequence());

    // For a type without a container the sequence ends at the hiding step, and the recorded choice
    // stays as it was.
    if (const auto next = getMouthContainerOfType(expressionType)) {
        swap.appendInterval(PAUSE_BETWEEN_MOUTHS)
            .append(activateMouthSequence(*next->mouth, next->minimizedScale))
            .append(scaleMouth(*next->mouth, next->maximizedScale, duration));
        // Set now and not when the mouth appears, so that a swap built before this one has
        // finished shrinks the right mouth.
        currentShowingContainer = next;
        swapped_ = true;
    }
    return swap;
}

std::optional<MouthAnimationController::MouthContainer>
MouthAnimationController::getMouthContainerOfType(MouthExpressionType expressionType) const
{
    // If two containers share a type, the first one wins. The result is a copy, but its handle
    // still leads to the same node.
    const auto found = std::ranges::find(allContainers, expressionType, &MouthContainer::expressionType);
    return found == allContainers.end() ? std::nullopt : std::optional(*found);
}

void MouthAnimationController::showChosenMouthIfNoneShows()
{
    const bool noneShows = std::ranges::none_of(
        allContainers, [](const MouthContainer& container) { return container.mouth->isActiveSelf(); });
    // Without swapped_, a choice set in the template would appear before any swap.
    if (noneShows && swapped_ && currentShowingContainer)
        activateMouth(*currentShowingContainer->mouth, currentShowingContainer->maximizedScale);
}

// Replaces the base class's version, which would only call a recordRestPose() that does nothing
// here.
void MouthAnimationController::onCreate()
{
    // Even a mouth chosen in the template waits, hidden, for the first swap.
    for (const MouthContainer& container : allContainers)
        container.mouth->setScale(container.minimizedScale);
    deactivateMouths();
}

void MouthAnimationController::onStart()
{
    setDefaultEase(Ease::Linear);
}

Sequence MouthAnimationController::scaleMouth(Node& mouth, Vec2 scale, float duration)
{
    return together({tweenScale(mouth, scale, duration)});
}

Sequence MouthAnimationController::activateMouthSequence(Node& mouth, Vec2 scale)
{
    // The callback runs later and holds a reference to the node itself, not to the caller's local
    // container.
    return makeSequence(mouth).appendCallback([this, &mouth, scale] { activateMouth(mouth, scale); });
}

Sequence MouthAnimationController::deactivateAllMouthsSequence()
{
    return makeSequence(*this).appendCallback([this] { deactivateMouths(); });
}

void MouthAnimationController::activateMouth(Node& mouth, Vec2 scale)
{
    // An overlapping swap may have brought another mouth in during the pause.
    deactivateMouths();
    // Scaled before it is switched on, so it never shows at the size an earlier swap left it.
    mouth.setScale(scale).setActive(true);
}

void MouthAnimationController::deactivateMouths()
{
    for (const MouthContainer& container : allContainers)
        container.mouth->setActive(false);
}

} // namespace bristlow
