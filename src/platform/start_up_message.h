// A message for the player from a game that cannot start: launched from a menu, it has no other way to be seen.
#pragma once

#include <functional>
#include <string>

namespace bristlow {

/// A box on the desktop, until the player closes it or, when given, `isStillTrue` turns false. False where there is
/// no desktop to show it on.
bool showStartUpMessage(const std::string& title, const std::string& text,
                        const std::function<bool()>& isStillTrue = {});

} // namespace bristlow
