// One screen with every piece of the kit on it.
#include "engine/scene/templates.h"
#include "kit/kit.h"
#include "workbench/scene_catalogue.h"

#include <fmt/core.h>

namespace bristlow {
namespace {

// Takes positions in units of the frame's body and turns them into anchors, with BODY_SIZE as the
// whole instead of the default of kit::box.
constexpr Anchors inBody(float left, float top, float width, float height)
{
    return kit::box(left, top, width, height, kit::ScreenFrame::BODY_SIZE);
}

void addPalette(Node& body)
{
    using namespace palette;
    Node& swatches = body.addChild("Palette", inBody(30, 24, 660, 56));
    // The layout places the swatches, hence their empty anchors. Ten of them with nine gaps of 8
    // share 660 - 72 = 588 units.
    swatches.add<HorizontalLayout>(StackOptions{.spacing = 8});
    for (const Color color : {INK, BLUE, RED, CORAL, TEAL, MINT, GOLD, STONE, SAND, SKIN})
        kit::panel(swatches, {}, color, 12);
}

void addTexts(Node& body)
{
    // Anchors inside the card are fractions of the card and not of the body: 0.76 to 0.96 of its
    // 330 height is a strip 66 high. Headline, paragraph and letters have strips that don't
    // overlap.
    Node& card = kit::card(body, inBody(30, 100, 660, 330), palette::WHITE).node();
    kit::headline(card, {.anchors = {0.05, 0.76, 0.6, 0.96}, .text = "Headline", .size = 60, .align = Align::LEFT});
    kit::number(card, {.anchors = {0.6, 0.76, 0.84, 0.96},
                       .text = kit::withThousands(1240),
                       .size = 46,
                       .color = palette::RED,
                       .bold = true});
    kit::diamond(card, {0.85, 0.79, 0.95, 0.93});
    kit::paragraph(
        card, {.anchors = {0.05, 0.34, 0.95, 0.74},
               .text = "Plain, <b>bold</b>, <i>italic</i>, <u>underlined</u>, <s>struck</s>, <smallcaps>Small Capitals"
                       "</smallcaps>, <#C4504C>red</color>, <size=70%>smaller</size>, <cspace=0.30em>spaced</cspace> "
                       "and <font=\"repet___ SDF\">07:05</font>.",
               .size = 34});

    // Each letter is a label of its own, so a style tag left open ends with its label and doesn't
    // affect the next letter.
    Node& letters = card.addChild("Letters", {0.05, 0.04, 0.95, 0.32});
    letters.add<HorizontalLayout>();
    for (const char* letter : {"e", "<b>e", "<i>e", "<u>e", "<s>e", "<smallcaps>e"})
        kit::paragraph(letters, {.text = letter, .size = 70, .color = palette::BLUE});
    // A scale of -1 across mirrors the R left to right; the next line uses -1 down and turns it
    // over.
    kit::paragraph(letters, {.text = "R", .size = 70}).node().setScale({-1, 1});
    kit::paragraph(letters, {.text = "R", .size = 70}).node().setScale({1, -1});
    kit::headline(letters, {.text = "G", .size = 70}).setGradient({{palette::GOLD, palette::RED}});
}

void addControls(Node& body)
{
    Node& icons = body.addChild("Icons", inBody(30, 456, 660, 86));
    icons.add<HorizontalLayout>();
    kit::iconButton(icons, {.icon = "settings"});
    kit::iconButton(icons, {.icon = "bar_chart", .color = palette::TEAL});
    kit::iconButton(icons, {.icon = "emoji_events", .color = palette::RED});
    // Shown switched off, to compare with the active buttons around it.
    kit::iconButton(icons, {.icon = "rocket_launch", .color = palette::TEAL}).setInteractable(false);
    kit::iconButton(icons, {.icon = "replay", .color = palette::GOLD, .iconColor = palette::INK});

    // Made before the button and the drop-down because their handlers write to it. They capture it
    // by reference, which holds after this function returns since the label belongs to the scene.
    Label& status =
        kit::label(body, {.anchors = inBody(370, 750, 320, 70), .text = "Try them", .color = palette::BLUE});
    kit::textButton(body, {.anchors = inBody(30, 570, 320, 84), .text = "Play", .icon = "play_arrow", .name = "play"})
        .clicked.connect(status, [&status] { status.setText("Played"); });
    DropDown& choice = kit::dropDown(body, inBody(370, 570, 320, 84));
    // The options go in before the handler is connected, so filling the list can't change the
    // status text.
    choice.setOptions({"Story", "Burst", "Infinity"});
    choice.changed.connect(status, [&status](int index) { status.setText(fmt::format("Option {}", index)); });

    // One toggle is switched on and the other left as it is built, so both looks can be compared.
    kit::toggle(body, inBody(30, 680, 120, 64)).show(true);
    kit::toggle(body, inBody(170, 680, 120, 64));
    Slider& bar = kit::progressBar(body, inBody(30, 772, 320, 26), palette::BLUE);
    Slider& slider = kit::slider(body, inBody(320, 680, 370, 64));
    // Connected before the value is set, so that a change reported by setValue moves the progress
    // bar to 0.6 as well.
    slider.changed.connect(bar, [&bar](float value) { bar.show(value); });
    slider.setValue(0.6);
}

void addList(Node& body)
{
    const ScrollView& list = kit::list(body, inBody(10, 820, 700, 330));
    // Twelve rows of 76 make 912, far more than the 330 of the list, so there is something to
    // scroll.
    for (int number = 1; number <= 12; ++number) {
        Node& row = kit::row(*list.content, 76).node();
        kit::label(row, {.anchors = {0.04, 0, 0.6, 1}, .text = fmt::format("Row {}", number), .align = Align::LEFT});
        // Starts at 0.6, where the row's label ends. The amounts grow from 8415 in row 1 to 100980
        // in row 12, so the right alignment is tested with different lengths.
        kit::number(row, {.anchors = {0.6, 0, 0.96, 1},
                          .text = kit::withThousands(number * 8415LL),
                          .size = 38,
                          .color = palette::RED,
                          .align = Align::RIGHT,
                          .bold = true});
    }
}

// The sections sit at fixed heights in the body: palette 24 to 80, texts 100 to 430, controls 456
// to 820, list 820 to 1150. Making one taller means moving those below it. The root is returned
// because instantiate needs the node that was built.
Node& buildKitSheet(Node& parent)
{
    const auto frame = kit::screenFrame(parent, {});
    frame.title.setText("The kit");
    addPalette(frame.body);
    addTexts(frame.body);
    addControls(frame.body);
    addList(frame.body);
    return frame.root;
}

const SceneEntry KIT{"kit", [](Simulation&) { instantiate(buildKitSheet, sceneRoot()); }};

} // namespace
} // namespace bristlow
