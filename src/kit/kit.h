// The pieces that every screen is made of, so that they all look like one game.
// Each function adds a child to `parent`. A text is a localization `key`, or else a ready `text`.
#pragma once

#include "engine/draw/image.h"
#include "engine/draw/panel.h"
#include "engine/scene/layout.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "kit/palette.h"

namespace bristlow::kit {

inline constexpr float CARD_RADIUS = 28;
inline constexpr float ROW_RADIUS = 18;
inline constexpr float SHADOW_DEPTH = 6;

/// Anchors from a box in canvas units measured from the top left, as in a mock-up, within a parent of this size.
constexpr Anchors box(float left, float top, float width, float height, Vec2 parent = CANVAS_SIZE)
{
    return {left / parent.x, 1 - (top + height) / parent.y, (left + width) / parent.x, 1 - top / parent.y};
}

// --- Text. It shrinks, to no less than half its size, where it would not fit. ---

struct Text {
    Anchors anchors;
    std::string key;
    std::string text;
    float size = 30;
    Color color = palette::INK;
    Align align = Align::CENTER;
    bool bold = false;
};

/// One line.
Label& label(Node& parent, const Text& text);
/// Wraps.
Label& paragraph(Node& parent, const Text& text);
/// One line of heavy capitals.
Label& headline(Node& parent, const Text& text);
/// One line in the font for figures.
Label& number(Node& parent, const Text& text);
/// Such as "1,240".
std::string withThousands(long long value);

// --- Pictures ---

/// A Material icon by name ("settings", "play_arrow"), as large as fits. `setText` changes it.
Label& icon(Node& parent, const Anchors& anchors, const std::string& name, Color color = palette::WHITE);
Image& image(Node& parent, const Anchors& anchors, const std::string& source);
Image& diamond(Node& parent, const Anchors& anchors);

// --- Surfaces ---

Panel& panel(Node& parent, const Anchors& anchors, Color color, float cornerRadius = 0);
/// The largest disc that fits.
Panel& disc(Node& parent, const Anchors& anchors, Color color);
Panel& pill(Node& parent, const Anchors& anchors, Color color);
/// Rounded, with a shadow; blocks input beneath.
Panel& card(Node& parent, const Anchors& anchors, Color color = palette::PAPER);
/// Fills the parent and blocks input beneath: the root of a screen.
Panel& backdrop(Node& parent, std::string name, Color color = palette::PAPER);
/// A see-through backdrop that dims what is beneath a pop-up.
Panel& veil(Node& parent, std::string name);
/// A rounded strip of this height, for a list or any other vertical layout.
Panel& row(Node& list, float height, Color color = palette::SAND);

// --- Controls. They make no sound: that is their listener's choice. ---

struct IconButton {
    /// With a caption, the disc takes the upper two thirds.
    Anchors anchors;
    std::string icon;
    Color color = palette::BLUE;
    Color iconColor = palette::WHITE;
    std::string captionKey;
    Color captionColor = palette::INK;
    /// The node's name, by which tests and bots find it; the icon's when empty.
    std::string name;
};
/// The button's `face` holds the disc's Panel, and the icon's Label below it.
Button& iconButton(Node& parent, const IconButton& options);

struct TextButton {
    Anchors anchors;
    std::string key;
    std::string text;
    /// Optional, left of the text.
    std::string icon;
    Color color = palette::RED;
    Color textColor = palette::WHITE;
    float size = 32;
    /// The node's name; the key when empty.
    std::string name;
};
/// The button's `face` holds the pill's Panel, and the text's Label first below it.
Button& textButton(Node& parent, const TextButton& options);
/// A button with an empty `face` to fill.
Button& button(Node& parent, std::string name, const Anchors& anchors = {});

/// An on/off switch.
Toggle& toggle(Node& parent, const Anchors& anchors);
Slider& progressBar(Node& parent, const Anchors& anchors, Color color = palette::TEAL, Color track = palette::STONE);
Slider& slider(Node& parent, const Anchors& anchors, Color color = palette::TEAL);
DropDown& dropDown(Node& parent, const Anchors& anchors);
/// Add rows to its `content`.
ScrollView& list(Node& parent, const Anchors& anchors, float spacing = 14);

// --- A whole menu screen: paper, under a coloured title bar with a back button named "close". ---

struct ScreenOptions {
    std::string titleKey;
    Color color = palette::BLUE;
};

struct ScreenFrame {
    /// Pass this to `box` for children of the body.
    static constexpr Vec2 BODY_SIZE{720, 1150};

    Node& root;
    Panel& titleBar;
    Label& title;
    Button& closeButton;
    Node& body;
};
ScreenFrame screenFrame(Node& parent, const ScreenOptions& options);

} // namespace bristlow::kit
