// Keeps each picture, at each size drawn, in a folder of the player's own, so that a later start takes it from
// there and never needs the drawing library. What is read back is checked against its source, the size, the version
// and a checksum; anything that does not hold is drawn again.
#pragma once

#include "engine/ports/pictures.h"

#include <functional>
#include <vector>

namespace bristlow {

/// `draw` makes the pictures that are not in the cache, and is called for the first of them, or at once where there
/// is no cache yet. `version` names
/// what draws them: pictures kept under another are drawn again. The pictures of each folder in `alike` take each
/// other's place (the character's expressions): one drawn afresh has those of its natural size drawn and kept at its
/// sides too, on a thread of the cache's own, so that they are at hand when they first show and no frame waits for
/// them. Safe to use from one thread at a time.
std::shared_ptr<Pictures> makePictureCache(std::filesystem::path folder, std::string version,
                                           std::function<std::shared_ptr<Pictures>()> draw,
                                           std::vector<std::filesystem::path> alike = {});

} // namespace bristlow
