// A rectangle of window pixels, as OpenGL counts them: from the lower-left corner.
#pragma once

namespace bristlow {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Area&) const = default;
};

} // namespace bristlow
