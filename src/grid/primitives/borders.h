// Straight borders: a frame inside the node's rectangle, and a dashed line that fills it.
#pragma once

#include "engine/draw/graphic.h"

namespace bristlow {

class BorderDrawScript : public Graphic {
public:
    using Graphic::Graphic;

    // Kept by design: nothing in the game calls it.
    float borderStrokeWidth() const { return borderStrokeWidth_; }
    void setBorderStrokeWidth(float value) { update(borderStrokeWidth_, value); }

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override;

    float borderStrokeWidth_ = 0;
};

/// Begins and ends with a dash unless told otherwise. After the first draw, follow a change with `markDirty`.
class DrawStrokedBorder : public Graphic {
public:
    using Graphic::Graphic;

    /// Ends with a gap, so that copies can be laid end to end.
    bool isRepeatable = false;
    /// Begins and ends with a gap.
    bool spaceEndingBoth = false;
    int numDashes = 40;
    float spacePercentageWidthAsComparedToDashWidth = 0.5f;
    bool drawVertical = false;

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override;
};

} // namespace bristlow
