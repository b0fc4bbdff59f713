/*
 * Assembles the scene nodes of the world icons and registers a builder for each under its prefab
 * path. Small helpers make the tiles, glyphs, circles and rings; each builder starts from a square
 * root, adds the icon component to it and hands that component the parts it will animate. Sizes
 * are shares of the parent, and children made later lie over earlier ones, so the order of the
 * calls matters. The nesting icons have no plate and no drawing of their own, just empty squares
 * that their component receives as parents.
 */
#include "screens/worlds/icons/world_icon_templates.h"

#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"
#include "grid/contents/clock_time_display_ui.h"
#include "grid/primitives/ui_circle.h"
#include "grid/primitives/ui_rounded_rect.h"
#include "kit/kit.h"
#include "screens/worlds/icons/nesting_world_icon.h"
#include "screens/worlds/icons/picture_icons.h"
#include "screens/worlds/icons/text_icons.h"

namespace bristlow {
namespace {

using namespace palette;

constexpr int CIRCLE_SEGMENTS = 64;
constexpr int CORNER_SEGMENTS = 8;
constexpr float LARGEST_GLYPH = 400;

// The side is a share of the parent's width and height alike, so the result is square only inside
// a square parent. A center of {0.5, 0.5} with side 0.2 spans 0.4 to 0.6 on both axes.
constexpr Anchors square(Vec2 center, float side)
{
    return {center - Vec2{side, side} / 2, center + Vec2{side, side} / 2};
}

constexpr Anchors centered(float side)
{
    return square({0.5, 0.5}, side);
}

UIRoundedRect& tile(Node& parent, const Anchors& anchors, Color color, float radius = 0.2f)
{
    auto& shape = parent.addChild("Tile", anchors).add<UIRoundedRect>(color);
    shape.setCommonPercentageHeightRadius(radius);
    shape.setCommonPerformanceNumSegments(CORNER_SEGMENTS);
    return shape;
}

/// The root of an icon.
Node& plate(Node& parent, std::string name, Color color)
{
    // Default anchors fill the parent; the aspect ratio set at the end then holds the root to a
    // square, which the anchors of the parts inside rely on.
    UIRoundedRect& shape = tile(parent, {}, color, 0.12f);
    shape.setStrokeColor(INK);
    shape.setStrokeWidthPercentageHeightRadius(0.02f);
    shape.node().setName(std::move(name));
    return shape.node().setAspectRatio(1);
}

/// As large as fits.
Label& glyph(Node& parent, const Anchors& anchors, std::string text, Color color, const char* font = fonts::NUMBERS)
{
    // The size is a ceiling and the zero minimum lets the text shrink to any box. Without wrapping
    // it stays on one line.
    const TextStyle style{.font = font, .size = LARGEST_GLYPH, .minSize = 0, .bold = true, .wrap = false};
    return parent.addChild("Glyph", anchors).add<Label>(std::move(text), style, color);
}

UICircle2& circle(Node& parent, const Anchors& anchors, Color color, int segments = CIRCLE_SEGMENTS)
{
    auto& shape = parent.addChild("Circle", anchors).add<UICircle2>(color);
    shape.setSegments(segments);
    return shape;
}

UICircle2& ring(Node& parent, const Anchors& anchors, Color color, float stroke, int segments = CIRCLE_SEGMENTS)
{
    UICircle2& shape = circle(parent, anchors, color, segments);
    shape.setFill(false);
    shape.setPercentageBorderStrokeWidthCommon(stroke);
    return shape;
}

UIDashedCircle& dashedRing(Node& parent, const Anchors& anchors, Color color, float stroke, int dashes)
{
    auto& shape = parent.addChild("Dashes", anchors).add<UIDashedCircle>(color);
    shape.setSegments(CIRCLE_SEGMENTS);
    shape.setNumDashes(dashes);
    // The dashes share a total of 200 whatever their number, so 14 get about 14.3 each and 8 get
    // 25. The float literal keeps the division from dropping the fraction.
    shape.setAngularDashLength(200.f / dashes);
    shape.setPercentageBorderStrokeWidthCommon(stroke);
    return shape;
}

Node& buildBasicIcon(Node& parent)
{
    constexpr std::array OPERATORS{"+", "×", "−", "="};
    constexpr int DIGIT_KEYS = 8;
    Node& root = plate(parent, "Basic Icon", BLUE);
    auto& icon = root.add<BasicWorldIcon>();
    Node& display = tile(root, {0.1, 0.71, 0.9, 0.9}, MINT).node();
    icon.calcDisplayTextGUI = glyph(display, {0.05, 0.06, 0.95, 0.94}, "", INK);
    // The helper takes no alignment, so the finished style is copied, changed and set again, which
    // keeps its font and size limits.
    TextStyle style = icon.calcDisplayTextGUI->style();
    style.align = Align::RIGHT;
    icon.calcDisplayTextGUI->setStyle(style);

    // Four keys to a row, counted from the upper left. Index 5 gives row 1, column 1, hence center
    // {0.3955, 0.385}. A pitch of 0.208 with keys 0.175 wide makes the row run from 0.1 to about
    // 0.9, flush with the display.
    const auto key = [&](int index, Color color) -> Node& {
        const int row = index / 4;
        return tile(root, square({0.1875f + 0.208f * (index % 4), 0.585f - 0.2f * row}, 0.175f), color).node();
    };
    // The digit keys fill rows 0 and 1 and start blank. Only their labels are handed over, since a
    // key can be reached as its label's parent.
    for (int index = 0; index < DIGIT_KEYS; ++index)
        icon.numberButtontextGUIs.emplace_back(glyph(key(index, PAPER), centered(0.86f), "", INK));
    // Continuing from index 8 puts the operators in row 2. The list is filled in the order of the
    // symbols, which is the order of pressing, and the last one, the equals sign, gets the odd
    // colour.
    for (int index = 0; index < std::ssize(OPERATORS); ++index) {
        Node& button = key(DIGIT_KEYS + index, index + 1 < std::ssize(OPERATORS) ? GOLD : CORAL);
        glyph(button, {}, OPERATORS[index], INK);
        icon.operatorButtons.emplace_back(button);
    }
    return root;
}

Node& buildCirclesIcon(Node& parent)
{
    Node& root = plate(parent, "Circles Icon", PAPER);
    auto& icon = root.add<CirclesWorldIcon>();
    icon.outerDashedCircle = dashedRing(root, centered(0.82f), BLUE, 0.12f, 14).node();
    circle(root, centered(0.6f), SAND);
    icon.borderedCircle = ring(root, centered(0.6f), TEAL, 0.2f);
    icon.dashedCircle = dashedRing(root, centered(0.42f), INK, 0.28f, 8);
    // As wide as the sand disc and the ring and made last, so as built it covers both and the
    // inner dashes, with the outer dashes showing around it.
    icon.filledCircle = circle(root, centered(0.6f), RED);
    return root;
}

Node& buildDigitsIcon(Node& root, const char* font, float size, Color primary, Color secondary)
{
    auto& icon = root.add<Numbers_I_WorldIcon>();
    Node& digits = root.addChild("Digits", centered(size));
    icon.primaryTextGUI = glyph(digits, {}, "0", primary, font);
    // Both labels fill the same square, so their digits share a center. This one starts empty,
    // leaving a single 0 on view until the animation runs.
    icon.secondaryTextGUI = glyph(digits, {}, "", secondary, font);
    return root;
}

Node& buildNumbersIIcon(Node& parent)
{
    return buildDigitsIcon(plate(parent, "Numbers I Icon", TEAL), fonts::NUMBERS, 0.94f, WHITE, GOLD);
}

Node& buildNumbersIIIcon(Node& parent)
{
    return buildDigitsIcon(plate(parent, "Numbers II Icon", GOLD), fonts::CLOCK, 0.76f, INK, RED);
}

Node& buildLettersIcon(Node& root, Vec2 mirror)
{
    auto& icon = root.add<AlphabetWorldIcon>();
    // The clip hides whatever part of a letter has been pushed past the window's edge.
    Node& window = tile(root, centered(0.74f), PAPER, 0.08f).node().setClip(Clip::RECTANGLE);
    icon.currentHiddenTextGUI = glyph(window, {}, "", INK, fonts::WORDS);
    icon.currentVisibleTextGUI = glyph(window, {}, "", RED, fonts::WORDS);
    // Just one of the two labels is scaled. With {-1, 1} its text is flipped left to right while
    // the other label's reads normally; {1, 1} changes nothing.
    icon.currentVisibleTextGUI->node().setScale(mirror);
    return root;
}

Node& buildAlphabetIIcon(Node& parent)
{
    return buildLettersIcon(plate(parent, "Alphabet I Icon", CORAL), {1, 1});
}

Node& buildAlphabetIIIcon(Node& parent)
{
    return buildLettersIcon(plate(parent, "Alphabet II Icon", TEAL), {-1, 1});
}

Node& buildShapesIcon(Node& parent)
{
    Node& root = plate(parent, "Shapes Icon", MINT);
    auto& icon = root.add<ShapesWorldIcon>();
    icon.roundedRect = tile(root, centered(0.76f), TEAL);
    icon.outerShape = ring(root, centered(0.62f), PAPER, 0.2f);
    icon.innerShape = circle(root, centered(0.28f), GOLD);
    return root;
}

Node& buildTimeIcon(Node& parent)
{
    Node& root = plate(parent, "Time Icon", RED);
    root.add<TimeWorldIcon>().clockTimeDisplay =
        buildClock(root.addChild("Dial", centered(0.84f))).get<ClockTimeDisplayUI>();
    return root;
}

Node& buildBoxIcon(Node& parent)
{
    struct Look {
        Vec2 center;
        const char* text;
        Color color;
    };
    // The order runs around the box from corner to corner. Each entry is stored by index, so the
    // icon's array needs room for all four.
    constexpr std::array<Look, 4> CELLS{
        {{{0.3, 0.7}, "R", RED}, {{0.3, 0.3}, "4", BLUE}, {{0.7, 0.3}, "k", TEAL}, {{0.7, 0.7}, "7", INK}}};
    Node& root = plate(parent, "Box Icon", PAPER);
    auto& icon = root.add<NumberLetterBoxWorldIcon>();
    for (std::size_t index = 0; index < CELLS.size(); ++index) {
        const Look& look = CELLS[index];
        // The socket carries a pale copy of the character and the coloured cell fills it exactly.
        // When the cell moves away, the same character remains to mark its place.
        Node& socket = tile(root, square(look.center, 0.37f), STONE, 0.14f).node();
        glyph(socket, centered(0.86f), look.text, PAPER);
        Node& cell = tile(socket, {}, look.color, 0.14f).node();
        icon.cells[index] = {cell, glyph(cell, centered(0.86f), look.text, WHITE).node()};
    }
    return root;
}

Node& buildMovingIcon(Node& parent)
{
    constexpr float DOT = 0.14f;
    constexpr int GAPPED_RING_DEGREES = 270;
    Node& root = plate(parent, "Moving Icon", BLUE);
    auto& icon = root.add<MovingWorldIcon>();
    Node& field = root.addChild("Field", centered(0.82f));
    const auto gappedRing = [&](Vec2 center, float side, Color color, float stroke) -> Node& {
        UICircle2& shape = ring(field, square(center, side), color, stroke);
        // Ending at 270 leaves a quarter of the ring open.
        shape.setEndAngle(GAPPED_RING_DEGREES);
        return shape.node();
    };
    for (const Vec2 center : {Vec2{0.2, 0.8}, Vec2{0.8, 0.2}}) {
        icon.outerCircles.emplace_back(gappedRing(center, 0.36f, PAPER, 0.24f));
        // Half a turn puts the inner ring's gap opposite that of the outer one.
        icon.innerCircles.emplace_back(gappedRing(center, 0.2f, CORAL, 0.44f).setRotation(180));
    }
    // Four segments turn the ring into a diamond. The icon receives this one; the mint one below
    // stays where it is built.
    icon.diamondPiece = ring(field, square({0.8, 0.8}, 0.36f), CORAL, 0.3f, 4);
    ring(field, square({0.2, 0.2}, 0.36f), MINT, 0.3f, 4);
    // Half a dot from the edge makes each dot touch the field's border: a center at 0.07 spans 0
    // to 0.14. The dots come in facing pairs, first on the vertical axis, then on the horizontal.
    for (const Vec2 center : {Vec2{0.5, 1 - DOT / 2}, Vec2{0.5, DOT / 2}, Vec2{DOT / 2, 0.5}, Vec2{1 - DOT / 2, 0.5}})
        icon.dots.emplace_back(circle(field, square(center, DOT), GOLD).node());
    return root;
}

template <class Icon>
Template nestingIcon(const std::string& name, const std::vector<Vec2>& centers)
{
    // Captured by value, because the arguments are temporaries of the registration and the builder
    // runs later. The order of the centers becomes the order of iconParents.
    return [name, centers](Node& parent) -> Node& {
        Node& root = parent.addChild(name).setAspectRatio(1);
        auto& icon = root.add<Icon>();
        for (const Vec2 center : centers)
            icon.iconParents.emplace_back(root.addChild("Nested Icon", square(center, 0.48f)));
        return root;
    };
}

} // namespace

void registerWorldIconTemplates()
{
    // With squares 0.48 wide these centers span 0 to 0.48 and 0.52 to 1, which fills the root and
    // leaves a gap of 0.04. A square centered at 0.5 sits midway above or below such a pair.
    constexpr float LOW = 0.24f;
    constexpr float HIGH = 0.76f;
    registerTemplate(PrefabPaths::BASIC_WORLD_ICON_PREFAB, buildBasicIcon);
    registerTemplate(PrefabPaths::CIRCLES_WORLD_ICON_PREFAB, buildCirclesIcon);
    registerTemplate(PrefabPaths::NUMBERS_I_WORLD_ICON_PREFAB, buildNumbersIIcon);
    registerTemplate(PrefabPaths::NUMBERS_II_WORLD_ICON_PREFAB, buildNumbersIIIcon);
    registerTemplate(PrefabPaths::SHAPES_WORLD_ICON_PREFAB, buildShapesIcon);
    registerTemplate(PrefabPaths::ALPHABET_I_WORLD_ICON_PREFAB, buildAlphabetIIcon);
    registerTemplate(PrefabPaths::ALPHABET_II_WORLD_ICON_PREFAB, buildAlphabetIIIcon);
    registerTemplate(PrefabPaths::TIME_WORLD_ICON_PREFAB, buildTimeIcon);
    registerTemplate(PrefabPaths::NUM_LET_BOX_WORLD_ICON_PREFAB, buildBoxIcon);
    registerTemplate(PrefabPaths::MOVING_WORLD_ICON_PREFAB, buildMovingIcon);
    registerTemplate(PrefabPaths::MARATHON_WORLD_ICON_PREFAB,
                     nestingIcon<MarathonWorldIcon>("Marathon Icon", {{0.5, HIGH}, {LOW, LOW}, {HIGH, LOW}}));
    registerTemplate(
        PrefabPaths::ENDLESS_MIXED_WORLD_ICON_PREFAB,
        nestingIcon<EndlessWorldIcon>("Endless Icon", {{LOW, HIGH}, {HIGH, HIGH}, {LOW, LOW}, {HIGH, LOW}}));
    registerTemplate(PrefabPaths::NUMBERS_ONLY_MIXED_WORLD_ICON_PREFAB,
                     nestingIcon<NumbersOnlyWorldIcon>("Numbers Only Icon", {{0.5, LOW}, {LOW, HIGH}, {HIGH, HIGH}}));
}

} // namespace bristlow
