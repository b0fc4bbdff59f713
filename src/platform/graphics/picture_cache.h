// Keeps each picture, at each size drawn, in a folder of the player's own, so that a later start takes it from
// there and never needs the drawing library. What is read back is checked against its source, the size, the version
// and a checksum; anything that does not hold is drawn again.
#pragma once

#include "engine/ports/pictures.h"

#include <functional>
#include <vector>

namespace bristlow {

/// Pictures that take each other's place on screen (the character's expressions, an eye and its shut lid): one drawn
/// afresh has the others of its natural size drawn and kept at its sides, so that none first shows only once the
/// child that draws them has gone.
struct PicturesAlike {
    /// SVGs, or folders that stand for the SVGs in them.
    std::vector<std::filesystem::path> pictures;
    /// Each grows into place from a small scale, shown on its way at half the sides: those are drawn ahead too, the
    /// drawn one's included.
    bool growInFromHalf = false;
};

/// `draw` makes the pictures that are not in the cache, and is called for the first of them, or at once where there
/// is no cache yet. `version` names what draws them: pictures kept under another are drawn again. What is drawn ahead
/// for `alike` is drawn on a thread of the cache's own, so that no frame waits for it. Safe to use from one thread at
/// a time.
std::shared_ptr<Pictures> makePictureCache(std::filesystem::path folder, std::string version,
                                           std::function<std::shared_ptr<Pictures>()> draw,
                                           const std::vector<PicturesAlike>& alike = {});

} // namespace bristlow
