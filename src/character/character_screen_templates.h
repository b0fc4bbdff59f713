// The screens on which Mr. Bristlow takes a bow.
#pragma once

namespace bristlow {

/// The game-over panel, the four celebrations and the piece of confetti.
void registerCharacterScreenTemplates();

} // namespace bristlow
