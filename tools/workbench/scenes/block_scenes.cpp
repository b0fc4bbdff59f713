// Sheets of blocks: every kind of content, at its size in a 4 x 4 grid, and every colour style.
#include "foundation/settings/settings.h"
#include "grid/block/grid_block.h"
#include "grid/contents/box_contents.h"
#include "grid/contents/clock_content.h"
#include "grid/contents/number_contents.h"
#include "grid/contents/shape_contents.h"
#include "grid/model/color_blind_prefabs_holder.h"
#include "kit/kit.h"
#include "workbench/scene_catalogue.h"

namespace bristlow {
namespace {

using std::make_shared;
using Contents = std::vector<ContentPtr>;

// Content::Item can't be deduced from the argument, so each caller has to name Content. In return
// the parameter type is known, and a braced list converts to items without naming them. The sheets
// below also store an instance such as contentOf<ClockTimeDisplayGridBlockContentInfo> in a
// variable, which makes it a plain function pointer.
template <class Content>
std::shared_ptr<Content> contentOf(std::vector<typename Content::Item> items)
{
    return make_shared<Content>(std::move(items));
}

// Works on its own copy, so a template held in a variable can be used again: sized(ring, 65)
// leaves ring at its own size. It accepts any shape type that has a percentageSize.
template <class Shape>
Shape sized(Shape shape, int percentage)
{
    shape.percentageSize = percentage;
    return shape;
}

// The entries are of different classes and meet as ContentPtr. With its sign, -1284 is the longest
// number given here, at five characters.
Contents numbers()
{
    return {numberContent(7),
            numberContent(-1284),
            make_shared<NumericIntResultGridBlockContentInfo>(12),
            make_shared<DayTextGridBlockContentInfo>(3),
            make_shared<MonthTextGridBlockContentInfo>(9),
            make_shared<OddEvenResultGridBlockContentInfo>(4),
            make_shared<AscDescResultGridBlockContentInfo>(1),
            make_shared<AlphaReverseOrderResultGridBlockContentInfo>(1)};
}

Contents words()
{
    // Makes one cell for each letter and gives them all the same alignment: word("cat", LEFT) is
    // three cells, each LEFT. Without a second argument they get a default-constructed OrAny.
    const auto word = [](std::string_view letters, OrAny<ALIGNMENT_STATUS> alignment = {}) {
        CellWord cells;
        for (char letter : letters)
            cells.emplace_back(std::string(1, letter)).alignmentStatus = alignment;
        return cells;
    };
    // Changes the content behind the pointer and hands the same pointer back, so pass it content
    // that nothing else uses yet.
    const auto unspaced = [](auto content) {
        content->characterSpacing.reset();
        return content;
    };
    using enum ALIGNMENT_STATUS;
    // Each item is a whole word, so the number of words in the braces is the number of items in
    // the block.
    const auto lines = contentOf<TextBasedNumberLetterBoxGridBlockContentInfo>;
    return {lines({word("KMB")}), unspaced(lines({word("giraffe")})),
            unspaced(lines({word("cat", LEFT), word("owl", CENTER), word("hen", RIGHT)})),
            lines({word("?!;"), word(":,.")})};
}

// Status is deduced from both the member pointer and the value, so pairing an attribute with a
// status of another type doesn't compile.
template <class Status>
BoxCell box(char glyph, OrAny<Status> BoxCell::*attribute, Status status)
{
    BoxCell cell(std::string(1, glyph));
    cell.setFontBasedOnContentStatus = true;
    // Whatever isn't a digit counts as a letter, the blank included. In the same way, digits and
    // the blank fail islower below and end up as UPPERCASE.
    cell.contentTypeStatus =
        std::isdigit(glyph) ? CONTENT_TYPE_STATUS::NUMBER_ONLY : CONTENT_TYPE_STATUS::ALPHABET_ONLY;
    cell.caseStatus = std::islower(glyph) ? ALPHABET_CASE_STATUS::LOWERCASE : ALPHABET_CASE_STATUS::UPPERCASE;
    cell.*attribute = status;
    return cell;
}

Contents boxes()
{
    // Plain cells are explicitly UNBOXED. The italic, underlined, struck, mirrored and inverted
    // ones set their own attribute and leave boxedStatus at its default.
    const auto plain = [](char c) { return box(c, &BoxCell::boxedStatus, BOXED_STATUS::UNBOXED); };
    const auto boxed = [](char c) { return box(c, &BoxCell::boxedStatus, BOXED_STATUS::BOXED); };
    const auto italic = [](char c) { return box(c, &BoxCell::italicStatus, ITALIC_STATUS::ITALIC); };
    const auto underlined = [](char c) { return box(c, &BoxCell::underlineStatus, UNDERLINE_STATUS::UNDERLINED); };
    const auto mirrored = [](char c) {
        return box(c, &BoxCell::mirroredXAxisStatus, MIRRORED_X_AXIS_STATUS::MIRRORED);
    };
    const auto inverted = [](char c) {
        return box(c, &BoxCell::invertedYAxisStatus, INVERTED_Y_AXIS_STATUS::UPSIDE_DOWN);
    };
    const BoxCell struck = box('5', &BoxCell::strikethroughStatus, STRIKETHROUGH_STATUS::STRIKETHROUGH);
    // box() needs a glyph, so the empty cell starts as a boxed blank and loses its text
    // afterwards.
    BoxCell empty = boxed(' ');
    empty.setText("");

    // Each list below is one block. The plain ones put glyphs of similar shape together, such as
    // O, o, 0 and c, or I, l and 1.
    const auto cells = contentOf<NumberLetterBoxGridBlockContentInfo>;
    return {cells({boxed('G')}),
            cells({boxed('4'), empty}),
            cells({plain('O'), plain('o'), plain('0'), plain('c')}),
            cells({plain('W'), plain('w'), plain('S'), plain('s')}),
            cells({plain('I'), plain('l'), plain('1')}),
            cells({italic('x'), italic('X'), italic('8'), struck}),
            cells({underlined('g'), underlined('Z'), underlined('2'), boxed('j')}),
            cells({mirrored('R'), mirrored('e'), mirrored('3'), mirrored('z')}),
            cells({inverted('U'), inverted('u'), inverted('1'), plain('n')})};
}

Contents circles()
{
    const auto disc = CircularShapeInfo::getFilledCircleTemplate();
    const auto ring = CircularShapeInfo::getBorderedCircleTemplate();
    const auto dashed = CircularShapeInfo::getDashedCircleTemplate();
    // Sets the end angle alone; the start stays where the template has it.
    const auto arc = [](CircularShapeInfo shape, int degrees) {
        shape.endAngle = degrees;
        return shape;
    };
    // Replaces the whole animation list, so a shape moves in just the one way named here.
    const auto moving = [](CircularShapeInfo shape, ANIMATION_TYPE animation) {
        shape.shapeAnimations = {animation};
        return shape;
    };
    // Wraps each shape in a group of its own, so that they become separate items of the block. The
    // first block returned below does the opposite: its ring, smaller ring and disc share one
    // group and are therefore concentric.
    const auto items = [](const std::vector<CircularShapeInfo>& shapes) {
        std::vector<ConcentricCircularShapeInfo> singles(shapes.size());
        for (std::size_t i = 0; i < shapes.size(); ++i)
            singles[i].concentricCirclesShapeInfo = {shapes[i]};
        return contentOf<CircularShapeGridBlockContentInfo>(singles);
    };
    // Polygons go through items() too, as CircularShapeInfo, so they need no content class of
    // their own here. The argument is the number of sides: filled(3) is a triangle.
    const auto filled = PolygonShapeInfo::getFilledPolygonShapeTemplate;
    const auto bordered = PolygonShapeInfo::getBorderedPolygonShapeTemplate;
    using enum ANIMATION_TYPE;
    return {contentOf<CircularShapeGridBlockContentInfo>({{{ring, sized(ring, 65), sized(disc, 30)}}}),
            items({disc, ring}),
            items({dashed, arc(disc, 90), arc(ring, 270), arc(disc, 180)}),
            items({bordered(5)}),
            items({filled(3), bordered(4), filled(6)}),
            items({moving(arc(ring, 270), CLOCKWISE_360), moving(disc, EXPANDING), moving(dashed, BLINKING),
                   moving(sized(disc, 50), LEFT_TO_RIGHT_MOVEMENT)})};
}

Contents angularShapes()
{
    const auto filled = RectangleShapeInfo::getFilledRectangleTemplate();
    const auto bordered = RectangleShapeInfo::getBorderedWithoutFillRectangleTemplate();
    // The shape is a copy, so the calls below can round the same bordered or filled template
    // differently. Each result is a group of one rectangle at 90 percent.
    const auto rounded = [](RectangleShapeInfo shape, int corners) {
        shape.setRoundedCornersWithRoundedEdges(corners);
        return ConcentricRectangularShapeInfo{{sized(shape, 90)}};
    };
    // Takes the direction as a pointer to one of the bool members and sets that flag on a fresh
    // template, so no direction carries over from an earlier call.
    const auto pointing = [](bool TriangleShapeInfo::*direction) {
        auto shape = sized(TriangleShapeInfo::getTriangleFilledTemplate(), 80);
        shape.*direction = true;
        return ConcentricTriangleShapeInfo{{shape}};
    };
    const auto rectangles = contentOf<RectangularShapeGridBlockContentInfo>;
    const auto triangles = contentOf<TriangleShapeGridBlockContentInfo>;
    // Each item is a pair: the first shape at the size its template gives, the second at 35
    // percent.
    const auto patterns = contentOf<OuterInnerPolygonShapePatternGridBlockContentInfo>;
    return {rectangles({rounded(bordered, 2)}),
            rectangles({rounded(filled, 0), rounded(filled, 1), rounded(bordered, 3), rounded(filled, 4)}),
            triangles({pointing(&TriangleShapeInfo::pointUp)}),
            triangles({pointing(&TriangleShapeInfo::pointLeft), pointing(&TriangleShapeInfo::pointRight),
                       pointing(&TriangleShapeInfo::pointDown)}),
            patterns({{PolygonShapeInfo::getFilledPolygonShapeTemplate(4), sized(bordered, 35)}}),
            patterns({{bordered, sized(PolygonShapeInfo::getBorderedPolygonShapeTemplate(4), 35)}}),
            patterns({{PolygonShapeInfo::getBorderedPolygonShapeTemplate(4), sized(filled, 35)}})};
}

Contents clocks()
{
    const auto times = contentOf<ClockTimeDisplayGridBlockContentInfo>;
    // The values are positional, so they depend on the order of the fields in ClockTimeInfo. Items
    // written as {3, 0} give hour and minutes and leave the rest at their defaults.
    const auto digits = [](int hour, int minutes) { return ClockTimeInfo{hour, minutes, 0.5f, 1, true}; };
    const auto stacked = times({digits(9, 45), digits(23, 10)});
    // One column puts the second time under the first. The block with 6:30 and 1:55 keeps the
    // default maxColumns, for comparison with dials.
    stacked->maxColumns = 1;
    const auto dials = times({{3, 0}, {7, 20}});
    dials->maxColumns = 1;
    return {times({{10, 10}}),
            times({{15, 40}}),
            times({{6, 30}, {1, 55}}),
            times({{.clockAnimations = {CLOCK_ANIMATIONS::ROTATING_INFINITE_CLOCKWISE}}}),
            times({digits(13, 5)}),
            stacked,
            dials};
}

// The first two values are 0 for every block, because the sheet's GridLayout decides where it
// goes. Nothing else in these sheets brings a block on stage, hence the direct call to
// onAppearOnStage.
void addBlock(Node& sheet, ContentPtr content, const GridStyle& style)
{
    addGridBlock(sheet, {0, 0, std::move(content), style}).onAppearOnStage();
}

void addContentSheet(Node& parent)
{
    Node& sheet = parent.addChild("contents", kit::box(0, 12, 720, 816));
    // Six columns take 6 * 106 + 5 * 10 = 686 of the 720 width. The 41 blocks need seven rows, 7 *
    // 106 + 6 * 10 = 802 of 816, so there is room for one more block before an eighth row would
    // run into the style sheet below.
    sheet.add<GridLayout>(GridOptions{.columns = 6, .spacing = {10, 10}, .cellSize = Vec2{106, 106}});

    using enum GridStyleId;
    std::vector<GridStyle> set;
    for (GridStyleId id : {BLUE, RED, LIGHT_CYAN_BLUE, YELLOW, VIOLET})
        set.push_back(GridStyles::getGridStyleForId(id));
    // Symbols are assigned to the five styles as a set, and before the loop, since the blocks take
    // their styles from it.
    ColorBlindPrefabsHolder::assignSymbols(set);

    // The count runs on from family to family. With five styles on six columns, a block never has
    // the style of the one above it: block 6 sits under block 0 and gets set[6 % 5], which is RED
    // under BLUE.
    std::size_t count = 0;
    for (const Contents& family : {numbers(), words(), boxes(), circles(), angularShapes(), clocks()})
        for (const ContentPtr& content : family)
            addBlock(sheet, content, set[count++ % set.size()]);
}

/// Each block shows its style's id. The triads come first, three to a row.
void addStyleSheet(Node& parent)
{
    Node& sheet = parent.addChild("styles", kit::box(0, 850, 720, 410));
    // Nine columns hold three triads and take 9 * 70 + 8 * 7 = 686. Five rows take 378 of the 410
    // height, so 45 styles fit.
    sheet.add<GridLayout>(GridOptions{.columns = 9, .spacing = {7, 7}, .cellSize = Vec2{70, 70}});

    const auto all = GridStyles::allGridStyles();
    // The enum value serves as an index, so allGridStyles() has to list the styles in the order of
    // their ids.
    constexpr auto FIRST_TRIAD = static_cast<std::size_t>(GridStyleId::TRIAD_1_COLOR1_1);
    std::vector<GridStyle> styles(all.begin(), all.end());
    // Moves the styles before the first triad to the end and keeps their order. If FIRST_TRIAD
    // were 2, A B C D E would become C D E A B.
    std::rotate(styles.begin(), styles.begin() + FIRST_TRIAD, styles.end());
    for (std::size_t first = 0; first < styles.size(); first += 3) {
        // The span looks into styles itself, so symbols assigned through it are there when the
        // inner loop reads the styles. subspan(first, 3) needs three elements left, so the number
        // of styles must be a multiple of three.
        const auto set = std::span(styles).subspan(first, 3);
        ColorBlindPrefabsHolder::assignSymbols(set);
        for (const GridStyle& style : set)
            addBlock(sheet, numberContent(static_cast<int>(style.styleId)), style);
    }
}

// Both scenes set the mode outright, so neither inherits it from a scene shown earlier. It is set
// before the sheets assign symbols and build blocks.
void showBlocks(bool colorBlind)
{
    Settings::setIsColorBlindMode(colorBlind);
    Node& paper = kit::backdrop(sceneRoot(), "blocks").node();
    addContentSheet(paper);
    addStyleSheet(paper);
}

const SceneEntry BLOCKS{"blocks", [](Simulation&) { showBlocks(false); }};
const SceneEntry BLOCKS_COLORBLIND{"blocks-colorblind", [](Simulation&) { showBlocks(true); }};

} // namespace
} // namespace bristlow
