// Reads SVG with librsvg, and writes PNG and JPEG with GdkPixbuf.
#pragma once

#include "engine/ports/pictures.h"

namespace bristlow {

std::shared_ptr<Pictures> makeRsvgPictures();

} // namespace bristlow
