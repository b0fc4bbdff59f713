// Shows one of the face's mouths at a time, shrinking the old one away and growing the new one in.
#pragma once

#include "character/rig/rig_part.h"
#include "foundation/util/enum_helper.h"

#include <optional>
#include <vector>

namespace bristlow {

enum class MouthExpressionType {
    NORMAL_GRIN,
    BIG_GRIN,
    SMIRK_LEFT,
    SMIRK_RIGHT,
    WOW,
    ANGRY,
    POKER_FACE_MID,
    LAUGH,
    NORMAL_SAD,
    SMIRK_LEFT_INVERTED,
    SMIRK_RIGHT_INVERTED,
    BIG_LAUGH,
};
BRISTLOW_ENUM_MEMBERS(MouthExpressionType, NORMAL_GRIN, BIG_GRIN, SMIRK_LEFT, SMIRK_RIGHT, WOW, ANGRY, POKER_FACE_MID,
                      LAUGH, NORMAL_SAD, SMIRK_LEFT_INVERTED, SMIRK_RIGHT_INVERTED, BIG_LAUGH);

class MouthAnimationController : public RigPart {
public:
    struct MouthContainer {
        MouthExpressionType expressionType;
        Handle<Node> mouth;
        Vec2 minimizedScale{0, 0};
        Vec2 maximizedScale{1, 1};
    };

    /// Takes 0.1 s longer than `duration`. A shape that the face lacks leaves it without a mouth.
    Sequence showMouthOfExpressionType(MouthExpressionType expressionType, float duration);
    std::optional<MouthContainer> getMouthContainerOfType(MouthExpressionType expressionType) const;
    /// A swap cut short between its two mouths leaves none: this brings in, full size, the one it was going to.
    /// Before the first swap the face has no mouth, and keeps none.
    void showChosenMouthIfNoneShows();

    std::vector<MouthContainer> allContainers;
    /// The choice of the last swap, from the moment it is built. One set in the template is only what the first swap
    /// shrinks away: no mouth shows before it.
    std::optional<MouthContainer> currentShowingContainer;

private:
    void onCreate() override;
    void onStart() override;
    Sequence scaleMouth(Node& mouth, Vec2 scale, float duration);
    Sequence activateMouthSequence(Node& mouth, Vec2 scale);
    Sequence deactivateAllMouthsSequence();
    void activateMouth(Node& mouth, Vec2 scale);
    void deactivateMouths();

    bool swapped_ = false;
};

} // namespace bristlow
