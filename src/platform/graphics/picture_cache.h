// Keeps each picture, at each size drawn, in a folder of the player's own, so that a later start takes it from
// there and never needs the drawing library. What is read back is checked against its source, the size, the version
// and a checksum; anything that does not hold is drawn again.
#pragma once

#include "engine/ports/pictures.h"

#include <functional>

namespace bristlow {

/// `draw` makes the pictures that are not in the cache, and is called for the first of them, or at once where there
/// is no cache yet. `version` names
/// what draws them: pictures kept under another are drawn again.
std::shared_ptr<Pictures> makePictureCache(std::filesystem::path folder, std::string version,
                                           std::function<std::shared_ptr<Pictures>()> draw);

} // namespace bristlow
