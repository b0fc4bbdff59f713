// How sentences name a shape.
#pragma once

#include "grid/model/shape_info.h"

#include <string>
#include <string_view>

namespace bristlow {

/// Such as "Solid Border Circles", in the current language. Just the noun for a form that has no name.
std::string shapeName(SHAPE_FORM_TYPE form, std::string_view nounKey);

} // namespace bristlow
