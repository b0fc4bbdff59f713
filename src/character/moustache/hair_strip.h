// A band or a curl of the moustache. Dyed a pale colour, it gains a darker edge, so that it shows on pale grounds.
#pragma once

#include "grid/primitives/outline.h"

namespace bristlow {

/// Lines the two long sides of a pale strip. Its ends stay open, so that strips join without a seam.
void edgeIfPale(Mesh& mesh, const StripEdges& strip, const Rect& rect, Color color, float edgeWidth);

template <class Strip>
class HairStrip : public Strip {
public:
    /// As a fraction of the node's width.
    explicit HairStrip(float edgeWidth) : edgeWidth_(edgeWidth) {}

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override
    {
        const StripEdges strip = this->edges(rect);
        edgeIfPale(mesh, strip, rect, this->color(), edgeWidth_ * rect.width());
        mesh.addBand(strip.one, strip.other, this->color(), false);
    }

    float edgeWidth_;
};

} // namespace bristlow
