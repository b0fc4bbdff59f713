// From shape records to drawn primitives. Each shape fills the largest square of its share of the item.
#pragma once

#include "engine/tween/tween.h"
#include "grid/model/shape_info.h"
#include "grid/primitives/ui_circle.h"
#include "grid/primitives/ui_rounded_rect.h"
#include "grid/primitives/ui_triangle.h"

namespace bristlow {

/// Null for a form that cannot be drawn.
ArcGraphic* drawCircle(Node& item, const CircularShapeInfo& shape, Color color);
/// Null unless the shape is filled or bordered.
UIRoundedRect* drawRectangle(Node& item, const RectangleShapeInfo& shape, Color color);
UITriangle& drawTriangle(Node& item, const TriangleShapeInfo& shape, Color color);

/// Empties the arc, and sweeps it back in from its end.
Tween sweepIn(ArcGraphic& circle);
/// Shrinks the rectangle away, grows it back with sharp corners, and then rounds them.
Tween growIn(UIRoundedRect& rect, const RectangleShapeInfo& shape);

} // namespace bristlow
