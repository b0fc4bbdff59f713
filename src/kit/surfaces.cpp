/*
 * Builds the panels, pictures and whole-screen frames that screens are put together from. Each
 * function adds a child node to the parent, puts one component on it and returns that component,
 * so callers can go on adjusting it. The shapes build on one another: a disc is a squared pill, a
 * pill is a fully rounded panel, and a veil is a tinted backdrop. `screenFrame` joins these with a
 * headline and an icon button.
 */
#include "kit/kit.h"

namespace bristlow::kit {
namespace {

constexpr float VEIL_ALPHA = 0.72;
// The bar takes whatever height the body leaves, so the two always add up to the canvas.
constexpr float TITLE_BAR_HEIGHT = CANVAS_SIZE.y - ScreenFrame::BODY_SIZE.y;
constexpr float RULE_HEIGHT = 6;

} // namespace

Image& image(Node& parent, const Anchors& anchors, const std::string& source)
{
    return parent.addChild("Image", anchors).add<Image>(source);
}

Image& diamond(Node& parent, const Anchors& anchors)
{
    return image(parent, anchors, "diamond");
}

Panel& panel(Node& parent, const Anchors& anchors, Color color, float cornerRadius)
{
    return parent.addChild("Panel", anchors).add<Panel>(color, cornerRadius);
}

Panel& disc(Node& parent, const Anchors& anchors, Color color)
{
    Panel& shape = pill(parent, anchors, color);
    // A pill alone would stretch with its anchors; the fixed ratio of 1 is what keeps it a circle
    // in an oblong box.
    shape.node().setAspectRatio(1);
    return shape;
}

Panel& pill(Node& parent, const Anchors& anchors, Color color)
{
    return panel(parent, anchors, color, Panel::ROUND);
}

Panel& card(Node& parent, const Anchors& anchors, Color color)
{
    Panel& shape = panel(parent, anchors, color, CARD_RADIUS);
    shape.setShadow(SHADOW_DEPTH);
    shape.node().setTouchable(true);
    return shape;
}

Panel& backdrop(Node& parent, std::string name, Color color)
{
    return parent.addChild(std::move(name)).setTouchable(true).add<Panel>(color);
}

Panel& veil(Node& parent, std::string name)
{
    return backdrop(parent, std::move(name), palette::INK.withAlpha(VEIL_ALPHA));
}

Panel& row(Node& list, float height, Color color)
{
    return list.addChild("Row").setPreferredSize({0, height}).add<Panel>(color, ROW_RADIUS);
}

ScreenFrame screenFrame(Node& parent, const ScreenOptions& options)
{
    constexpr Vec2 BAR_SIZE{CANVAS_SIZE.x, TITLE_BAR_HEIGHT};
    Node& root = backdrop(parent, options.titleKey + " screen").node();
    Node& body = root.addChild("Body", box(0, TITLE_BAR_HEIGHT, CANVAS_SIZE.x, ScreenFrame::BODY_SIZE.y));
    Panel& bar = panel(root, box(0, 0, BAR_SIZE.x, BAR_SIZE.y), options.color);
    // Children of the bar pass BAR_SIZE to `box`. With the default canvas size their anchors would
    // be fractions of the wrong height.
    panel(bar.node(), box(0, BAR_SIZE.y - RULE_HEIGHT, BAR_SIZE.x, RULE_HEIGHT, BAR_SIZE), palette::INK);
    // The title starts at 124, clear of the back button, which ends at 22 + 84 = 106. It ends at
    // 124 + 472 = 596, so a bar 720 units wide keeps 124 free on both sides.
    Label& title = headline(
        bar.node(),
        {.anchors = box(124, 22, 472, 80, BAR_SIZE), .key = options.titleKey, .size = 52, .color = palette::WHITE});
    Button& close = iconButton(bar.node(), {.anchors = box(22, 18, 84, 84, BAR_SIZE),
                                            .icon = "arrow_back",
                                            .color = palette::PAPER,
                                            .iconColor = palette::INK,
                                            .name = "close"});
    return {root, bar, title, close, body};
}

} // namespace bristlow::kit
