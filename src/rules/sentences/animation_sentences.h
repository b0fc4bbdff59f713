// The sentences of the animated-shape rules, worded from the very description that is counted.
// `plural` is the key of the shapes' name.
#pragma once

#include "grid/model/shape_info.h"
#include "rules/sentences/rule_sentence.h"

#include <string_view>

namespace bristlow {

/// "Count of Filled Squares Rotating Clockwise"
RuleSentence shapesDoing(std::string_view plural, const ShapeInfo& counted);
/// "Count of Diamonds which are Blinking + Rotating Clockwise"
RuleSentence shapesWhichAre(std::string_view plural, const ShapeInfo& counted);
/// "Count of Dots moving from Left Edge to Right Edge"
RuleSentence dotsMoving(std::string_view plural, const ShapeInfo& counted);

} // namespace bristlow
