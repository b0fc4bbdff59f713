// A rectangle whose corners each have their own radius, with an optional stroke inside its outline.
// A "percentage" is a fraction of the width or height; that of the height wins, then that of the width.
#pragma once

#include "engine/draw/graphic.h"
#include "foundation/performance/performance_improvement.h"

#include <array>

namespace bristlow {

enum class Corner { LEFT_TOP, RIGHT_TOP, LEFT_BOTTOM, RIGHT_BOTTOM };
inline constexpr std::array ALL_CORNERS{Corner::LEFT_TOP, Corner::RIGHT_TOP, Corner::LEFT_BOTTOM, Corner::RIGHT_BOTTOM};

/// What one corner sets for itself; where it has 0, the rectangle's common values hold.
struct CornerShape {
    float fixedRadius = 0;
    float percentageWidthRadius = 0;
    float percentageHeightRadius = 0;
    int performanceNumSegments = 0;

    bool operator==(const CornerShape&) const = default;
};

class UIRoundedRect : public Graphic, public ISegmentedCorners {
public:
    using Graphic::Graphic;

    const CornerShape& corner(Corner which) const { return corners_[static_cast<std::size_t>(which)]; }
    void setCorner(Corner which, const CornerShape& shape) { update(corners_[static_cast<std::size_t>(which)], shape); }

    float commonFixedRadius() const { return commonFixedRadius_; }
    void setCommonFixedRadius(float value) { update(commonFixedRadius_, value); }
    float commonPercentageWidthRadius() const { return commonPercentageWidthRadius_; }
    void setCommonPercentageWidthRadius(float value) { update(commonPercentageWidthRadius_, value); }
    /// 0.1 at first: clear it to use either of the others.
    float commonPercentageHeightRadius() const { return commonPercentageHeightRadius_; }
    void setCommonPercentageHeightRadius(float value) { update(commonPercentageHeightRadius_, value); }
    int commonPerformanceNumSegments() const { return commonPerformanceNumSegments_; }
    void setCommonPerformanceNumSegments(int value) { update(commonPerformanceNumSegments_, value); }
    void capCornerSegments(int most) override;

    float strokeWidthFixed() const { return strokeWidthFixed_; }
    void setStrokeWidthFixed(float value) { update(strokeWidthFixed_, value); }
    float strokeWidthPercentageWidthRadius() const { return strokeWidthPercentageWidthRadius_; }
    void setStrokeWidthPercentageWidthRadius(float value) { update(strokeWidthPercentageWidthRadius_, value); }
    float strokeWidthPercentageHeightRadius() const { return strokeWidthPercentageHeightRadius_; }
    void setStrokeWidthPercentageHeightRadius(float value) { update(strokeWidthPercentageHeightRadius_, value); }
    /// The fill stops short of the stroke even while this is clear.
    Color strokeColor() const { return strokeColor_; }
    void setStrokeColor(Color value) { update(strokeColor_, value); }

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override;
    float getRadius(Vec2 size, const CornerShape& shape) const;
    int getPerformanceNumSegments(int cornerPerformanceNumSegments) const;

    std::array<CornerShape, ALL_CORNERS.size()> corners_{};
    float commonFixedRadius_ = 0;
    float commonPercentageWidthRadius_ = 0;
    float commonPercentageHeightRadius_ = 0.1f;
    int commonPerformanceNumSegments_ = 45;
    float strokeWidthFixed_ = 0;
    float strokeWidthPercentageWidthRadius_ = 0;
    float strokeWidthPercentageHeightRadius_ = 0;
    Color strokeColor_ = CLEAR_COLOR;
};

} // namespace bristlow
