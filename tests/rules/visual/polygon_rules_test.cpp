/*
 * Tests the rules about corners, outlines, edges, triangles and polygon patterns in two ways. One
 * group of tests builds grids by class name and compares wording, totals or accepted swipes with a
 * Measure worked out from the block contents. The other group seeds Random, builds a rule, seeds
 * Random again with the same number and repeats the builder's draws by hand. Builder and replay
 * share that one generator, so an added, dropped or moved Random::range call on either side shifts
 * the values drawn after it. Upper bounds are left out of a range: range(0, 2) gives 0 or 1.
 */
#include "engine/core/random.h"
#include "grid/block/grid_block.h"
#include "grid/primitives/ui_triangle.h"
#include "rules/sentences/display/rule_panels.h"
#include "rules/visual/polygons/corner_rules.h"
#include "rules/visual/polygons/edge_rules.h"
#include "rules/visual/polygons/outline_rules.h"
#include "rules/visual/polygons/triangle_rules.h"
#include "rules/visual/shape_rule_test.h"

#include <numeric>

namespace bristlow {
namespace {

using testing::ElementsAre;

// The block count of a grid of side 3, the size that the replays using this constant build.
constexpr int BLOCKS = 9;
// The bound for a probe of the generator's state. With about a billion possible values, two equal
// draws mean in practice that both runs stand at the same point of the sequence.
constexpr int WIDE = 1 << 30;

/// A form drawn from the list the kind and pattern rules share.
SHAPE_FORM_TYPE drawForm()
{
    // Zero means bordered here. The square replays below map zero to filled instead, so this
    // helper can't stand in for their draw.
    return Random::range(0, 2) == 0 ? SHAPE_FORM_TYPE::BORDERED_ONLY : SHAPE_FORM_TYPE::FILLED_ONLY;
}

// Holds only static helpers and no state of its own, so the helpers can be passed straight on as a
// Measure or as the projection of a ranges algorithm.
class PolygonRulesTest : public ShapeRuleTest {
protected:
    // Looks at the first shape alone, so it speaks for a whole block only where the block holds
    // one shape or where its shapes agree. The block must hold at least one shape, and that shape
    // must have its edge count set.
    static int edgesIn(const GridBlockInfo& block) { return *shapesIn(block).front().numEdges(); }

    /// What each square of a block adds, when it is rounded and when it is sharp.
    static Measure perSquare(int rounded, int sharp)
    {
        // Copies both weights, because the returned Measure is called after perSquare has returned
        // and its parameters are gone.
        return [=](const GridBlockInfo& block) {
            int count = 0;
            // The top left corner stands for the whole square, so the measure is right only for
            // squares whose four corners are all rounded or all sharp. With weights 4 and 0, a
            // block with one rounded and one sharp square adds 4.
            for (const auto& item :
                 block.contentAs<RectangularShapeGridBlockContentInfo>()->gridBlockContentCreationInfo)
                count +=
                    item.concentricRectangleShapeInfo.front().leftTopCornerPercentageWidthRadius > 0 ? rounded : sharp;
            return count;
        };
    }

