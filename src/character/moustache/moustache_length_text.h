// The line that says how much moustache has grown.
#pragma once

#include <string>

namespace bristlow {

/// Such as "Moustache grown : 3.55 m".
std::string moustacheGrownText(float centimetres);

} // namespace bristlow
