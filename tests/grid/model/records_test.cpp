/*
 * Tests the grid's small value records: a matrix, shape descriptions, clock times and boxed text
 * cells. The comparison tests pass the actual object first and the description second, and a field
 * the description leaves open is not compared. The corner tests draw from the shared Random
 * stream, so they seed it before each sequence they depend on. Both BoxCell tests start from the
 * fully dressed cell that ornateCapital() builds.
 */
#include "engine/core/random.h"
#include "grid/model/box_cell.h"
#include "grid/model/clock_time_info.h"
#include "grid/model/matrix.h"
#include "grid/model/shape_info.h"

#include <gmock/gmock.h>

#include <set>

namespace bristlow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Matrix, GivesRowsAndColumnsAndRefusesWhatLiesOutside)
{
    Matrix<int> matrix(2, 3);
    int next = 0;
    for (int& cell : matrix)
        cell = next++;
    EXPECT_THAT(matrix.row(1), ElementsAre(3, 4, 5));
    EXPECT_THAT(matrix.column(2), ElementsAre(2, 5));
    // Flattened, row 0 and column 3 would give index 3, which is still inside the six cells, so
    // each axis needs its own check.
    EXPECT_THROW(matrix.at(0, 3), std::out_of_range);
}

TEST(ShapeInfo, ADescriptionAsksOnlyForWhatItSets)
{
    using enum SHAPE_FORM_TYPE;
    using enum ANIMATION_TYPE;
    const ShapeInfo shape{BORDERED_ONLY, 50, 45.f, {BLINKING, CLOCKWISE_360}};
    // Each animation asked for must be among the shape's own, but repeats are not counted:
    // CLOCKWISE_360 twice matches the single one, while adding EXPANDING fails. A rotation left
    // out accepts 45, whereas 0 is a real value and does not.
    const std::pair<ShapeInfo, bool> cases[] = {
        {{ANY, std::nullopt}, true},
        {{}, false}, // The default size is 100, not any.
        {{FILLED_ONLY, 50}, false},
        {{BORDERED_ONLY, 50, 45.f}, true},
        {{ANY, 50, 0.f}, false},
        {{ANY, 50, std::nullopt, {CLOCKWISE_360, CLOCKWISE_360}}, true},
        {{ANY, 50, std::nullopt, {CLOCKWISE_360, EXPANDING}}, false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ShapeInfo::isShapeInfoEqual(shape, row.first), row.second) << "case " << &row - cases;
    // Openness works one way only: a shape with no rotation set does not satisfy a description
    // that asks for 45.
    EXPECT_FALSE(ShapeInfo::isShapeInfoEqual({}, {ANY, 100, 45.f}));
}

TEST(ShapeInfo, EachKindAddsItsOwnFieldsToTheTest)
{
    const auto pentagon = PolygonShapeInfo::getFilledPolygonShapeTemplate(5);
    auto description = PolygonShapeInfo::getFilledPolygonShapeTemplate(4);
    EXPECT_TRUE(CircularShapeInfo::isCircularShapeInfoEqual(pentagon, description));
    EXPECT_FALSE(PolygonShapeInfo::isPolygonShapeInfoEqual(pentagon, description));
    description.setNumEdges(std::nullopt);
    EXPECT_TRUE(PolygonShapeInfo::isPolygonShapeInfoEqual(pentagon, description));
    // The edge count is open by now, so the failure below comes from the end angle alone.
    description.endAngle = 180;
    EXPECT_FALSE(PolygonShapeInfo::isPolygonShapeInfoEqual(pentagon, description));

    RectangleShapeInfo rounded;
    rounded.setRoundedCornersWithRoundedEdges(1);
    // A default description asks for particular corner radii, not for any, so one rounded corner
    // is enough to fail.
    EXPECT_FALSE(RectangleShapeInfo::isRectangleShapeInfoEqual(rounded, {}));

    TriangleShapeInfo up;
    up.pointUp = true;
    EXPECT_TRUE(TriangleShapeInfo::isTriangleShapeInfoEqual(up, up));
    EXPECT_FALSE(TriangleShapeInfo::isTriangleShapeInfoEqual(up, {}));
}

TEST(ShapeInfo, RoundsBetweenTheMinimumAndAllFourCorners)
{
    Random::seed(1);
    std::set<int> counts;
    for (int i = 0; i < 100; ++i) {
        RectangleShapeInfo shape;
        shape.setRoundedCornersWithMinimumRoundedEdges(2);
        counts.insert((shape.leftTopCornerPercentageWidthRadius > 0) + (shape.rightTopCornerPercentageWidthRadius > 0) +
                      (shape.leftBottomCornerPercentageWidthRadius > 0) +
                      (shape.rightBottomCornerPercentageWidthRadius > 0));
    }
    EXPECT_THAT(counts, ElementsAre(2, 3, 4));
}

// Replays the draws by hand and expects the same corners from setRoundedCornersWithRoundedEdges().
// For two corners the draws are range(0, 4) and then range(0, 3), because a chosen corner leaves
// the list. A different corner order, or a redraw when a corner is already taken, would break the
// match.
TEST(ShapeInfo, RoundsEachCornerWithOneDrawFromTheCornersStillSharp)
{
    using Rectangle = RectangleShapeInfo;
    // Left-top, right-top, right-bottom, left-bottom: the order the corners are drawn from.
    const std::vector<OrAny<float> Rectangle::*> corners{
        &Rectangle::leftTopCornerPercentageWidthRadius, &Rectangle::rightTopCornerPercentageWidthRadius,
        &Rectangle::rightBottomCornerPercentageWidthRadius, &Rectangle::leftBottomCornerPercentageWidthRadius};
    for (int rounded = 0; rounded <= 4; ++rounded) {
        Random::seed(9);
        std::vector expected = corners;
        std::vector<OrAny<float> Rectangle::*> chosen;
        for (int i = 0; i < rounded; ++i) {
            const auto corner = expected.begin() + Random::range(0, static_cast<int>(expected.size()));
            chosen.push_back(*corner);
            expected.erase(corner);
        }
        // One more draw marks where the stream stands after the replay. The same draw after the
        // real call shows that the method used exactly one draw per corner.
        const int next = Random::range(0, 1000);

        Random::seed(9);
        Rectangle shape;
        shape.setRoundedCornersWithRoundedEdges(rounded);
        for (const auto corner : corners)
            EXPECT_EQ(shape.*corner, std::ranges::count(chosen, corner) ? 0.4f : 0.f) << rounded;
        EXPECT_EQ(Random::range(0, 1000), next) << rounded;
    }
}

TEST(ClockTimeInfo, KnowsRealTimesAndPrintsImpossibleOnesAsTheyAre)
{
    for (const ClockTimeInfo& time : {ClockTimeInfo{0, 0}, {23, 59}})
        EXPECT_TRUE(time.isTimeValid());
    for (const ClockTimeInfo& time : {ClockTimeInfo{24, 0}, {-1, 0}, {0, 60}, {0, -1}})
        EXPECT_FALSE(time.isTimeValid());
    EXPECT_EQ((ClockTimeInfo{11, 59}.getTimeStatus()), TIME_AM_PM::AM);
    EXPECT_EQ((ClockTimeInfo{12, 0}.getTimeStatus()), TIME_AM_PM::PM);
    // Hours and minutes are not carried over. The angle brackets belong to the tags around the
    // text, so nothing else may touch the digits.
    EXPECT_THAT((ClockTimeInfo{25, 61}.getTextForTime()), HasSubstr(">25:61<"));
    // 605 is 10 times 60 plus 5, and the minutes are padded to two digits.
    EXPECT_THAT(ClockTimeInfo::getTextForTimeInMins(605), HasSubstr(">10:05<"));
}

BoxCell ornateCapital()
{
    BoxCell cell("a");
    cell.boxedStatus = BOXED_STATUS::BOXED;
    cell.italicStatus = ITALIC_STATUS::ITALIC;
    cell.underlineStatus = UNDERLINE_STATUS::UNDERLINED;
    cell.sizePercentage = 100;
    cell.contentTypeStatus = CONTENT_TYPE_STATUS::ALPHABET_ONLY;
    cell.caseStatus = ALPHABET_CASE_STATUS::UPPERCASE;
    cell.setFontBasedOnContentStatus = true;
    return cell;
}

TEST(BoxCell, WrapsItsTextFromTheInsideOut)
{
    BoxCell cell = ornateCapital();
    EXPECT_EQ(cell.getFormattedText(),
              R"(<b><font="Box Capitals"><uppercase><size=100%><u><i>a</i></u></size></uppercase></font></b>)");
    // The capitals font depends on the case as well as the content type, so clearing the case
    // alone removes it.
    cell.caseStatus.reset();
    EXPECT_THAT(cell.getFormattedText(), testing::Not(HasSubstr("Box")));
}

TEST(BoxCell, AnEmptiedCellKeepsOnlyItsBoxAndUnderline)
{
    const auto matches = BoxCell::isNumberLetterBoxGridCreationInfoEqual;
    BoxCell italic, emptyBox;
    italic.italicStatus = ITALIC_STATUS::ITALIC;
    emptyBox.boxedStatus = BOXED_STATUS::BOXED;
    emptyBox.emptyStatus = EMPTY_STATUS::EMPTY;

    BoxCell cell = ornateCapital();
    EXPECT_TRUE(matches(cell, italic));
    EXPECT_FALSE(matches(cell, emptyBox));

    cell.setText("");
    cell.emptyStatus = EMPTY_STATUS::NOT_EMPTY; // The text decides, not this.
    // Emptying the text swaps the two results above: italic no longer counts, and the description
    // of an empty box now fits.
    EXPECT_FALSE(matches(cell, italic));
    EXPECT_TRUE(matches(cell, emptyBox));
    EXPECT_TRUE(matches(cell, {}));
    // The box still counts on an empty cell, so one without it fails.
    EXPECT_FALSE(matches(BoxCell(""), emptyBox));
    EXPECT_EQ(cell.underlineStatus, UNDERLINE_STATUS::UNDERLINED);
}

} // namespace
} // namespace bristlow
