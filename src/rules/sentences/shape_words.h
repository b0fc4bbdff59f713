// How sentences name a shape.
#pragma once

#include "grid/model/shape_info.h"
#include "rules/sentences/rule_sentence.h"

#include <string>
#include <string_view>

namespace bristlow {

/// Such as "Solid Border Circles", in the current language. Just the noun for a form that has no name.
std::string shapeName(SHAPE_FORM_TYPE form, std::string_view nounKey);
/// Such words as a value of the sentence. Highlighted like the English around them, or, in a translation, in its
/// own case.
Fragment shapeWords(std::string words);

} // namespace bristlow
