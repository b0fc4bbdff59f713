// Rich text in a node's rectangle. Mirror or invert it with the node's scale.
// Tags: font, size, #colour, color, b, i, u, s, smallcaps, uppercase, lowercase, line-height, align, nobr, cspace.
#pragma once

#include "engine/draw/graphic.h"
#include "engine/text/fonts.h"

#include <optional>
#include <string>

namespace bristlow {

struct StyledText;

enum class Align { LEFT, CENTER, RIGHT };
enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

struct TextStyle {
    std::string font = fonts::WORDS;
    /// In canvas units; the largest size when sizing is automatic.
    float size = 32;
    /// With this, the label takes the largest size down to it at which the text fits. Words are never broken.
    std::optional<float> minSize;
    Align align = Align::CENTER;
    VerticalAlign verticalAlign = VerticalAlign::MIDDLE;
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    /// A factor of the font's line height.
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

class Label : public Graphic {
public:
    struct Gradient {
        Color top;
        Color bottom;
        bool operator==(const Gradient&) const = default;
    };

    explicit Label(std::string text = {}, TextStyle style = {}, Color color = BLACK_COLOR);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    /// Turns automatic sizing off.
    void setFixedSize(float size);
    void setLineSpacing(float factor);
    /// Takes the place of the label's colour.
    void setGradient(std::optional<Gradient> gradient) { update(gradient_, gradient); }
    /// Shows only the first characters, each already in its final place.
    void setVisibleCharacters(std::optional<int> count) { update(visibleCharacters_, count); }

    /// As shown: without tags, and in the case that the tags ask for.
    const std::string& plainText() const;
    int characterCount() const;
    int wordCount() const;
    /// The size in use: the one chosen, when sizing is automatic.
    float fontSize() const;
    /// Of the text without wrapping, at the style's size.
    Vec2 preferredSize() const;
    /// Of the text as it is laid out in the node.
    Vec2 textSize() const;
    bool overflows() const;

private:
    struct Fit {
        Vec2 box;
        float fontSize = 0;
        std::optional<float> wrapWidth;
        Vec2 extent;
    };

    void fillMesh(Mesh& mesh, const Rect& rect) override;
    float densityFor(float pixelsPerUnit, float scale) const override;
    void restyle();
    const StyledText& styled() const;
    const Fit& fit(Vec2 box) const;
    Fit findFit(Vec2 box) const;

    std::string text_;
    TextStyle style_;
    std::optional<Gradient> gradient_;
    std::optional<int> visibleCharacters_;
    mutable std::shared_ptr<const StyledText> styled_;
    mutable std::optional<Fit> fit_;
};

/// The rich text as a label would show it.
std::string plainTextOf(std::string_view richText);

} // namespace bristlow
