// An isosceles triangle that fills its node; one for each direction that is set.
#pragma once

#include "engine/draw/graphic.h"

namespace bristlow {

class UITriangle : public Graphic {
public:
    using Graphic::Graphic;

    // After the first draw, follow a change with `markDirty`.
    bool pointLeft = false;
    bool pointRight = false;
    bool pointUp = true;
    bool pointDown = false;

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override;
};

} // namespace bristlow
