// Grows the moustache on screen, by tweening its two bands and two curls to the shape for a length.
#pragma once

#include "character/moustache/moustache_growth.h"
#include "engine/scene/node.h"

namespace bristlow {

class UIBezierCurve;
class UISpiral;

class MoustacheDrawAnimation : public Component {
public:
    /// From 0, a stub, to 100 per cent. Curls that have begun stay when it is drawn shorter than they start.
    void drawMoustache(float percentageDraw, float duration);
    /// From the stub to the full length.
    void startAnimation(float totalDuration);

    MOUSTACHE_PHASE currentPhase() const { return currentPhase_; }

    Handle<UIBezierCurve> drawScriptLeft;
    Handle<UIBezierCurve> drawScriptRight;
    Handle<UISpiral> spiralLeft;
    Handle<UISpiral> spiralRight;
    /// As high as the bands.
    Handle<Node> containerRectangle;
    MoustacheCurlStyle curlStyle;
    /// The length it appears with.
    float initialPercentage = 0;

private:
    void onCreate() override;
    void drawSpiral(float duration, float fraction);
    void startDraw(const MoustacheBand& target, float duration);
    void startDrawSpirals(const MoustacheCurl& target, float duration) const;
    void refreshCurve();

    MOUSTACHE_PHASE currentPhase_ = MOUSTACHE_PHASE::INITIAL;
    MoustacheBand band_;
};

} // namespace bristlow
