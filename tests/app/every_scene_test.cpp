// No screen may show text that does not fit, a raw tag, a placeholder or two labels over each other, with or without
// colour-blind symbols. A missing key is a logged error.
#include "engine/draw/painter.h"
#include "engine/ports/display.h"
#include "engine/ports/ports.h"
#include "engine/text/label.h"
#include "foundation/settings/settings.h"
#include "support/fixtures.h"
#include "workbench/scene_catalogue.h"

namespace bristlow {
namespace {

using SceneAndMode = std::tuple<std::string, bool>;

/// The box on the canvas that a label's text takes up, where its alignment puts it.
Rect inkOf(const Label& label)
{
    const Rect box = label.node().rect();
    const Vec2 extent = label.textSize();
    const Vec2 place{label.style().align == Align::LEFT     ? 0
                     : label.style().align == Align::CENTER ? 0.5f
                                                            : 1,
                     label.style().verticalAlign == VerticalAlign::BOTTOM   ? 0
                     : label.style().verticalAlign == VerticalAlign::MIDDLE ? 0.5f
                                                                            : 1};
    const Vec2 lowerLeft = box.at(place) - extent * place;
    return label.node().toCanvas().bounds({lowerLeft, lowerLeft + extent});
}

/// In canvas units: labels side by side that merely touch do not overlap.
constexpr float TOUCHING = 2;
/// Labels meant to stack, one line just above the other, may share the blank margins of their line boxes: at most the
/// room for descenders of the larger font and the room above the capitals of the smaller, as shares of their sizes.
constexpr float DESCENDER_ROOM = 0.25f;
constexpr float ROOM_ABOVE_CAPITALS = 0.1f;

/// Letters and numbers that are parts of a picture, not text to read: the glyphs of the world icons, clipped by their
/// tiles, and the blocks that drift behind the celebration's headline.
bool isPartOfAPicture(const Node& node)
{
    for (const Node* up = &node; up; up = up->parent())
        if (up->name() == "Glyph" || up->name() == "Sky")
            return true;
    return false;
}

/// Names a label in a failure.
std::string pathOf(const Node& node)
{
    std::string path = node.name();
    for (const Node* up = node.parent(); up; up = up->parent())
        path = up->name() + "/" + path;
    return path;
}

/// Whether something painted between two labels covers where they meet: a panel or a backdrop over what lies behind.
bool isCoveredBetween(const std::vector<Graphic*>& painted, std::size_t back, std::size_t front, const Rect& common)
{
    constexpr float SOLID = 0.3f;
    return std::any_of(painted.begin() + static_cast<std::ptrdiff_t>(back) + 1,
                       painted.begin() + static_cast<std::ptrdiff_t>(front), [&](const Graphic* graphic) {
                           const Rect shape = graphic->node().screenRect();
                           return !dynamic_cast<const Label*>(graphic) && graphic->color().a >= SOLID &&
                                  shape.intersection(common) == common;
                       });
}

/// Pairs of labels on show whose texts cover each other.
std::vector<std::string> overlappingLabels()
{
    Painter painter;
    painter.paint(sceneRoot(), ports().display->pixelsPerUnit());
    const std::vector<Graphic*>& painted = painter.paintedGraphics();
    const auto isText = [](const Graphic* graphic) {
        const auto* label = dynamic_cast<const Label*>(graphic);
        return label && label->color().a > 0 && !label->plainText().empty() && label->style().font != fonts::ICONS &&
               !isPartOfAPicture(label->node());
    };
    std::vector<std::string> overlaps;
    for (std::size_t back = 0; back < painted.size(); ++back) {
        for (std::size_t front = back + 1; front < painted.size(); ++front) {
            if (!isText(painted[back]) || !isText(painted[front]))
                continue;
            const auto& first = static_cast<const Label&>(*painted[back]);
            const auto& second = static_cast<const Label&>(*painted[front]);
            const Rect common = inkOf(first).intersection(inkOf(second));
            const float sizes[]{first.fontSize(), second.fontSize()};
            const float sharedMargins =
                DESCENDER_ROOM * std::ranges::max(sizes) + ROOM_ABOVE_CAPITALS * std::ranges::min(sizes);
            if (common.width() > TOUCHING && common.height() > sharedMargins &&
                !isCoveredBetween(painted, back, front, common))
                overlaps.push_back(fmt::format("\"{}\" ({}) / \"{}\" ({}) by {:.0f}x{:.0f}", first.plainText(),
                                               pathOf(first.node()), second.plainText(), pathOf(second.node()),
                                               common.width(), common.height()));
        }
    }
    return overlaps;
}

class EveryScene : public GameTest, public testing::WithParamInterface<SceneAndMode> {};

TEST_P(EveryScene, ShowsWholeTexts)
{
    const auto& [scene, colorBlind] = GetParam();
    Settings::setIsColorBlindMode(colorBlind);
    sceneCatalogue().at(scene)(*this);
    for (const float seconds : {2.f, 4.f}) {
        run(seconds);
        EXPECT_THAT(overflowingTexts(), testing::IsEmpty());
        EXPECT_THAT(overlappingLabels(), testing::IsEmpty());
        EXPECT_THAT(visibleTexts(),
                    testing::Each(testing::Not(testing::ContainsRegex(R"(\{[0-9a-z]+\}|</?[a-z#][^ ]*>)"))));
    }
}

std::vector<std::string> sceneNames()
{
    std::vector<std::string> names;
    for (const auto& [name, setUp] : sceneCatalogue())
        names.push_back(name);
    return names;
}

std::string testName(const testing::TestParamInfo<SceneAndMode>& info)
{
    std::string name = std::get<0>(info.param);
    std::ranges::replace(name, '-', '_');
    return std::get<1>(info.param) ? name + "_in_colour_blind_mode" : name;
}

INSTANTIATE_TEST_SUITE_P(Workbench, EveryScene, testing::Combine(testing::ValuesIn(sceneNames()), testing::Bool()),
                         testName);

} // namespace
} // namespace bristlow
