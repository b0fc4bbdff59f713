// Turns rich text into plain text and styled runs. Any input is fine: a tag may stay open, close twice or
// close out of order, what is not a known tag is shown as it stands, and invalid UTF-8 is replaced.
#pragma once

#include "engine/text/label.h"

#include <vector>

namespace bristlow {

struct RunStyle {
    const FontFace* face = nullptr;
    /// A factor of the label's font size.
    float scale = 1;
    /// Without one, the label's colour.
    std::optional<Color> color;
    /// In ems.
    float letterSpacing = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool noBreak = false;
    /// With one, the step from a line that ends in this run to the next is this share of the line's height.
    std::optional<float> lineHeight;

    bool operator==(const RunStyle&) const = default;
};

struct TextRun {
    /// Byte offsets into the text.
    std::size_t begin = 0;
    std::size_t end = 0;
    RunStyle style;
};

struct StyledText {
    /// Valid UTF-8.
    std::string text;
    /// The same, but with small capitals as the small letters they stand for.
    std::string plain;
    std::vector<TextRun> runs;
    /// Holds for the whole text, wherever its tag stands.
    Align align = Align::CENTER;
    /// The label's own, for the whole text; line height tags scale it for their runs.
    float lineSpacing = 1;

    /// Filled in by the label: what identifies this text in caches, and its size in ems without wrapping.
    std::string key;
    Vec2 extent;
};

StyledText parseMarkup(std::string_view markup, const TextStyle& base);
/// Rich text that shows as written, for what comes from outside: each "<" becomes the tag <lt>.
std::string escapeMarkup(std::string_view text);

/// Whether this byte of UTF-8 begins a character.
constexpr bool beginsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace bristlow