    /// The kind and form of both shapes.
    static auto lookOf(const GridBlockInfo& block)
    {
        // Only the first pattern of the block is read, so the block must hold at least one.
        const auto& [outer, inner] =
            block.contentAs<OuterInnerPolygonShapePatternGridBlockContentInfo>()->gridBlockContentCreationInfo.front();
        // The order is outer kind, outer form, inner kind, inner form. Replays that build the
        // expected tuple by hand must keep to it. Colour is left out, so two patterns that differ
        // in colour alone compare as equal.
        return std::tuple{outer.index(), shapeInfoOf(outer).shapeForm, inner.index(), shapeInfoOf(inner).shapeForm};
    }
};

TEST_F(PolygonRulesTest, CornerRulesCountSquaresOrTheirCorners)
{
    // The last column holds the totals that grids of side 3 may show. Three or four of the nine
    // squares get the counted share, which makes 12 or 16 rounded corners. In the last rule the
    // rounded squares again number three or four, so five or six sharp ones remain, with 20 or 24
    // corners.
    const std::tuple<const char*, const char*, Measure, std::set<int>> rules[]{
        {"RoundedCornersContainingShapes", "Count of Squares with Rounded Corners ", perSquare(1, 0), {3, 4}},
        {"SharpCornersContainingShapes",
         "Count of Squares with Sharp Corners (no rounded corners) ",
         perSquare(0, 1),
         {3, 4}},
        {"RoundedCornersTotal", "Total count of Rounded Corners in all Squares ", perSquare(4, 0), {12, 16}},
        {"SharpCornersTotal", "Total count of Sharp Corners (not rounded) in all Squares ", perSquare(0, 4), {20, 24}},
    };
    for (const auto& [stem, wording, count, totals] : rules) {
        // The stem is a plain character pointer, so one operand has to be a std::string for the
        // plus sign to join them.
        const std::string name = stem + std::string("CountMatchOperatorCombination");
        expectCountRule(name, wording, count);
        EXPECT_EQ(gridTotals(name, 3, count), totals);
    }
}

// The first operator counts corners, the second counts shapes whose corners are all sharp. One
// corner with its own radius leaves three sharp corners, yet the shape as a whole no longer
// counts.
TEST_F(PolygonRulesTest, CornersAreCountedOneByOneUnlessTheyShareARadius)
{
    const ParameterPtr sharp = numberParameter(ROUNDED_RECT_CORNER_TYPE::SHARP);
    RectangleShapeInfo square;
    square.rightBottomCornerFixedRadius = 2.f;
    EXPECT_EQ(RoundedRectCornerTypeCountOperator{}.countOf(square, *sharp), 3);
    EXPECT_EQ(RoundedRectCornerTypeShapeCountOperator{}.countOf(square, *sharp), 0);
    // A radius common to the whole shape rounds the three untouched corners too, so the count
    // drops from 3 to 0 although their own fields have not changed.
    square.commonPercentageHeightRadius = 0.1f;
    EXPECT_EQ(RoundedRectCornerTypeCountOperator{}.countOf(square, *sharp), 0);
}

TEST_F(PolygonRulesTest, OutlinesAreClosedOrHaveAPlainGap)
{
    // The part of the full turn that the outline leaves open, in degrees. From 0 to 360 it is 0;
    // from 50 to 290 it is 50 + 360 - 290 = 120. Both angles must be set.
    const auto gapOf = [](const CircularShapeInfo& shape) { return *shape.startAngle + 360 - *shape.endAngle; };
    expectCountRule("ClosedShapeCountMatchOperatorCombination", "Count of Closed Shapes (start & end points are same) ",
                    shapesThat([&](const CircularShapeInfo& shape) { return gapOf(shape) == 0; }));
    // An outline with a gap from 1 to 30 degrees would be counted by neither measure. The longest
    // open outline in the replay further down spans 329 degrees, which leaves a gap of 31 and so
    // just passes this limit.
    expectCountRule("OpenShapeCountMatchOperatorCombination",
                    "Count of Open Shapes (start & end points are different) ",
                    shapesThat([&](const CircularShapeInfo& shape) { return gapOf(shape) > 30; }));
}

// A circle shares its shape type with the polygons, so the polygon operators have to turn it away
// themselves. It counts neither as a closed polygon nor with any edges.
TEST_F(PolygonRulesTest, ACircleIsNoPolygon)
{
    const CircularShapeInfo circle = CircularShapeInfo::getBorderedCircleTemplate();
    EXPECT_EQ(PolygonClosedUnclosedCountOperator{}.countOf(circle, *numberParameter(POLYGON_CLOSURE_STATUS::CLOSED)),
              0);
    EXPECT_EQ(PolygonEdgeCountOperator{}.countOf(circle, *EMPTY_OBJECT), 0);
}

TEST_F(PolygonRulesTest, ComparisonsJudgeTheEdgeCountTheyName)
{
    struct Case {
        std::string stem;
        std::string wording;
        // Called with the block's edge count first and the number from the wording second.
        // Swapping them would turn less into greater.
        std::function<bool(int, int)> holds;
    };
    const Case cases[]{
        {"LessThanShape", "Count of Shapes with Less than {} Edges", std::less{}},
        {"GreaterThanShape", "Count of Shapes with Greater than {} Edges", std::greater{}},
        {"EqualToShape", "Count of Shapes with exact {} Edges ", std::equal_to{}},
        {"LessThanBlock", "Count of Shapes having Less than {} Edges", std::less{}},
        {"GreaterThanBlock", "Count of Shapes having Greater than {} Edges", std::greater{}},
        {"EqualToBlock", "Count of Blocks with Shapes having exact {} Edges", std::equal_to{}},
    };
    for (const Case& comparison : cases) {
        const std::string name = "NumEdges" + comparison.stem + "CountMatchOperatorCombination";
        expectCountPerColor(name, [&](const Blocks& group, const OperatorCombination& rule) {
            // The number compared with is chosen per grid, so it is read back from the rule's own
            // wording and then used to check both the wording and the counts.
            const int named = numberInWording(rule);
            const Measure counts = [&](const GridBlockInfo& block) { return comparison.holds(edgesIn(block), named); };
            // The pattern comes from the table at run time, so fmt::runtime is needed to get past
            // the compile-time format check.
            EXPECT_EQ(wordingOf(rule), fmt::format(fmt::runtime(comparison.wording), named));
            // Integer division: a grid of nine blocks must hold exactly four that satisfy the
            // comparison.
            EXPECT_EQ(sumOver(rule.grid(), counts), rule.grid().size() / 2);
            return sumOver(group, counts);
        });
    }
}

TEST_F(PolygonRulesTest, EdgesAreAddedUpOrPutInOrder)
{
    constexpr auto ORDER = "NumEdgesAscDescOrderMatchOperatorCombination";
    expectCountRule("NumEdgesTotalCountMatchOperatorCombination", "Total count of Edges in all Shapes ", edgesIn);
    expectOrderRule(ORDER, "Order of Shapes based on Count of Edges ", edgesIn);
    // The measure gives 1 for a block with more than seven edges, and the only total allowed is 0,
    // so no sampled grid may contain such a block.
    EXPECT_THAT(gridTotals(ORDER, 3, [](const GridBlockInfo& block) { return edgesIn(block) > 7; }), ElementsAre(0));
    // Side 6 is more than this ordering rule can fill, and asking for it has to fail with an
    // exception instead of giving a grid.
    EXPECT_THROW(gridOf(ORDER, 6), std::out_of_range);
}

TEST_F(PolygonRulesTest, TriangleRulesCountTheDirectionTheyName)
{
    // Each word is tied to a pointer to the flag it stands for, so one measure can serve the four
    // directions.
    const std::pair<std::string, bool TriangleShapeInfo::*> directions[]{
        {"Up", &TriangleShapeInfo::pointUp},
        {"Down", &TriangleShapeInfo::pointDown},
        {"Left", &TriangleShapeInfo::pointLeft},
        {"Right", &TriangleShapeInfo::pointRight},
    };
    for (const auto& direction : directions) {
        const std::string name = "TrianglePoint" + direction.first + "CountMatchOperatorCombination";
        const Measure pointing = [&](const GridBlockInfo& block) {
            return std::ranges::count_if(
                block.contentAs<TriangleShapeGridBlockContentInfo>()->gridBlockContentCreationInfo,
                [&](const auto& item) { return item.concentricTriangleShapeInfo.front().*direction.second; });
        };
        expectCountRule(name, "Total count of Triangles pointing " + direction.first + " ", pointing);
        // A grid of side 4 has 16 triangles. The share of the counted direction is drawn from 16 *
        // 35 / 100 = 5 up to but not including 16 / 2 = 8.
        EXPECT_THAT(gridTotals(name, 4, pointing), ElementsAre(5, 6, 7));
    }
}

TEST_F(PolygonRulesTest, TrianglesAreDrawnPointingTheWayTheyAreJudged)
{
    // A triangle's weight lies at its base, so its mean corner is behind the middle.
    const auto points = [](UITriangle& triangle, Vec2 way) {
        // Adds up how far each vertex lies from the centre of the rectangle. For corners at (-10,
        // -10), (10, -10) and (0, 10) around a centre of (0, 0) the sum is (0, -10).
        Vec2 weight;
        for (const Vertex& corner : triangle.mesh().vertices)
            weight = weight + corner.position - triangle.node().rect().center();
        // The dot product is negative when the sum lies opposite to the way asked about: (0, -10)
        // against up, which is (0, 1), gives -10. A triangle pointing sideways gives about 0
        // there, and the margin of 1 keeps rounding errors from counting as a match.
        return weight.x * way.x + weight.y * way.y < -1;
    };
    const std::pair<std::string, Vec2> ways[]{{"Up", {0, 1}}, {"Down", {0, -1}}, {"Left", {-1, 0}}, {"Right", {1, 0}}};
    RuleStage stage(sceneRoot());
    for (const auto& [word, way] : ways) {
        const RulePtr rule = gridOf("TrianglePoint" + word + "CountMatchOperatorCombination", 4);
        stage.show(rule);
        // The blocks and their meshes are read from the scene below, so the scene has to advance
        // once after the rule is shown.
        step();
        // What was drawn, by row and column. A block without a triangle gets no entry, and the
        // lookup with at further down then throws if a swipe crosses it.
        std::map<std::pair<int, int>, int> seen;
        for (GridBlock* block : sceneRoot().findComponents<GridBlock>())
            if (auto* triangle = block->node().findComponent<UITriangle>())
                seen[{block->gridNumberDetails()->rowNum, block->gridNumberDetails()->columnNum}] =
                    points(*triangle, way);
        for (const Swipe& swipe : possibleSwipes(rule->grid())) {
            int count = 0;
            for (const GridBlockInfo& block : swipe.blocksOf(rule->grid()))
                count += seen.at({block.rowNum, block.columnNum});
            // Checked in both directions: a swipe with the target count must be accepted and one
            // with any other count refused. The count comes from the drawn meshes and not from the
            // flags in the grid.
            EXPECT_EQ(rule->accepts(swipe), count == numberOf(rule->targets().front())) << word;
        }
    }
}

TEST_F(PolygonRulesTest, TheKindRuleCountsTheShapeItNames)
{
    // The keys are edge counts. Circles are stored with 90, and a shape with any count not listed
    // here makes the lookup throw.
    const std::map<int, std::string> kinds{{3, "Triangles"}, {4, "Diamonds"}, {90, "Circles"}};
    std::set<std::string> wordings;
    expectCountPerColor("PolygonTypeInfoMatchCountMatchOperatorCombination",
                        [&](const Blocks& group, const OperatorCombination& rule) {
                            // Inserting gives back the stored string whether or not it was new, so
                            // one step both collects the distinct wordings and supplies the one to
                            // compare with.
                            const std::string wording = *wordings.insert(wordingOf(rule)).first;
                            return sumOver(group, shapesThat([&](const CircularShapeInfo& shape) {
                                               return wording == fmt::format("Total Count of {} {} ",
                                                                             shape.fill ? "Filled" : "Solid Border",
                                                                             kinds.at(*shape.numEdges()));
                                           }));
                        });
    // Two forms times three kinds. The sampled grids must between them have named each pair at
    // least once.
    EXPECT_EQ(wordings.size(), 6u);
}

TEST_F(PolygonRulesTest, OnceDrawnPatternsAreJudgedByTheSampleOnShow)
{
    RuleStage stage(sceneRoot());
    // Form and kind are drawn at random, so many rounds are needed to meet varied samples. The
    // ASSERT checks inside end the test at the first mismatch.
    for (int round = 0; round < 100; ++round) {
        const RulePtr rule = gridOf("OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination", 3);
        stage.show(rule);
        step();
        Node& panel = rule->instantiateRuleDisplayGameObject();
        const GridBlock& rightmost = *panel.findComponents<GridBlock>().back();
        // Finding the last block and asking the display for its pattern block must lead to the
        // same object. Otherwise the sample read next would not be the one the rule shows.
        ASSERT_EQ(&rightmost, &*panel.get<PatternMatchRuleDisplay>()->patternGridBlock);
        // Taken by value before the panel is destroyed, since the block it is read from belongs to
        // that panel.
        const auto sample = lookOf(rightmost.gridNumberDetails().value());
        panel.destroy();
        for (const Swipe& swipe : possibleSwipes(rule->grid())) {
            const auto matches = std::ranges::count(swipe.blocksOf(rule->grid()), sample, lookOf);
            ASSERT_EQ(rule->accepts(swipe), matches == numberOf(rule->targets().front()));
        }
    }
}

/// Every outline of a grid: its edges, where it starts and ends, and its turn; then the answer.
using Outlines = std::pair<std::vector<std::array<int, 4>>, std::string>;

Outlines outlinesIn(const OperatorCombination& rule)
{
    // The name of the answer travels along with the outlines, so a single comparison covers the
    // blocks and the line chosen after them.
    Outlines outlines{{}, rule.answer().name()};
    for (const GridBlockInfo& block : rule.grid())
        for (const auto& nest : block.contentAs<CircularShapeGridBlockContentInfo>()->gridBlockContentCreationInfo)
            for (const CircularShapeInfo& shape : nest.concentricCirclesShapeInfo)
                outlines.first.push_back({*shape.numEdges(), shape.startAngle.value(), shape.endAngle.value(),
                                          static_cast<int>(shape.zRotationInDegrees.value())});
    return outlines;
}

TEST_F(PolygonRulesTest, EveryBlockDrawsItsNumberOfOutlinesThenTheShareThenEachOutlineAfterItsColour)
{
    for (const auto& [className, countsClosed] : {std::pair{"ClosedShapeCountMatchOperatorCombination", true},
                                                  std::pair{"OpenShapeCountMatchOperatorCombination", false}}) {
        for (const int side : {2, 3, 4}) {
            for (int seed = 1; seed <= 10; ++seed) {
                Random::seed(seed);
                const Outlines built = outlinesIn(*gridOf(className, side));

                // The second run starts here. A range holding one value can only give 0, so such
                // results are dropped; the calls are kept to follow the builder's draws one for
                // one.
                Random::seed(seed);
                Random::range(0, 1);
                const int blocks = side * side;
                std::vector<int> counts;
                for (int block = 0; block < blocks; ++block)
                    counts.push_back(blocks <= 4 ? Random::range(1, 3) : Random::range(1, 2));
                const int total = std::reduce(counts.begin(), counts.end());
                // The counts of the whole grid must be known before this draw. For nine outlines
                // the bounds are 4 and 5, so the share is 4: four closed outlines for the first
                // rule, and five closed with four open for the second.
                const int share = Random::range(total / 2, static_cast<int>(0.6 * total));
                const int closed = countsClosed ? share : total - share;
                std::vector<std::pair<bool, int>> owed{{true, closed}, {false, total - closed}};
                Outlines expected;
                for (const int count : counts) {
                    Random::range(0, 1);
                    for (int outline = 0; outline < count; ++outline) {
                        const int edges = Random::range(3, 7);
                        int start = 0;
                        int end = 360;
                        // The budget decides whether the outline is closed. Only an open one goes
                        // on to draw a length and a start, so the number of draws per outline
                        // varies.
                        if (!spendOneOf(owed)) {
                            const int length = Random::range(240, 330);
                            // The bound shrinks with the length so that the end never passes 360.
                            // A length of 240 allows starts from 0 to 120, a length of 329 only
                            // from 0 to 31.
                            start = Random::range(0, 361 - length);
                            end = start + length;
                        }
                        expected.first.push_back({edges, start, end, Random::range(0, 300)});
                    }
                }
                // Has to follow the loop over the blocks, because the answer line is drawn after
                // the last outline.
                expected.second = drawLineTaken(side);
                EXPECT_EQ(built, expected) << className << " " << side << " " << seed;
            }
        }
    }
}

TEST_F(PolygonRulesTest, TheComparedEdgeCountIsDrawnWhenTheFirstPolygonNeedsIt)
{
    using enum NUMBER_STATUS;
    const std::pair<const char*, NUMBER_STATUS> cases[]{
        {"NumEdgesLessThanShapeCountMatchOperatorCombination", LESS_THAN},
        {"NumEdgesGreaterThanBlockCountMatchOperatorCombination", GREATER_THAN},
        {"NumEdgesEqualToShapeCountMatchOperatorCombination", EQUAL_TO},
    };
    for (const auto& [className, counted] : cases) {
        for (int seed = 1; seed <= 10; ++seed) {
            Random::seed(seed);
            const RulePtr rule = gridOf(className, 3);
            std::pair<std::vector<int>, std::string> built{{}, rule->answer().name()};
            std::ranges::transform(rule->grid(), std::back_inserter(built.first), edgesIn);

            Random::seed(seed);
            Random::range(0, 1);
            // The bounds come to 4 and 5, so the counted relation always gets four blocks.
            const int share = Random::range(BLOCKS / 2, static_cast<int>(0.65 * BLOCKS));
            const int more = counted == EQUAL_TO ? Random::range(0, BLOCKS / 4) : 0;
            // The three budgets add up to nine. When equality is counted, four blocks are equal,
            // at most one is greater, and the remaining four or five are less.
            std::vector<std::pair<NUMBER_STATUS, int>> owed{{LESS_THAN, counted == LESS_THAN ? share
                                                                        : counted == GREATER_THAN
                                                                            ? BLOCKS - share
                                                                            : BLOCKS - share - more},
                                                            {GREATER_THAN, counted == GREATER_THAN ? share
                                                                           : counted == LESS_THAN  ? BLOCKS - share
                                                                                                   : more},
                                                            {EQUAL_TO, counted == EQUAL_TO ? share : 0}};
            std::optional<int> compared;
            std::pair<std::vector<int>, std::string> expected;
            for (int block = 0; block < BLOCKS; ++block) {
                Random::range(0, 1);
                const NUMBER_STATUS relation = spendOneOf(owed);
                // Drawn once, after the relation of the first block has been picked and before
                // that block's edges. Drawing it ahead of the loop would put it at the wrong place
                // in the sequence.
                if (!compared)
                    compared = Random::range(4, 7);
                // Only the chosen branch runs, so an equal block makes no draw here. The number
                // compared with is 4, 5 or 6, which leaves room on both sides: for 6, a smaller
                // count is 3 to 5 and a greater one is 7.
                expected.first.push_back(relation == LESS_THAN      ? Random::range(3, *compared)
                                         : relation == GREATER_THAN ? Random::range(*compared + 1, 8)
                                                                    : *compared);
            }
            expected.second = drawLineTaken(3);
            EXPECT_EQ(built, expected) << className << " " << seed;
            EXPECT_THAT(wordingOf(*rule), testing::HasSubstr(fmt::format(" {} ", *compared))) << className;
        }
    }
}

TEST_F(PolygonRulesTest, ASquareDrawsItsFormFromFilledAndBorderedAfterItsColourThenItsCorners)
{
    // The flag tells whether the drawn share goes to the rounded squares. It is true for the total
    // of sharp corners as well, where the sharp squares get what is left.
    for (const auto& [className, roundedIsShare] :
         {std::pair{"RoundedCornersContainingShapesCountMatchOperatorCombination", true},
          std::pair{"SharpCornersContainingShapesCountMatchOperatorCombination", false},
          std::pair{"SharpCornersTotalCountMatchOperatorCombination", true}}) {
        for (int seed = 1; seed <= 10; ++seed) {
            Random::seed(seed);
            const RulePtr rule = gridOf(className, 3);
            std::vector<std::pair<SHAPE_FORM_TYPE, bool>> built;
            for (const GridBlockInfo& block : rule->grid()) {
                const RectangleShapeInfo& square = block.contentAs<RectangularShapeGridBlockContentInfo>()
                                                       ->gridBlockContentCreationInfo.front()
                                                       .concentricRectangleShapeInfo.front();
                built.emplace_back(square.shapeForm, square.leftTopCornerPercentageWidthRadius > 0);
            }

            Random::seed(seed);
            Random::range(0, 1);
            const int share = Random::range(3, 5);
            std::vector<std::pair<bool, int>> left{{true, roundedIsShare ? share : BLOCKS - share},
                                                   {false, roundedIsShare ? BLOCKS - share : share}};
            std::vector<std::pair<SHAPE_FORM_TYPE, bool>> expected;
            for (int block = 0; block < BLOCKS; ++block) {
                Random::range(0, 1);
                // Zero means filled for squares, the reverse of drawForm.
                const auto form =
                    Random::range(0, 2) == 0 ? SHAPE_FORM_TYPE::FILLED_ONLY : SHAPE_FORM_TYPE::BORDERED_ONLY;
                // A used-up kind must go before the pick, since the size of the list is the bound
                // of the next draw. Each kind left is equally likely, however many squares it
                // still owes.
                std::erase_if(left, [](const auto& kind) { return kind.second == 0; });
                // A reference into the list, so the decrement below lowers the real budget. The
                // budgets add up to nine, one for each block, so the list is not empty at any
                // pick.
                auto& [rounded, count] = left.at(Random::range(0, static_cast<int>(left.size())));
                --count;
                if (rounded) {
                    // All four corners, one at a time from those still sharp.
                    Random::range(4, 5);
                    for (int sharp = 4; sharp > 0; --sharp)
                        Random::range(0, sharp);
                }
                expected.emplace_back(form, rounded);
            }
            EXPECT_EQ(built, expected) << className << " " << seed;
        }
    }
}

TEST_F(PolygonRulesTest, TheKindToCountIsDrawnWhenTheTargetsAreFirstCounted)
{
    const std::map<int, std::string> KINDS{{3, "Triangles"}, {4, "Diamonds"}, {90, "Circles"}};
    for (int seed = 1; seed <= 10; ++seed) {
        Random::seed(seed);
        const RulePtr rule = gridOf("PolygonTypeInfoMatchCountMatchOperatorCombination", 3);
        std::vector<SHAPE_FORM_TYPE> built;
        for (const GridBlockInfo& block : rule->grid())
            for (const CircularShapeInfo& shape : shapesIn(block))
                built.push_back(shape.shapeForm);

        Random::seed(seed);
        Random::range(0, 1);
        std::vector<SHAPE_FORM_TYPE> expected;
        for (int block = 0; block < BLOCKS; ++block) {
            Random::range(0, 1);
            // Each block holds one shape of each kind in a fixed order, so only the forms are
            // drawn: 27 of them in the whole grid.
            for (int kind = 0; kind < 3; ++kind)
                expected.push_back(drawForm());
        }
        Random::range(0, 3); // The way,
        Random::range(0, 3); // and the line.
        const SHAPE_FORM_TYPE form = drawForm();
        const int edges = std::array{3, 4, 90}[Random::range(0, 3)];
        EXPECT_EQ(built, expected) << seed;
        const char* formWord = form == SHAPE_FORM_TYPE::FILLED_ONLY ? "Filled" : "Solid Border";
        // The wording is read only now, after the second seeding. Form and kind must therefore
        // have been settled during the first run, or they would be drawn from a different point of
        // the sequence.
        EXPECT_EQ(wordingOf(*rule), fmt::format("Total Count of {} {} ", formWord, KINDS.at(edges))) << seed;
    }
}

TEST_F(PolygonRulesTest, APatternGridDrawsItsCountsFirstAndTheSampleDrawsItsFormsWhenJudgedAndItsColourWhenShown)
{
    for (int seed = 1; seed <= 10; ++seed) {
        Random::seed(seed);
        const RulePtr rule = gridOf("OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination", 3);
        std::vector<decltype(lookOf(rule->grid().at(0, 0)))> built;
        std::ranges::transform(rule->grid(), std::back_inserter(built), lookOf);
        Node& panel = rule->instantiateRuleDisplayGameObject();
        // Records where the generator stands once the panel has been built. The last check of the
        // loop draws with the same bound after the replay, so an extra or missing draw shows up
        // even if it changed no visible value.
        const int afterPanel = Random::range(0, WIDE);
        panel.destroy();

        // Diamonds come first in the index of a pattern's shape, squares second.
        Random::seed(seed);
        // The outer kind is drawn once and shared by the blocks and the sample. The inner kind on
        // the next line belongs to the sample alone, as each block draws its own below.
        const std::size_t outerKind = Random::range(0, 2);
        const std::size_t innerKind = Random::range(0, 2);
        Random::range(0, 1);
        for (int block = 0; block < BLOCKS; ++block)
            Random::range(1, 2);
        decltype(built) expected;
        for (int block = 0; block < BLOCKS; ++block) {
            Random::range(0, 1);
            // The forms are drawn into locals first, because the order in which function arguments
            // are evaluated is not fixed. The inner kind is then the only draw left inside the
            // call.
            const SHAPE_FORM_TYPE outer = drawForm();
            const SHAPE_FORM_TYPE inner = drawForm();
            expected.emplace_back(outerKind, outer, static_cast<std::size_t>(Random::range(0, 2)), inner);
        }
        EXPECT_EQ(built, expected) << seed;

        // After the way and the line, the sample's outer form, then its inner one.
        Random::range(0, 3);
        Random::range(0, 3);
        const SHAPE_FORM_TYPE outerForm = drawForm();
        const auto sample = std::tuple{outerKind, outerForm, innerKind, drawForm()};
        // The target has to equal the number of blocks on the answer line that look like the
        // replayed sample.
        EXPECT_EQ(numberOf(rule->targets().front()),
                  std::ranges::count(rule->answer().blocksOf(rule->grid()), sample, lookOf))
            << seed;
        Random::range(0, 1); // The sample's colour, when the panel is shown.
        EXPECT_EQ(Random::range(0, WIDE), afterPanel) << seed;
    }
}

TEST_F(PolygonRulesTest, CountGridsDrawTheirShapesBlockByBlockAfterTheirBudgets)
{
    // Each shape as a number, in reading order; a block's shapes end with -1.
    using Shown = std::vector<int>;
    using Capture = std::function<Shown(const OperatorCombination&)>;
    using Replay = std::function<Shown(int side)>;
    const Capture triangles = [](const OperatorCombination& rule) {
        Shown shown;
        for (const GridBlockInfo& block : rule.grid()) {
            for (const auto& nest :
                 block.contentAs<TriangleShapeGridBlockContentInfo>()->gridBlockContentCreationInfo) {
                const TriangleShapeInfo& triangle = nest.concentricTriangleShapeInfo.front();
                // Anything that points neither up, down nor left is recorded as 3, right.
                shown.push_back(triangle.pointUp ? 0 : triangle.pointDown ? 1 : triangle.pointLeft ? 2 : 3);
                shown.push_back(*triangle.percentageSize);
            }
            // Marks where the block ends. Without it, two triangles followed by one would read the
            // same as one followed by two.
            shown.push_back(-1);
        }
        return shown;
    };
    const Capture squares = [](const OperatorCombination& rule) {
        Shown shown;
        for (const GridBlockInfo& block : rule.grid()) {
            for (const auto& nest :
                 block.contentAs<RectangularShapeGridBlockContentInfo>()->gridBlockContentCreationInfo) {
                const RectangleShapeInfo& square = nest.concentricRectangleShapeInfo.front();
                shown.push_back(codeOf(square.shapeForm));
                shown.push_back(square.leftTopCornerPercentageWidthRadius > 0);
                shown.push_back(*square.percentageSize);
            }
            shown.push_back(-1);
        }
        return shown;
    };
    const Capture edges = [](const OperatorCombination& rule) {
        Shown shown;
        // One number for each block and no end mark, since only the first shape is read.
        for (const GridBlockInfo& block : rule.grid())
            shown.push_back(*shapesIn(block).front().numEdges());
        return shown;
    };
    const auto countsOf = [](int side) {
        std::vector<int> counts(side * side, 1);
        // Grids of side 2 draw one or two shapes for each block. Larger sides hold one each and
        // make no draw for it.
        if (side == 2)
            for (int& count : counts)
                count = Random::range(1, 3);
        return counts;
    };
    // The counted direction gets a third or more; two of the others a rare few, in the order of the directions.
    const auto pointing = [&](int counted) -> Replay {
        // Copies the counted direction, because the replay is called after this function has
        // returned.
        return [=](int side) {
            const std::vector<int> counts = countsOf(side);
            const int total = std::reduce(counts.begin(), counts.end());
            std::vector<std::pair<int, int>> owed{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
            // The order of these three draws matters. With 16 triangles the counted direction gets
            // 5 to 7 and the next two get 0 to 2 each, so at least 5 are left for the last one,
            // which needs no draw.
            owed[counted].second = Random::range(total * 35 / 100, total / 2);
            // The uncounted directions in their usual order. If left is counted they are up, down
            // and right, so right takes the remainder.
            std::vector<int> others{0, 1, 2, 3};
            std::erase(others, counted);
            owed[others[0]].second = Random::range(0, total / 5);
            owed[others[1]].second = Random::range(0, total / 5);
            owed[others[2]].second = total - owed[counted].second - owed[others[0]].second - owed[others[1]].second;
            Shown shown;
            for (const int count : counts) {
                Random::range(0, 1);
                for (int triangle = 0; triangle < count; ++triangle) {
                    shown.push_back(spendOneOf(owed));
                    shown.push_back(85);
                }
                shown.push_back(-1);
            }
            return shown;
        };
    };
    const auto cornered = [&](bool roundedGetsShare) -> Replay {
        return [=](int side) {
            const std::vector<int> counts = countsOf(side);
            const int total = std::reduce(counts.begin(), counts.end());
            const int share = Random::range(total * 40 / 100, total * 60 / 100);
            const int rounded = roundedGetsShare ? share : total - share;
            std::vector<std::pair<bool, int>> owed{{true, rounded}, {false, total - rounded}};
            Shown shown;
            for (const int count : counts) {
                Random::range(0, 1);
                for (int square = 0; square < count; ++square) {
                    const auto form =
                        Random::range(0, 2) == 0 ? SHAPE_FORM_TYPE::FILLED_ONLY : SHAPE_FORM_TYPE::BORDERED_ONLY;
                    const bool isRounded = spendOneOf(owed);
                    // Rounding uses five more draws, one for the number of corners and four to
                    // choose them. A sharp square makes none.
                    if (isRounded) {
                        Random::range(4, 5);
                        for (int sharp = 4; sharp > 0; --sharp)
                            Random::range(0, sharp);
                    }
                    // Squares that share a block are drawn at size 90, a lone one at 100.
                    // Triangles keep 85 in either case.
                    shown.insert(shown.end(), {codeOf(form), isRounded, count == 2 ? 90 : 100});
                }
                shown.push_back(-1);
            }
            return shown;
        };
    };
    const Replay edgeTotals = [](int side) {
        Shown shown;
        for (int block = 0; block < side * side; ++block) {
            Random::range(0, 1);
            // Three to six edges, one draw for each block. This rule has no budget and no draw for
            // the number of shapes, even at side 2.
            shown.push_back(Random::range(3, 7));
        }
        return shown;
    };
    const std::tuple<const char*, std::vector<int>, Capture, Replay> cases[]{
        {"TrianglePointUpCountMatchOperatorCombination", {2, 3, 4}, triangles, pointing(0)},
        {"TrianglePointLeftCountMatchOperatorCombination", {2, 3, 4}, triangles, pointing(2)},
        {"TrianglePointRightCountMatchOperatorCombination", {4}, triangles, pointing(3)},
        {"RoundedCornersTotalCountMatchOperatorCombination", {2, 3}, squares, cornered(true)},
        {"SharpCornersContainingShapesCountMatchOperatorCombination", {2}, squares, cornered(false)},
        {"NumEdgesTotalCountMatchOperatorCombination", {2, 3}, edges, edgeTotals},
    };
    for (const auto& [className, sides, capture, replay] : cases) {
        for (const int side : sides) {
            for (int seed = 1; seed <= 10; ++seed) {
                Random::seed(seed);
                const RulePtr rule = gridOf(className, side);
                const std::pair built{capture(*rule), rule->answer().name()};

                Random::seed(seed);
                Random::range(0, 1);
                // The replay needs a statement of its own before the comparison, so that its draws
                // come ahead of the one for the answer line.
                Shown expected = replay(side);
                EXPECT_EQ(built, std::pair(expected, drawLineTaken(side))) << className << " " << side << " " << seed;
            }
        }
    }
}

} // namespace
} // namespace bristlow
