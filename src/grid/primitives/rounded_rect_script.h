// A plain rounded rectangle that keeps its shape until its size changes by a whole unit.
#pragma once

#include "engine/draw/graphic.h"

namespace bristlow {

/// Draws anew only after it was enabled, or when the whole-number part of its width or height has changed.
class SystemMaskableGraphic : public Graphic {
public:
    using Graphic::Graphic;

    /// Makes the next rebuild a real one.
    bool forceRedraw = true;

protected:
    void onEnable() override;
    virtual void draw(Mesh& mesh, const Rect& rect) = 0;
    virtual bool checkNeedsRedraw(Vec2 size) const;

private:
    void fillMesh(Mesh& mesh, const Rect& rect) final;

    Mesh drawn_;
    Vec2 lastSizeUsedForDrawing_;
};

class RoundedRectScript : public SystemMaskableGraphic {
public:
    using SystemMaskableGraphic::SystemMaskableGraphic;

    // Whether each corner is rounded.
    bool leftTopCorner = true;
    bool rightTopCorner = true;
    bool leftBottomCorner = true;
    bool rightBottomCorner = true;

    float fixedRadius = 0;
    float percentageWidthRadius = 0;
    float percentageHeightRadius = 0.1f;
    /// Degrees. At 0 or less the corners are cut straight across.
    float angleIncrement = 2;

private:
    void draw(Mesh& mesh, const Rect& rect) override;
};

} // namespace bristlow
