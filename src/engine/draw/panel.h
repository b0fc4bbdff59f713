// The plain building block of screens: a filled or outlined rectangle, rounded as far as a pill or a disc.
#pragma once

#include "engine/draw/graphic.h"

namespace bristlow {

class Panel : public Graphic {
public:
    /// A corner radius that rounds the short sides completely.
    static constexpr float ROUND = 1e6;

    explicit Panel(Color color = WHITE_COLOR, float cornerRadius = 0) : Graphic(color), cornerRadius_(cornerRadius) {}

    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius) { update(cornerRadius_, radius); }
    /// Above 0 only an outline of this width is drawn.
    void setOutlineWidth(float width) { update(outlineWidth_, width); }
    /// A flat shadow, this far below the panel.
    void setShadow(float depth) { update(shadowDepth_, depth); }

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override;

    float cornerRadius_;
    float outlineWidth_ = 0;
    float shadowDepth_ = 0;
};

} // namespace bristlow
