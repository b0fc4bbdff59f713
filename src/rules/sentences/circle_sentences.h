// The sentences of the circle rules. Most are translated under their function's name.
#pragma once

#include "grid/model/shape_info.h"
#include "rules/sentences/rule_sentence.h"

namespace bristlow {

RuleSentence getFilledCircleTypeCountMatchRowColumnTextCondition();
RuleSentence getBorderedCircleTypeCountMatchRowColumnTextCondition();
RuleSentence getDashedCircleTypeCountMatchRowColumnTextCondition();
RuleSentence getCirclesFillSizeAscDescOrderMatchRowColumnTextCondition();
RuleSentence getCirclesSizeAscDescOrderMatchRowColumnTextCondition();
RuleSentence getConcentricCirclesCountMatchRowColumnTextCondition();
RuleSentence getConcentricCirclesCountAscDescOrderMatchRowColumnTextCondition();

// A half and three quarters have wordings of their own: the keys end in ".semi", ".3quarters" or ".other".
RuleSentence getCircleFillSizeEqualCountMatchRowColumnTextCondition(int percentageFill);
RuleSentence getCircleFillSizeGreaterThanCountMatchRowColumnTextCondition(int percentageFill);
RuleSentence getCircleFillSizeLessThanCountMatchRowColumnTextCondition(int percentageFill);

/// The form may be ANY.
RuleSentence circleSizeSentence(bool isSmall, SHAPE_FORM_TYPE form);
RuleSentence ringPatternSentence(SHAPE_FORM_TYPE outer, SHAPE_FORM_TYPE inner);

} // namespace bristlow
