/*
 * Turns a rule and its built grid into one line of JSON. gridReport() writes the rule's own facts,
 * then sends each block through describeBlock(), which asks for one kind of content after another
 * and adds a field for those it finds. The items inside are written by the describe() overloads,
 * picked by type, with describeAll() making lists of them. At the end the rule judges each
 * possible swipe, so the recorded answer can be compared with what is accepted.
 */
#include "workbench/rules/grid_report.h"

#include "engine/text/label.h"
#include "grid/contents/box_contents.h"
#include "grid/contents/clock_content.h"
#include "grid/contents/shape_contents.h"
#include "rules/core/operator_combination.h"

#include <nlohmann/json.hpp>

namespace bristlow {
namespace {

using Json = nlohmann::ordered_json;

// A value left open is printed as null, so the field is there either way.
template <class T>
Json orNull(const std::optional<T>& value)
{
    return value ? Json(*value) : Json();
}

Json describe(const ShapeInfo& shape)
{
    // Both tables are indexed by the code of the enumerator, so their order must follow the enums.
    // A code past the end throws from at().
    constexpr std::array FORMS{"any", "dashed filled", "dashed", "bordered", "filled"};
    constexpr std::array MOTIONS{"none",     "clockwise",  "anticlockwise", "expanding", "contracting",
                                 "blinking", "rightwards", "leftwards",     "downwards", "upwards"};
    Json json{{"form", FORMS.at(codeOf(shape.shapeForm))}, {"size", orNull(shape.percentageSize)}};
    // The field appears only if there are motions: the first push_back turns the missing value
    // into a list.
    for (const ANIMATION_TYPE motion : shape.shapeAnimations)
        json["motions"].push_back(MOTIONS.at(codeOf(motion)));
    return json;
}

Json describe(const CircularShapeInfo& circle)
{
    // The cast picks the overload for the common part. Without it the function would call itself
    // without end.
    Json json = describe(static_cast<const ShapeInfo&>(circle));
    if (circle.isPolygon)
        json["edges"] = orNull(circle.numEdges());
    json["angles"] = {orNull(circle.startAngle), orNull(circle.endAngle)};
    return json;
}

Json describe(const RectangleShapeInfo& rectangle)
{
    Json json = describe(static_cast<const ShapeInfo&>(rectangle));
    // Clockwise from the left top. A common radius above 0 rounds all four, whatever their own
    // radii are.
    for (const OrAny<float>& radius :
         {rectangle.leftTopCornerPercentageWidthRadius, rectangle.rightTopCornerPercentageWidthRadius,
          rectangle.rightBottomCornerPercentageWidthRadius, rectangle.leftBottomCornerPercentageWidthRadius})
        json["roundedCorners"].push_back(radius > 0 || rectangle.commonPercentageWidthRadius > 0);
    return json;
}

Json describe(const TriangleShapeInfo& triangle)
{
    Json json = describe(static_cast<const ShapeInfo&>(triangle));
    // The first direction set wins, and "right" stands for what is left when none of the other
    // three is set.
    json["points"] = triangle.pointUp ? "up" : triangle.pointDown ? "down" : triangle.pointLeft ? "left" : "right";
    return json;
}

Json describe(const OuterInnerPolygonShapeInfo& pattern)
{
    // A set of overloads cannot be handed to visit() by name, so the lambda picks the one for the
    // shape that the variant holds.
    const auto either = [](const auto& shape) { return describe(shape); };
    return {{"outer", std::visit(either, pattern.outerShapeInfo)},
            {"inner", std::visit(either, pattern.innerShapeInfo)}};
}

Json describe(const ClockTimeInfo& clock)
{
    Json json{{"hour", clock.hour}, {"minutes", clock.minutes}, {"asText", clock.showAsText}};
    // A clock that stands still gets neither field. Any motion other than the clockwise one is
    // written as anticlockwise.
    for (const CLOCK_ANIMATIONS motion : clock.clockAnimations) {
        if (motion == CLOCK_ANIMATIONS::NONE)
            continue;
        json["turns"] = motion == CLOCK_ANIMATIONS::ROTATING_INFINITE_CLOCKWISE ? "clockwise" : "anticlockwise";
        json["secondsPerTurn"] = clock.clockAnimationDuration;
    }
    return json;
}

Json describe(const BoxCell& cell)
{
    return {{"text", plainTextOf(cell.getFormattedText())},
            {"boxed", cell.boxedStatus == BOXED_STATUS::BOXED},
            {"italic", cell.italicStatus == ITALIC_STATUS::ITALIC},
            {"underlined", cell.underlineStatus == UNDERLINE_STATUS::UNDERLINED},
            {"struck", cell.strikethroughStatus == STRIKETHROUGH_STATUS::STRIKETHROUGH},
            {"mirrored", cell.mirroredXAxisStatus == MIRRORED_X_AXIS_STATUS::MIRRORED},
            {"upsideDown", cell.invertedYAxisStatus == INVERTED_Y_AXIS_STATUS::UPSIDE_DOWN}};
}

// A word is one string of its cells' texts joined together, without their styles.
Json describe(const CellWord& word)
{
    std::string shown;
    for (const BoxCell& cell : word)
        shown += plainTextOf(cell.getFormattedText());
    return shown;
}

// These must come before describeAll(): lookup by argument type does not search an unnamed
// namespace, so the template sees only the overloads declared above it.
Json describe(const ConcentricCircularShapeInfo& nest);
Json describe(const ConcentricRectangularShapeInfo& nest);
Json describe(const ConcentricTriangleShapeInfo& nest);

template <class Item>
Json describeAll(const std::vector<Item>& items)
{
    // Starts as an array, so that no items print as [] and not as null.
    Json list = Json::array();
    for (const Item& item : items)
        list.push_back(describe(item));
    return list;
}

// A nest is itself a list, so a vector of nests comes out as a list of lists.
Json describe(const ConcentricCircularShapeInfo& nest)
{
    return describeAll(nest.concentricCirclesShapeInfo);
}

Json describe(const ConcentricRectangularShapeInfo& nest)
{
    return describeAll(nest.concentricRectangleShapeInfo);
}

Json describe(const ConcentricTriangleShapeInfo& nest)
{
    return describeAll(nest.concentricTriangleShapeInfo);
}

// Content of another type leaves the field out altogether, which differs from an empty list.
template <class Content>
void addItems(Json& json, const char* field, const GridBlockInfo& block)
{
    if (const auto* content = block.contentAs<Content>())
        json[field] = describeAll(content->gridBlockContentCreationInfo);
}

void addAlignments(Json& json, const TextBasedNumberLetterBoxGridBlockContentInfo& content)
{
    // The first cell speaks for its word. Words without cells or without an alignment add no
    // entry.
    for (const CellWord& word : content.gridBlockContentCreationInfo) {
        if (word.empty() || !word.front().alignmentStatus)
            continue;
        const ALIGNMENT_STATUS side = *word.front().alignmentStatus;
        json["aligned"].push_back(side == ALIGNMENT_STATUS::LEFT    ? "left"
                                  : side == ALIGNMENT_STATUS::RIGHT ? "right"
                                                                    : "center");
    }
}

Json describeBlock(const GridBlockInfo& block)
{
    Json json{{"style", block.gridStyle.name()}};
    if (const auto* content = block.contentAs<NumericIntGridBlockContentInfo>()) {
        const int number = content->gridContentNumber;
        // A block without a number shows null, so the number that marks it as empty never reaches
        // the report.
        json["number"] = number == EMPTY_BLOCK_NUMBER ? Json() : Json(number);
        // Days and months are numbers that are shown as text. The text goes into a list of one, so
        // that "words" is a list here too.
        if (block.contentAs<DayTextGridBlockContentInfo>() || block.contentAs<MonthTextGridBlockContentInfo>())
            json["words"] = Json::array({plainTextOf(content->getTextBasedOnNumericContent())});
    }
    addItems<TextBasedNumberLetterBoxGridBlockContentInfo>(json, "words", block);
    if (const auto* words = block.contentAs<TextBasedNumberLetterBoxGridBlockContentInfo>())
        addAlignments(json, *words);
    addItems<NumberLetterBoxGridBlockContentInfo>(json, "cells", block);
    addItems<CircularShapeGridBlockContentInfo>(json, "shapes", block);
    addItems<RectangularShapeGridBlockContentInfo>(json, "rectangles", block);
    addItems<TriangleShapeGridBlockContentInfo>(json, "triangles", block);
    addItems<OuterInnerPolygonShapePatternGridBlockContentInfo>(json, "patterns", block);
    addItems<ClockTimeDisplayGridBlockContentInfo>(json, "clocks", block);
    return json;
}

} // namespace

std::string gridReport(std::string_view className, OperatorCombination& rule)
{
    constexpr std::array KINDS{"row", "column", "any"};
    Json report{{"rule", className},
                {"kind", KINDS.at(codeOf(rule.getOperatorCombinationType()))},
                {"sentence", plainTextOf(rule.getRuleText())},
                {"blocks", Json::array()},
                {"targets", Json::array()},
                {"answer", rule.answer().name()},
                {"accepted", Json::array()}};
    for (const GridBlockInfo& block : rule.grid())
        report["blocks"][block.rowNum].push_back(describeBlock(block));
    for (const GridBlockInfo& target : rule.shownTargets())
        report["targets"].push_back({{"style", target.gridStyle.name()}, {"value", numberOf(target)}});
    // Tries the swipes one by one against the rule and does not look at the recorded answer.
    for (const Swipe& swipe : possibleSwipes(rule.grid()))
        if (rule.isMatchConditionAchieved(swipe))
            report["accepted"].push_back(swipe.name());
    return report.dump();
}

} // namespace bristlow
