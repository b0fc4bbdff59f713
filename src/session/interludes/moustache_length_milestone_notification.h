// Every quarter metre of moustache is announced between two grids, with confetti. The last stretch is left to the
// finish.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class ConfettiCelebration;
class CurrentGameStatistics;
class RuleDisplayAnimation;

class MoustacheLengthMilestoneNotification : public Component {
public:
    Handle<ConfettiCelebration> confettiCelebrationController;
    Handle<RuleDisplayAnimation> ruleDisplayAnimationController;
    /// The length to announce. The game's own, unless another loop runs the scene.
    std::function<float()> lengthInMetres;
    /// Draws the moustache out to that length.
    std::function<void(CurrentGameStatistics&)> redrawMoustache;

    MoustacheLengthMilestoneNotification();

    /// From 0, at a quarter metre; -1 before the first milestone, and from the last one on.
    int getCurrentMilestoneIndex() const;
    bool isNewMilestoneReached() const { return getCurrentMilestoneIndex() > lastMilestoneIndex_; }
    void markMilestoneReached() { lastMilestoneIndex_ = getCurrentMilestoneIndex(); }
    /// Nothing unless a new milestone has been reached.
    Sequence runMoustacheLengthMilestoneReachedAnimationIfNeeded(CurrentGameStatistics& stats);
    /// A panel backstage, for the rule display.
    static Node& getMoustacheLengthMilestoneDisplayObject(float lengthInMts);

private:
    int lastMilestoneIndex_ = -1;
};

Node& buildMoustacheLengthMilestoneDisplay(Node& parent);

} // namespace bristlow
