// Discs, pie slices, rings and dashed rings. The radius is half the node's width.
// Angles are whole degrees, anticlockwise from the left; "percentage" widths are fractions of the radius.
#pragma once

#include "engine/draw/graphic.h"
#include "foundation/performance/performance_improvement.h"

#include <algorithm>

namespace bristlow {

/// What solid and dashed circles share: an arc whose stroke may taper from its start, by its middle, to its end.
class ArcGraphic : public Graphic {
public:
    using Graphic::Graphic;

    int segments() const { return segments_; }
    void setSegments(int value) { update(segments_, value); }
    int startAngle() const { return startAngle_; }
    void setStartAngle(int value) { update(startAngle_, value); }
    int endAngle() const { return endAngle_; }
    void setEndAngle(int value) { update(endAngle_, value); }
    Vec2 normalizedCenter() const { return normalizedCenter_; }
    void setNormalizedCenter(Vec2 value) { update(normalizedCenter_, value); }

    // A width of the start, middle or end wins over the common one, and a percentage over a fixed width.
    float fixedBorderStrokeWidthCommon() const { return fixedBorderStrokeWidthCommon_; }
    void setFixedBorderStrokeWidthCommon(float value) { update(fixedBorderStrokeWidthCommon_, value); }
    float percentageBorderStrokeWidthCommon() const { return percentageBorderStrokeWidthCommon_; }
    void setPercentageBorderStrokeWidthCommon(float value) { update(percentageBorderStrokeWidthCommon_, value); }
    float startAngleBorderStrokeWidth() const { return startAngleBorderStrokeWidth_; }
    void setStartAngleBorderStrokeWidth(float value) { update(startAngleBorderStrokeWidth_, value); }
    float percentageStartAngleBorderStrokeWidth() const { return percentageStartAngleBorderStrokeWidth_; }
    void setPercentageStartAngleBorderStrokeWidth(float value)
    {
        update(percentageStartAngleBorderStrokeWidth_, value);
    }
    float endAngleBorderStrokeWidth() const { return endAngleBorderStrokeWidth_; }
    void setEndAngleBorderStrokeWidth(float value) { update(endAngleBorderStrokeWidth_, value); }
    float percentageEndAngleBorderStrokeWidth() const { return percentageEndAngleBorderStrokeWidth_; }
    void setPercentageEndAngleBorderStrokeWidth(float value) { update(percentageEndAngleBorderStrokeWidth_, value); }
    float midwayBorderStrokeWidth() const { return midwayBorderStrokeWidth_; }
    void setMidwayBorderStrokeWidth(float value) { update(midwayBorderStrokeWidth_, value); }
    float percentageMidwayBorderStrokeWidth() const { return percentageMidwayBorderStrokeWidth_; }
    void setPercentageMidwayBorderStrokeWidth(float value) { update(percentageMidwayBorderStrokeWidth_, value); }

    /// Without it the middle is as wide as the mean of both ends. Read at the next rebuild.
    bool useMidwayStrokeWidth = false;

protected:
    /// Draws the stretch between two fractions of the arc, as a stroke or filled to the centre.
    void addStretch(Mesh& mesh, const Rect& rect, float from, float to, int steps, bool filled) const;

private:
    float getStrokeWidth(float radius, float fixedStrokeWidth, float percentageBorderStrokeWidth) const;
    float strokeWidthAt(float radius, float fraction) const;

    int segments_ = 360;
    int startAngle_ = 0;
    int endAngle_ = 360;
    Vec2 normalizedCenter_{0.5, 0.5};
    float fixedBorderStrokeWidthCommon_ = 0;
    float percentageBorderStrokeWidthCommon_ = 0;
    float startAngleBorderStrokeWidth_ = 0;
    float percentageStartAngleBorderStrokeWidth_ = 0;
    float endAngleBorderStrokeWidth_ = 0;
    float percentageEndAngleBorderStrokeWidth_ = 0;
    float midwayBorderStrokeWidth_ = 0;
    float percentageMidwayBorderStrokeWidth_ = 0;
};

/// `segments` counts the steps over the arc.
class UICircle2 : public ArcGraphic, public ISegmentedCircle {
public:
    using ArcGraphic::ArcGraphic;

    /// A disc or slice rather than a ring or arc.
    bool fill() const { return fill_; }
    void setFill(bool value) { update(fill_, value); }
    void capSegments(int most) override { setSegments(std::min(segments(), most)); }

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override;

    bool fill_ = true;
};

/// `segments` counts the steps over a full turn. An open arc begins and ends with a dash.
class UIDashedCircle : public ArcGraphic {
public:
    using ArcGraphic::ArcGraphic;

    // Kept by design: nothing in the game calls it.
    float angularDashLength() const { return angularDashLength_; }
    void setAngularDashLength(float value) { update(angularDashLength_, value); }
    int numDashes() const { return numDashes_; }
    void setNumDashes(int value) { update(numDashes_, value); }

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override;

    float angularDashLength_ = 0;
    int numDashes_ = 40;
};

} // namespace bristlow
