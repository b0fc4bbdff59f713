// Lets go of pages of code that the game has run, which the system reads in again should that code run once more.
#pragma once

#include <string_view>

namespace bristlow {

/// Lets go of the pages of code of the libraries whose file names start so, of every program and library for an
/// empty name; they are read again as that code runs. A page written since, as a debugger's breakpoint, is kept.
void giveBackCodeOf(std::string_view library);

} // namespace bristlow
