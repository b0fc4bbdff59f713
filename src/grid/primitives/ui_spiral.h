// A band along the inside of an Archimedean spiral, which touches the node's edge at its last quarter turn.
// Angles are whole degrees, anticlockwise from the right; "percentage" widths are fractions of half the width.
#pragma once

#include "engine/draw/graphic.h"
#include "grid/primitives/outline.h"

namespace bristlow {

class UISpiral : public Graphic {
public:
    using Graphic::Graphic;

    // Kept by design: nothing in the game calls it.
    float fixedBorderStrokeWidth() const { return fixedBorderStrokeWidth_; }
    void setFixedBorderStrokeWidth(float value) { update(fixedBorderStrokeWidth_, value); }
    float percentageBorderStrokeWidth() const { return percentageBorderStrokeWidth_; }
    void setPercentageBorderStrokeWidth(float value) { update(percentageBorderStrokeWidth_, value); }
    /// The width that a taper runs down to.
    float percentageBorderStrokeWidthEnd() const { return percentageBorderStrokeWidthEnd_; }
    void setPercentageBorderStrokeWidthEnd(float value) { update(percentageBorderStrokeWidthEnd_, value); }
    // Kept by design: nothing in the game calls it.
    int degreeIncrements() const { return degreeIncrements_; }
    void setDegreeIncrements(int value) { update(degreeIncrements_, value); }
    /// The inner end.
    int startAngle() const { return startAngle_; }
    void setStartAngle(int value) { update(startAngle_, value); }
    /// The outer end. Below a quarter turn nothing is drawn.
    int endAngle() const { return endAngle_; }
    void setEndAngle(int value) { update(endAngle_, value); }
    // Kept by design: nothing in the game calls it.
    bool taperAtStart() const { return taperAtStart_; }
    void setTaperAtStart(bool value) { update(taperAtStart_, value); }
    // Kept by design: nothing in the game calls it.
    bool taperAtEnd() const { return taperAtEnd_; }
    void setTaperAtEnd(bool value) { update(taperAtEnd_, value); }
    Vec2 normalizedCenter() const { return normalizedCenter_; }
    void setNormalizedCenter(Vec2 value) { update(normalizedCenter_, value); }

    float calculatedStartStrokeWidth() const;
    float calculatedEndStrokeWidth() const;

protected:
    /// Strips join end to end, so their ends keep hard edges.
    void fillMesh(Mesh& mesh, const Rect& rect) override;
    StripEdges edges(const Rect& rect) const;

private:
    float widthFrom(float percentage, float otherwise, float nodeWidth) const;
    float taperAt(int step, int steps) const;

    float fixedBorderStrokeWidth_ = 5;
    float percentageBorderStrokeWidth_ = 0;
    float percentageBorderStrokeWidthEnd_ = 0;
    int degreeIncrements_ = 1;
    int startAngle_ = 0;
    int endAngle_ = 360;
    bool taperAtStart_ = false;
    bool taperAtEnd_ = false;
    Vec2 normalizedCenter_{0.5, 0.5};
};

} // namespace bristlow
