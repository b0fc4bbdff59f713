// The shape of one half of the moustache at every length: a band that grows through three shapes, then a curl.
#pragma once

#include "engine/core/geometry.h"

#include <vector>

namespace bristlow {

enum class MOUSTACHE_PHASE { INITIAL = 0, PHASE1 = 10, PHASE2 = 20, PHASE3 = 30, SPIRAL = 40 };

struct MoustacheStage {
    MOUSTACHE_PHASE phase = MOUSTACHE_PHASE::INITIAL;
    /// How far through the phase, from 0 to 1.
    float fraction = 0;
};

MoustacheStage getPhaseAndPercentageDrawBasedOnOverallDrawPercentage(float percentage);

/// Bezier control points in fractions of the band's rectangle, from (0, 0) under the nose to the tip.
struct MoustacheBand {
    std::vector<Vec2> topCurveControlPoints = std::vector<Vec2>(6);
    std::vector<Vec2> bottomCurveControlPoints = std::vector<Vec2>(5);
};

MoustacheBand moustacheBandAt(const MoustacheStage& stage);

/// Angles are degrees; stroke widths are fractions of the curl's radius.
struct MoustacheCurl {
    /// The inner end, which winds away from the band.
    int startAngle = 0;
    /// At the band.
    float startStrokeWidth = 0;
    /// At the inner end.
    float endStrokeWidth = 0;
};

struct MoustacheCurlStyle {
    /// The curl this far through the spiral phase. Each turn is drawn faster than the one before.
    MoustacheCurl at(float fraction) const;

    float spiralEndAngle = 1710;
    float spiralStartAngle = 0;
    /// The stroke thickens until the curl has wound this far.
    float minStartAngleForMaxEndStrokeWidth = 1660;
    float maxStartStrokeWidth = 0.12f;
    float maxEndStrokeWidth = 0.04f;
};

} // namespace bristlow
