// Reads SVG with librsvg, loaded only when a picture is first asked for, and writes PNG and JPEG with GdkPixbuf.
#pragma once

#include "engine/ports/pictures.h"

namespace bristlow {

/// Draws in this process. Without librsvg every picture reads as unreadable.
std::shared_ptr<Pictures> makeRsvgPictures();

/// JPEG for ".jpg" and ".jpeg", otherwise PNG. Throws std::runtime_error with the reason.
void savePicture(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace bristlow
