// A shower of confetti. It is off until it is started.
#pragma once

#include "character/effects/falling_pieces.h"
#include "engine/core/time.h"

namespace bristlow {

class ConfettiCelebration : public FallingPieces {
public:
    /// Each piece keeps one colour.
    bool usePerformanceImprovement = false;

    ConfettiCelebration();

    void startConfettiShower();
    /// The pieces in the air finish their fall.
    void stopConfettiShower();
    void stopConfettiShowerImmediate();
    void clearConfettiItems() { dropPool(); }

    static std::vector<Color> getColors(int count);

private:
    Node& instantiatePiece() override;
    float normalizedHeight() const override;
    void decorate(Node& piece, const Sequence& fall) override;

    Routine pendingClear_;
};

/// The area that the confetti falls through; nothing shows outside it.
ConfettiCelebration& buildConfetti(Node& parent, const Anchors& anchors = {});
Node& buildConfettiBlock(Node& parent);

} // namespace bristlow
