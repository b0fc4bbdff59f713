// A band or a curl of the moustache. Dyed a pale colour, it gains a darker edge, so that it shows on pale grounds.
#pragma once

#include "engine/draw/mesh.h"

namespace bristlow {

/// Lines the two long sides of a pale strip of quads. Its ends stay open, so that strips join without a seam.
void edgeIfPale(Mesh& strip, const Rect& rect, Color color, float edgeWidth);

template <class Strip>
class HairStrip : public Strip {
public:
    /// As a fraction of the node's width.
    explicit HairStrip(float edgeWidth) : edgeWidth_(edgeWidth) {}

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override
    {
        Strip::fillMesh(mesh, rect);
        edgeIfPale(mesh, rect, this->color(), edgeWidth_ * rect.width());
    }

    float edgeWidth_;
};

} // namespace bristlow
