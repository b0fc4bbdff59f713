/*
 * Builds the interface's controls out of nodes, panels, icons and labels, and returns the control
 * component for the caller to wire up. Buttons, the toggle and the drop-down start from
 * addControl, which puts a separate face node under the control for its graphics. The slider and
 * the progress bar share addTrack and differ in the knob and in whether they react to input. The
 * drop-down also supplies the function that makes its option rows, and the list joins a scroll
 * view to a vertical layout and a thumb.
 */
#include "engine/tween/node_tweens.h"
#include "kit/icon_beside_text.h"
#include "kit/kit.h"

namespace bristlow::kit {
namespace {

constexpr float BUTTON_SHADOW = 4;
constexpr float CAPTION_SIZE = 23;
constexpr float ICON_TO_TEXT_SIZE = 1.3;
constexpr float SWITCH_SECONDS = 0.12;
// Both positions are 0.45 wide and equally high, so the knob slides from one half to the other
// without changing size.
constexpr Anchors SWITCH_OFF{0.05, 0.1, 0.5, 0.9};
constexpr Anchors SWITCH_ON{0.5, 0.1, 0.95, 0.9};
constexpr Color SWITCH_OFF_COLOR = mix(palette::STONE, palette::INK, 0.2);

// Control must have a `face` member that can take a node.
template <class Control>
Control& addControl(Node& parent, std::string name, const Anchors& anchors)
{
    Node& node = parent.addChild(std::move(name), anchors);
    auto& control = node.add<Control>();
    control.face = node.addChild("Face");
    return control;
}

Slider& addTrack(Node& node, const Anchors& trackAnchors, Color color, Color trackColor)
{
    // The slider component goes on the outer node and the fill inside the track, so the fill is
    // measured against the track. It starts at the left edge with no width.
    Node& track = pill(node, trackAnchors, trackColor).node();
    auto& control = node.add<Slider>();
    control.fill = pill(track, {0, 0, 0, 1}, color).node();
    return control;
}

} // namespace

Button& button(Node& parent, std::string name, const Anchors& anchors)
{
    return addControl<Button>(parent, std::move(name), anchors);
}

Button& iconButton(Node& parent, const IconButton& options)
{
    Button& control = button(parent, options.name.empty() ? options.icon : options.name, options.anchors);
    const bool captioned = !options.captionKey.empty();
    // With a caption the disc keeps the upper two thirds. The caption fills the lower 0.27, which
    // leaves a gap of about 0.06 between them.
    Panel& shape = disc(*control.face, {0, captioned ? 1.f / 3 : 0, 1, 1}, options.color);
    shape.setShadow(BUTTON_SHADOW);
    icon(shape.node(), {0.21, 0.21, 0.79, 0.79}, options.icon, options.iconColor);
    if (captioned)
        label(*control.face, {.anchors = {0, 0, 1, 0.27},
                              .key = options.captionKey,
                              .size = CAPTION_SIZE,
                              .color = options.captionColor});
    return control;
}

Button& textButton(Node& parent, const TextButton& options)
{
    Button& control = button(parent, options.name.empty() ? options.key : options.name, options.anchors);
    control.face->add<Panel>(options.color, Panel::ROUND).setShadow(BUTTON_SHADOW);
    Label& text = label(*control.face, {.anchors = {0.07, 0.08, 0.93, 0.92},
                                        .key = options.key,
                                        .text = options.text,
                                        .size = options.size,
                                        .color = options.textColor,
                                        .bold = true});
    // The icon gets no anchors here because placeIconBesideText sets them, and replaces the
    // label's as well. At text size 30 the icon is 39 across.
    if (!options.icon.empty())
        placeIconBesideText(icon(*control.face, {}, options.icon, options.textColor).node(),
                            ICON_TO_TEXT_SIZE * options.size, text);
    return control;
}

Toggle& toggle(Node& parent, const Anchors& anchors)
{
    auto& control = addControl<Toggle>(parent, "Switch", anchors);
    Panel& track = pill(*control.face, {}, SWITCH_OFF_COLOR);
    track.node().setAspectRatio(1.8);
    Node& knob = disc(track.node(), SWITCH_OFF, palette::WHITE).node();
    // The listener moves the knob and recolours the track together, and keeps references to both
    // and to the control. The slide is unscaled, so it does not follow the game's time scale.
    control.shown.connect(track, [&control, &track, &knob](bool on) {
        // A switch that is only being set up does not slide.
        const Sequence slide = makeSequence(track).unscaled();
        slide.join(tweenAnchors(knob, on ? SWITCH_ON : SWITCH_OFF, SWITCH_SECONDS))
            .join(tweenColor(track, on ? palette::TEAL : SWITCH_OFF_COLOR, SWITCH_SECONDS));
        // Completing the slide puts knob and colour at their end values straight away.
        if (!control.hasStarted())
            slide.complete();
    });
    return control;
}

Slider& progressBar(Node& parent, const Anchors& anchors, Color color, Color track)
{
    Slider& bar = addTrack(parent.addChild("Progress", anchors), {}, color, track);
    // The same component as a slider, but it has no knob and ignores input, so its value comes
    // from code.
    bar.setInteractable(false);
    return bar;
}

Slider& slider(Node& parent, const Anchors& anchors, Color color)
{
    constexpr float KNOB_SIZE = 52;
    // The inset at the sides gives the knob room to overhang the ends: on a control 500 wide it is
    // 30, against half a knob of 26.
    Slider& control = addTrack(parent.addChild("Slider", anchors), {0.06, 0.38, 0.94, 0.62}, color, palette::STONE);
    // The fill's parent is the track, so the knob is placed along the track and is not stretched
    // with the fill. Its anchors meet in one point, which leaves the size to setSizeDelta.
    Panel& knob = disc(*control.fill->parent(), {0, 0.5, 0, 0.5}, color);
    knob.setShadow(BUTTON_SHADOW);
    disc(knob.node(), {0.3, 0.3, 0.7, 0.7}, palette::WHITE);
    control.knob = knob.node().setSizeDelta({KNOB_SIZE, KNOB_SIZE});
    return control;
}

DropDown& dropDown(Node& parent, const Anchors& anchors)
{
    auto& control = addControl<DropDown>(parent, "Drop-down", anchors);
    control.face->add<Panel>(palette::WHITE, Panel::ROUND).setShadow(BUTTON_SHADOW);
    // The caption ends at 0.76, where the arrow begins, so a long text does not run under it.
    control.caption = label(*control.face, {.anchors = {0.1, 0, 0.76, 1}, .align = Align::LEFT});
    icon(*control.face, {0.76, 0.2, 0.96, 0.8}, "expand_more", palette::INK);
    control.buildOption = [](Node& rows, const std::string& text, bool chosen) -> Button& {
        // The options carry plain text and no key, so the text also serves as the name; textButton
        // would otherwise fall back on the empty key.
        return textButton(rows,
                          {.text = text, .color = chosen ? palette::TEAL : palette::BLUE, .size = 30, .name = text});
    };
    return control;
}

ScrollView& list(Node& parent, const Anchors& anchors, float spacing)
{
    constexpr float PADDING = 20;
    Node& node = parent.addChild("List", anchors);
    auto& view = node.add<ScrollView>();
    view.content = node.addChild("Rows");
    // Aligned to the top, so a list too short to scroll starts there and not in the middle.
    view.content->add<VerticalLayout>(StackOptions{.spacing = spacing, .padding = PADDING, .alignment = {0.5, 1}});
    // A strip 7 wide, set 6 in from the right edge. It lies within the padding of 20, so the thumb
    // does not cover the rows, and it stops short of the top and bottom by the same padding.
    Node& rail = node.addChild("Rail", {1, 0, 1, 1}).setOffsets({-13, PADDING}, {-6, -PADDING});
    view.thumb = pill(rail, {}, palette::INK.withAlpha(0.3)).node();
    return view;
}

} // namespace bristlow::kit
