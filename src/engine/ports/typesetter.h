// Shapes, wraps and draws styled text. Lengths are in ems, so a text breaks alike at every size and density.
#pragma once

#include "engine/text/markup.h"

namespace bristlow {

class Typesetter {
public:
    struct Request {
        std::optional<float> wrapWidth;
        float pixelsPerEm = 16;
        /// For runs without a colour of their own.
        Color color = WHITE_COLOR;
        /// Bytes of the text from this one on take their place but are not drawn.
        std::size_t visibleBytes = std::string::npos;
    };
    struct Picture {
        Bitmap bitmap;
        /// From the top left of the measured box to that of the bitmap, in pixels, y down.
        Vec2 offset;
    };

    virtual ~Typesetter() = default;

    /// Lines break between words only, so the box may be wider than `wrapWidth`.
    virtual Vec2 measure(const StyledText& text, std::optional<float> wrapWidth) = 0;
    virtual Picture draw(const StyledText& text, const Request& request) = 0;
};

} // namespace bristlow
