/*
 * Checks the grids of the circle rules in two ways. The first tests take a measure written here,
 * such as the rings one can tell apart in a block, and compare it with the rule's sentence, its
 * totals and the lines it accepts. The replay tests seed Random, build a grid, seed it again with
 * the same number and repeat the draws by hand, expecting the same shapes and often the same
 * answer. A replay holds only while its draws come in the grid's own order, so even draws whose
 * result is dropped have to stay where they are.
 */
#include "engine/core/random.h"
#include "engine/text/label.h"
#include "foundation/util/util.h"
#include "rules/sentences/circle_sentences.h"
#include "rules/visual/circles/circle_making.h"
#include "rules/visual/circles/circle_order_rules.h"
#include "rules/visual/shape_rule_test.h"

#include <map>
#include <numeric>

namespace bristlow {
namespace {

using enum SHAPE_FORM_TYPE;
using testing::ElementsAre;

// A form with the two spellings the tests splice together: one into class names, one into expected
// sentences. They differ for borders, as a solid one is Bordered in a class name and Solid Border
// in a sentence.
struct Form {
    SHAPE_FORM_TYPE form;
    std::string inClassNames;
    std::string inSentences;
};

const Form FILLED{FILLED_ONLY, "Filled", "Filled"};
const Form SOLID{BORDERED_ONLY, "Bordered", "Solid Border"};
const Form DASHED{DASHED_BORDERED, "Dashed", "Dashed Border"};

class CircleRulesTest : public ShapeRuleTest {
protected:
    // Captures the form by value, as the measure is used after this call has returned.
    static Measure ofForm(SHAPE_FORM_TYPE form)
    {
        return shapesThat([=](const CircularShapeInfo& circle) { return circle.shapeForm == form; });
    }

    // ANY switches the form check off: ofSize(100) takes circles of that size in whatever form,
    // while ofSize(50, DASHED_BORDERED) wants both to match.
    static Measure ofSize(int size, SHAPE_FORM_TYPE form = ANY)
    {
        return shapesThat([=](const CircularShapeInfo& circle) {
            return circle.percentageSize == size && (form == ANY || circle.shapeForm == form);
        });
    }

    // Looks at the first circle alone, so it suits rules that show one circle a block. The block
    // must hold a circle and its end angle must be set, since neither is checked; the same goes
    // for the size below.
    static int degreesIn(const GridBlockInfo& block) { return *shapesIn(block).front().endAngle; }
    static int sizeIn(const GridBlockInfo& block) { return *shapesIn(block).front().percentageSize; }

    /// Rings of one size would be seen as one.
    static int visibleRingsIn(const GridBlockInfo& block)
    {
        // The set drops repeated sizes: rings of 100, 50 and 50 count as two.
        std::set<int> sizes;
        for (const CircularShapeInfo& ring : shapesIn(block))
            sizes.insert(*ring.percentageSize);
        return static_cast<int>(sizes.size());
    }

    // Tries each ring against each, so the order in which a block lists them does not matter. The
    // strict size comparison keeps a ring from pairing with itself when both forms are the same.
    // Rings in between are no obstacle, and the first match ends the search, so a block counts
    // once however many pairs it has.
    static bool showsPattern(const GridBlockInfo& block, SHAPE_FORM_TYPE outer, SHAPE_FORM_TYPE inner)
    {
        for (const CircularShapeInfo& big : shapesIn(block))
            for (const CircularShapeInfo& small : shapesIn(block))
                if (big.shapeForm == outer && small.shapeForm == inner && big.percentageSize > small.percentageSize)
                    return true;
        return false;
    }
};

TEST_F(CircleRulesTest, FormRulesCountTheFormTheyName)
{
    for (const Form& form : {FILLED, SOLID, DASHED}) {
        const std::string name = form.inClassNames + "CircleTypeCountMatchOperatorCombination";
        expectCountRule(name,
                        form.form == FILLED_ONLY ? "Count of Filled Circles "
                                                 : "Count of Circles with " + form.inSentences + " ",
                        ofForm(form.form));
        // Sixteen circles with a share of 35 to 50 percent: 16 * 35 / 100 is 5 and 16 * 50 / 100
        // is 8, and the upper end is left out, which leaves 5, 6 and 7.
        EXPECT_THAT(gridTotals(name, 4, ofForm(form.form)), ElementsAre(5, 6, 7));
        // One of the other two forms is kept rare, below 30 percent rounded down: 9 * 30 / 100 is
        // 2, so a grid has none or one of it. That form is the solid one when filled circles are
        // counted, and the filled one otherwise.
        EXPECT_THAT(gridTotals(name, 3, ofForm(form.form == FILLED_ONLY ? BORDERED_ONLY : FILLED_ONLY)),
                    ElementsAre(0, 1));
        // On a 2 x 2 grid a block holds one or two circles, all of size 100. The middle totals
        // have to turn up, while 4 and 8, where all blocks agree, are allowed but not demanded.
        EXPECT_THAT(gridTotals(name, 2, ofSize(100)), testing::IsSupersetOf({5, 6, 7}));
    }
}

TEST_F(CircleRulesTest, TheTutorialHasOneAnswerAndOneSize)
{
    constexpr auto NAME = "Tutorial_3x3_FilledCircleTypeCountMatchOperatorCombination";
    const RulePtr rule = gridOf(NAME, 3);
    // The rule has two targets, yet of all possible swipes just D0 may be accepted.
    ASSERT_EQ(rule->targets().size(), 2u);
    for (const Swipe& swipe : possibleSwipes(rule->grid()))
        EXPECT_EQ(rule->accepts(swipe), swipe.name() == "D0") << swipe.name();
    // The tutorial is tied to side 3; another side is refused by an exception instead of giving a
    // grid.
    EXPECT_THROW(gridOf(NAME, 4), std::logic_error);
}

TEST_F(CircleRulesTest, SizeRulesCountTheSizeAndFormTheyName)
{
    for (const auto& [word, size] : {std::pair<std::string, int>{"Small", 50}, {"Big", 100}}) {
        const std::string stem = word + "SizeCircleTypeInfoCountMatch";
        const std::string opening = "Count of " + word + " Size ";
        expectCountRule(stem + "OperatorCombination", opening + "Circles", ofSize(size));
        // The share runs from 50 to 65 percent: 9 * 50 / 100 is 4 and 9 * 65 / 100 is 5, with the
        // upper end left out, so a 3 x 3 grid has exactly four circles of the counted size.
        EXPECT_THAT(gridTotals(stem + "OperatorCombination", 3, ofSize(size)), ElementsAre(4));
        for (const Form& form : {FILLED, SOLID, DASHED}) {
            const std::string oneForm = stem + form.inClassNames + "CirclesOnlyOperatorCombination";
            // These grids show a single form, but the sentence does not mention it: it is the same
            // as for mixed forms. The total of nine below shows that no other form slips in.
            expectCountRule(oneForm, opening + "Circles", ofSize(size));
            EXPECT_THAT(gridTotals(oneForm, 3, ofForm(form.form)), ElementsAre(9));
            expectCountRule(word + "SizeAnd" + form.inClassNames + "CircleTypeInfoCountMatchOperatorCombination",
                            opening + "+ " + form.inSentences + " Circles", ofSize(size, form.form));
        }
    }
}

TEST_F(CircleRulesTest, EveryRingThatIsCountedCanBeSeen)
{
    expectCountRule("ConcentricCirclesCountMatchOperatorCombination", "Count of Circles ", visibleRingsIn);
}

TEST_F(CircleRulesTest, ANestThatShowsThePatternCountsOnce)
{
    for (const std::string difficulty : {"", "Difficult_"}) {
        for (const Form& outer : {SOLID, DASHED}) {
            for (const Form& inner : {SOLID, DASHED}) {
                const std::string name = difficulty + outer.inClassNames + "_" + inner.inClassNames +
                                         "_OuterInnerCircleInfoTypeCountMatchOperatorCombination";
                // Capturing by reference will do here, since the measure is used up within the
                // same round of the loops.
                const Measure patterns = [&](const GridBlockInfo& block) {
                    return showsPattern(block, outer.form, inner.form);
                };
                expectCountRule(name,
                                fmt::format("Count of Pattern where {} Circle is inside a {} Circle ",
                                            inner.inSentences, outer.inSentences),
                                patterns);
                // 9 * 35 / 100 is 3 and 9 * 50 / 100 is 4, upper end left out, so three nests of
                // nine show the pattern.
                EXPECT_THAT(gridTotals(name, 3, patterns), ElementsAre(3));
                // Four plain nests have two rings each and cannot pass eight. Difficult ones may
                // have three rings, so their greatest total goes beyond that.
                EXPECT_EQ(*gridTotals(name, 2, visibleRingsIn).rbegin() > 8, !difficulty.empty());
            }
        }
    }
}

TEST_F(CircleRulesTest, EveryInnerRingWithinTheFirstOuterOneCounts)
{
    // Hands the operator a nest built by hand, with no grid involved. The circles are all made
    // without a size, so only their order in the list, outermost first, can tell outer from inner.
    const auto countIn = [](std::initializer_list<SHAPE_FORM_TYPE> forms, const Parameter& parameter) {
        ConcentricCircularShapeInfo nest;
        for (const SHAPE_FORM_TYPE form : forms)
            nest.concentricCirclesShapeInfo.push_back(circleOf(form));
        return OuterInnerCircleTypeInfoMatchCountOperator{}.resultOfBlock({nest}, parameter);
    };
    const ParameterPtr dashedInSolid = outerInnerParameter(circleOf(BORDERED_ONLY), circleOf(DASHED_BORDERED));
    // Two dashed rings inside one solid ring give two. The nests drawn by ringPatterns have a
    // single inner ring after their first outer one, so grids alone would not show this.
    EXPECT_EQ(countIn({BORDERED_ONLY, DASHED_BORDERED, DASHED_BORDERED}, *dashedInSolid), 2);
    // The dashed ring comes before the solid one, thus outside it, and does not count.
    EXPECT_EQ(countIn({DASHED_BORDERED, BORDERED_ONLY}, *dashedInSolid), 0);
    // A parameter that is no pair of circles gives zero and no exception.
    EXPECT_EQ(countIn({BORDERED_ONLY, DASHED_BORDERED}, *EMPTY_OBJECT), 0);
}

TEST_F(CircleRulesTest, FillRulesJudgeThePercentageTheyName)
{
    expectCountRule("CircleFillSizeEqualCountMatchOperatorCombination", "Count of Semicircles (half circles) ",
                    [](const GridBlockInfo& block) { return degreesIn(block) == 180; });
    for (const std::string word : {"Greater", "Less"}) {
        expectCountPerColor("CircleFillSize" + word + "ThanMatchOperatorCombination",
                            [&](const Blocks& group, const OperatorCombination& rule) {
                                // Each grid chooses its own percentage, so the test reads it back
                                // from the sentence before it judges the pies.
                                const int percentage = numberInWording(rule);
                                EXPECT_EQ(wordingOf(rule),
                                          fmt::format("Count of Circles which are {} than {}% Filled ({}) ", word,
                                                      percentage, percentage == 50 ? "half-filled" : "3 quarters"));
                                return sumOver(group, [&](const GridBlockInfo& block) {
                                    // In degrees, 50 percent is 180 and 75 percent is 270, both
                                    // without a remainder. A pie of just that angle has an excess
                                    // of 0 and counts for neither rule.
                                    const int excess = degreesIn(block) - percentage * 360 / 100;
                                    return word == "Greater" ? excess > 0 : excess < 0;
                                });
                            });
    }
}

TEST_F(CircleRulesTest, PiesKeepWellClearOfThePercentage)
{
    std::map<int, std::set<int>> angles;
    // Nine pies a grid make 5400, shared between two percentages: enough for the outermost angles
    // of each range to turn up.
    for (int round = 0; round < 600; ++round) {
        const RulePtr rule = gridOf("CircleFillSizeLessThanMatchOperatorCombination", 3);
        std::set<int>& seen = angles[numberInWording(*rule)];
        for (const GridBlockInfo& block : rule->grid())
            seen.insert(degreesIn(block));
    }
    // Returns the least angle, the last one below the middle, the first one from the middle on and
    // the greatest. There must be angles on both sides of the middle, or the iterators would point
    // outside the set.
    const auto bounds = [](const std::set<int>& seen, int middle) {
        const auto above = seen.lower_bound(middle);
        return std::vector{*seen.begin(), *std::prev(above), *above, *seen.rbegin()};
    };
    ASSERT_EQ(angles.size(), 2u);
    // Around 180 the nearest pies are 144 and 216, each 36 degrees or a tenth of the circle away.
    // Around 270 they are 233 and 306, so a player need not guess on which side a pie lies.
    EXPECT_THAT(bounds(angles.at(50), 180), ElementsAre(72, 144, 216, 288));
    EXPECT_THAT(bounds(angles.at(75), 270), ElementsAre(162, 233, 306, 360));
}

TEST_F(CircleRulesTest, PiesDrawTheirKindAfterTheirColourAndThePercentageWhenFirstNeeded)
{
    using enum NUMBER_STATUS;
    // The angles that go with one percentage. Both ends of each range belong to it.
    struct Angles {
        int equal;
        int moreFrom, moreTo;
        int lessFrom, lessTo;
    };
    const std::map<int, Angles> ANGLES{{50, {180, 216, 288, 72, 144}}, {75, {270, 306, 360, 162, 233}}};
    struct Case {
        const char* className;
        NUMBER_STATUS counted;
        // Fewest blocks of the counted kind on a 3 x 3 grid. The most is four, so the equal rule
        // has three or four and the other two have just four.
        int leastShare;
    };
    const Case cases[]{{"CircleFillSizeEqualCountMatchOperatorCombination", EQUAL_TO, 3},
                       {"CircleFillSizeGreaterThanMatchOperatorCombination", GREATER_THAN, 4},
                       {"CircleFillSizeLessThanMatchOperatorCombination", LESS_THAN, 4}};
    for (const Case& test : cases) {
        for (int seed = 1; seed <= 10; ++seed) {
            Random::seed(seed);
            const RulePtr rule = gridOf(test.className, 3);
            std::vector<int> built;
            std::ranges::transform(rule->grid(), std::back_inserter(built), degreesIn);

            // Starts the same sequence over, so that the draws from here on can be matched one by
            // one with those that built the grid.
            Random::seed(seed);
            // Can only give 0, which is dropped; the call stands for a pick the grid makes at this
            // point.
            Random::range(0, 1);
            const int share = Random::range(test.leastShare, 5);
            std::optional<int> percentage;
            // Draws the percentage at the first call and keeps it for the rest of the grid. That
            // first call comes in the middle of the first block, after its kind is known; drawing
            // it up front would shift the draws that follow.
            const auto angles = [&] {
                // The equal rule picks from a list of one.
                if (!percentage)
                    percentage = test.counted == EQUAL_TO   ? 50 + Random::range(0, 1)
                                 : Random::range(0, 2) == 0 ? 50
                                                            : 75;
                return ANGLES.at(*percentage);
            };
            // More is listed before less, whichever is counted.
            std::vector<std::pair<NUMBER_STATUS, int>> left;
            if (test.counted == EQUAL_TO)
                left = {{EQUAL_TO, share}, {STATUS_UNKNOWN, 9 - share}};
            else
                left = {{GREATER_THAN, test.counted == GREATER_THAN ? share : 9 - share},
                        {LESS_THAN, test.counted == LESS_THAN ? share : 9 - share}};
            std::vector<int> expected;
            for (int block = 0; block < 9; ++block) {
                Random::range(0, 1);
                // Spent kinds must go before the pick, which is even among the kinds left and not
                // weighted by how many of each remain. With one kind left the pick is still made,
                // from a list of one.
                std::erase_if(left, [](const auto& kind) { return kind.second == 0; });
                auto& [kind, count] = left.at(Random::range(0, static_cast<int>(left.size())));
                --count;
                // A copy, because kind refers into the list: an unknown entry turned into more or
                // less there would change what later blocks can pick.
                NUMBER_STATUS relation = kind;
                // A pie that merely must not be half full takes its side by the game's weighted
                // toss, ahead of the percentage and the angle.
                if (relation == STATUS_UNKNOWN)
                    relation = Util::getProbabilityBoolValue(50) ? GREATER_THAN : LESS_THAN;
                const Angles range = angles();
                // The equal angle is fixed and costs no draw. The others add 1 because range
                // leaves out its upper end: Random::range(216, 289) can still give 288.
                expected.push_back(relation == EQUAL_TO       ? range.equal
                                   : relation == GREATER_THAN ? Random::range(range.moreFrom, range.moreTo + 1)
                                                              : Random::range(range.lessFrom, range.lessTo + 1));
            }
            EXPECT_EQ(built, expected) << test.className << " " << seed;
        }
    }
}

TEST_F(CircleRulesTest, OtherPercentagesHaveAWordingAndAKeyOfTheirOwn)
{
    // Joins the end of the key, from its first dot on, with the plain text of all fragments. The
    // key must have a dot, as substr throws when find comes back empty-handed.
    const auto read = [](const RuleSentence& sentence) {
        std::string text = sentence.shortKey.substr(sentence.shortKey.find('.')) + ": ";
        for (const Fragment& fragment : sentence.fragments)
            text += plainTextOf(fragment.text);
        return text;
    };
    // 75 percent has a key and a wording of its own even in the equal rule, while 25 falls to the
    // general sentence that spells out the number.
    EXPECT_EQ(read(getCircleFillSizeEqualCountMatchRowColumnTextCondition(75)),
              ".3quarters: Count of 3 Quarters Filled Circles (75% Filled Circles) ");
    EXPECT_EQ(read(getCircleFillSizeEqualCountMatchRowColumnTextCondition(25)),
              ".other: Count of Circles which are 25% Filled ");
    EXPECT_EQ(read(getCircleFillSizeLessThanCountMatchRowColumnTextCondition(25)),
              ".other: Count of Circles which are Less than 25% Filled ");
}

TEST_F(CircleRulesTest, SizeAndFillAreSeparateMeasures)
{
    const ConcentricCircularShapeInfo bigQuarter = alone(pieOf(90));
    const ConcentricCircularShapeInfo smallDisc = alone(circleOf(FILLED_ONLY, 50));
    // One line that runs down in size and up in fill, from a quarter to a full disc. An operator
    // that mixed up the two measures would give the wrong one of the two orders below.
    const CircleSizesOrderOperator::Values line{{bigQuarter}, {smallDisc}};
    EXPECT_EQ(CircleSizesOrderOperator{}.resultOfGroup(line, *EMPTY_OBJECT), codeOf(NUMBERS_ORDER::DESCENDING));
    EXPECT_EQ(CircleFillSizesOrderOperator{}.resultOfGroup(line, *EMPTY_OBJECT), codeOf(NUMBERS_ORDER::ASCENDING));
    // Just the disc has size 50; the quarter pie must not count for being less filled.
    EXPECT_EQ(CircleSizeMatchCountOperator{}.resultOfGroup(line, *numberParameter(50)), 1);
}

TEST_F(CircleRulesTest, OrderRulesAcceptJustTheStrictlyOrderedLines)
{
    const std::tuple<const char*, const char*, Measure> rules[]{
        {"CirclesFillSize", "Order of Fill Areas of Circles ", degreesIn},
        {"CirclesSize", "Order of Sizes of Circles ", sizeIn},
        {"DifferentTypeCirclesSize", "Order of Sizes of Circles ", sizeIn},
        {"ConcentricCirclesCount", "Order of Blocks based on Count of Circles in them ", visibleRingsIn},
    };
    for (const auto& [stem, wording, measure] : rules) {
        const std::string name = stem + std::string("AscDescOrderMatchOperatorCombination");
        expectOrderRule(name, wording, measure);
        // Side 5 is the largest these rules can fill; from 6 on there is no entry for so long a
        // line and the lookup throws.
        EXPECT_NO_THROW(gridOf(name, 5));
        EXPECT_THROW(gridOf(name, 6), std::out_of_range);
    }
}

/// Each ring's form and size, nest by nest and block by block in reading order; then the answer.
using Rings = std::vector<std::vector<std::vector<std::pair<SHAPE_FORM_TYPE, int>>>>;
using RingsReplay = std::function<Rings(int side)>;

// Keeps blocks, nests and rings in the order they are listed, without sorting, so a replay that
// draws the right rings in the wrong order still fails.
Rings ringsIn(const OperatorCombination& rule)
{
    Rings rings;
    for (const GridBlockInfo& block : rule.grid()) {
        auto& nests = rings.emplace_back();
        for (const auto& nest : block.contentAs<CircularShapeGridBlockContentInfo>()->gridBlockContentCreationInfo) {
            auto& shown = nests.emplace_back();
            for (const CircularShapeInfo& ring : nest.concentricCirclesShapeInfo)
                shown.emplace_back(ring.shapeForm, *ring.percentageSize);
        }
    }
    return rings;
}

/// From the least share of the total up to the most, both in percent and rounded down.
int drawShareOf(int total, int least, int most)
{
    // The upper end itself is left out: 9 at 35 to 50 percent is range(3, 4), hence 3, and 4 at 0
    // to 30 percent is range(0, 1), hence 0.
    return Random::range(total * least / 100, total * most / 100);
}

/// The forms' budgets: filled, solid, dashed.
using FormsOwed = std::vector<std::pair<SHAPE_FORM_TYPE, int>>;

/// The counted form gets the share; of the other two the first as listed gets the rare one.
FormsOwed drawFormsOwed(SHAPE_FORM_TYPE counted, int least, int most, int total)
{
    // The share is drawn before the rare form, and the rest takes what is left without a draw, so
    // the three add up to the total. Of 16 circles, a share of 6 and a rare 2 leave 8.
    const int share = drawShareOf(total, least, most);
    const int rare = drawShareOf(total, 0, 30);
    const int rest = total - share - rare;
    if (counted == BORDERED_ONLY)
        return {{FILLED_ONLY, rare}, {BORDERED_ONLY, share}, {DASHED_BORDERED, rest}};
    if (counted == DASHED_BORDERED)
        return {{FILLED_ONLY, rare}, {BORDERED_ONLY, rest}, {DASHED_BORDERED, share}};
    return {{FILLED_ONLY, share}, {BORDERED_ONLY, rare}, {DASHED_BORDERED, rest}};
}

/// Circles of one form each, one or two to a block of a 2 x 2 grid.
RingsReplay formCounts(SHAPE_FORM_TYPE counted)
{
    return [=](int side) {
        // The circles of all blocks are counted first, because the forms' budget is a share of
        // their total: 4 to 8 on a 2 x 2 grid, one a block on larger ones.
        std::vector<int> counts(side * side, 1);
        if (side == 2)
            for (int& count : counts)
                count = Random::range(1, 3);
        FormsOwed owed = drawFormsOwed(counted, 35, 50, std::reduce(counts.begin(), counts.end()));
        Rings rings;
        for (const int count : counts) {
            Random::range(0, 1);
            auto& nests = rings.emplace_back();
            // Each circle becomes a nest of its own with a single ring, so two circles in a block
            // lie side by side and not one within the other.
            for (int circle = 0; circle < count; ++circle)
                nests.push_back({{spendOneOf(owed), 100}});
        }
        return rings;
    };
}

/// One circle a block, its count drawn once for the grid; the forms' budgets, then the sizes'.
RingsReplay sizeCounts(bool countsSmall, std::function<FormsOwed(int total)> drawForms)
{
    return [=](int side) {
        // Random::range(1, 2) can only give 1, so the total is the number of blocks; the draw
        // still has its place in the sequence.
        const int total = side * side * Random::range(1, 2);
        FormsOwed forms = drawForms(total);
        const int share = drawShareOf(total, 50, 65);
        // The share belongs to the counted size and the other size gets the rest. With nine
        // circles and a share of 4, that is four small ones if small is counted and five if big
        // is.
        const int small = countsSmall ? share : total - share;
        std::vector<std::pair<int, int>> sizes{{50, small}, {100, total - small}};
        Rings rings;
        for (int block = 0; block < total; ++block) {
            Random::range(0, 1);
            // A statement of its own, so that the form is spent before the size. The budgets are
            // separate, and which form meets which size is left to the draws.
            const SHAPE_FORM_TYPE form = spendOneOf(forms);
            rings.push_back({{{form, spendOneOf(sizes)}}});
        }
        return rings;
    };
}

std::function<FormsOwed(int)> mixedForms(SHAPE_FORM_TYPE counted, int least, int most)
{
    // Puts the draw off until sizeCounts knows its total and has reached this point in the
    // sequence.
    return [=](int total) { return drawFormsOwed(counted, least, most, total); };
}

std::function<FormsOwed(int)> oneForm(SHAPE_FORM_TYPE form)
{
    // With one form there is nothing to share out, so no budget is drawn here, unlike in
    // mixedForms.
    return [=](int total) { return FormsOwed{{form, total}}; };
}

/// Every nest of a ring pattern's grid, as the lists of forms around and without the pattern give them.
RingsReplay ringPatterns(SHAPE_FORM_TYPE outer, SHAPE_FORM_TYPE inner, bool difficult)
{
    using Forms = std::vector<SHAPE_FORM_TYPE>;
    constexpr auto S = BORDERED_ONLY;
    constexpr auto D = DASHED_BORDERED;
    // Before the outer ring, after the inner one, and the nests without the pattern, outermost first.
    const std::map<std::pair<SHAPE_FORM_TYPE, SHAPE_FORM_TYPE>, std::tuple<Forms, Forms, std::vector<Forms>>> LISTS{
        {{S, D}, {{S, D}, {S}, {{D, S}, {D, D}, {S, S}, {D, D, D}, {S, S, S}, {D, D, S}, {D, S, S}}}},
        {{D, S}, {{S, D}, {D}, {{S, D}, {D, D}, {S, S}, {D, D, D}, {S, S, S}, {S, S, D}, {S, D, D}}}},
        {{S, S}, {{D}, {D}, {{S, D}, {D, D}, {D, S}, {D, D, D}, {S, D, D}, {D, D, S}, {D, S, D}}}},
        {{D, D}, {{S}, {S}, {{S, D}, {S, S}, {D, S}, {S, S, S}, {D, S, S}, {S, S, D}, {S, D, S}}}},
    };
    return [=](int side) {
        const auto& [before, after, allDecoys] = LISTS.at({outer, inner});
        // The first three decoys of each row have two rings and the last four have three, so plain
        // grids stay with nests of two. In no decoy does the inner form come anywhere after the
        // outer one, or it would show the pattern.
        const std::vector<Forms> decoys(allDecoys.begin(), allDecoys.begin() + (difficult ? 7 : 3));
        const int sizes[]{100, 75, 50};
        const int blocks = side * side;
        // One draw for each block, made before the share and dropped, as it can only give 1.
        for (int block = 0; block < blocks; ++block)
            Random::range(1, 2);
        const int share = drawShareOf(blocks, 35, 50);
        std::vector<std::pair<bool, int>> owed{{true, share}, {false, blocks - share}};
        Rings rings;
        for (int block = 0; block < blocks; ++block) {
            Random::range(0, 1);
            auto& nest = rings.emplace_back().emplace_back();
            if (spendOneOf(owed)) {
                const int places = difficult ? Random::range(2, 4) : 2;
                // Stops one short of the last place to leave room for the inner ring. With three
                // places the outer ring gets 0 or 1; with two, both draws have a single outcome
                // but are made all the same.
                const int outerPlace = Random::range(0, places - 1);
                const int innerPlace = Random::range(outerPlace + 1, places);
                // A place between the two rings of the pattern stays empty: outer at 0 and inner
                // at 2 give rings of 100 and 50, with none of 75.
                for (int place = 0; place < places; ++place) {
                    if (place == outerPlace || place == innerPlace)
                        nest.emplace_back(place == outerPlace ? outer : inner, sizes[place]);
                    else if (place < outerPlace)
                        nest.emplace_back(Random::pick(before), sizes[place]);
                    else if (place > innerPlace)
                        nest.emplace_back(Random::pick(after), sizes[place]);
                }
                continue;
            }
            const Forms& forms = Random::pick(decoys);
            // Three rings take up all three sizes, so nothing more is drawn for them.
            if (forms.size() == 3) {
                for (int ring = 0; ring < 3; ++ring)
                    nest.emplace_back(forms[ring], sizes[ring]);
                continue;
            }
            // The first ring gets 100 or 75 and the second a smaller size: after 100 it may be 75
            // or 50, after 75 only 50. The sizes thus keep the outermost-first order of the list.
            const int first = Random::range(0, 2);
            nest.emplace_back(forms[0], sizes[first]);
            nest.emplace_back(forms[1], sizes[Random::range(first + 1, 3)]);
        }
        return rings;
    };
}

TEST_F(CircleRulesTest, CountGridsDrawEachStepInTheOrderWritten)
{
    const std::tuple<const char*, std::vector<int>, RingsReplay> cases[]{
        {"FilledCircleTypeCountMatchOperatorCombination", {2, 3, 4}, formCounts(FILLED_ONLY)},
        {"BorderedCircleTypeCountMatchOperatorCombination", {2, 3, 4}, formCounts(BORDERED_ONLY)},
        {"DashedCircleTypeCountMatchOperatorCombination", {2, 3, 4}, formCounts(DASHED_BORDERED)},
        {"ConcentricCirclesCountMatchOperatorCombination",
         {2, 3},
         [](int side) {
             Rings rings;
             for (int block = 0; block < side * side; ++block) {
                 Random::range(0, 1);
                 // Sizes are taken out as they are used, so no two rings of a nest coincide. One
                 // to four rings are drawn, and the four sizes cannot run out.
                 std::vector<int> sizes{100, 75, 50, 25};
                 auto& nest = rings.emplace_back().emplace_back();
                 for (int ring = Random::range(1, 5); ring > 0; --ring) {
                     const auto size = sizes.begin() + Random::range(0, static_cast<int>(sizes.size()));
                     // The size is copied into the nest before erase makes the iterator invalid.
                     nest.emplace_back(BORDERED_ONLY, *size);
                     sizes.erase(size);
                 }
             }
             return rings;
         }},
        {"SmallSizeCircleTypeInfoCountMatchOperatorCombination",
         {2, 3, 4},
         sizeCounts(true, mixedForms(FILLED_ONLY, 35, 50))},
        {"BigSizeCircleTypeInfoCountMatchOperatorCombination",
         {2, 3, 4},
         sizeCounts(false, mixedForms(FILLED_ONLY, 35, 50))},
        {"SmallSizeCircleTypeInfoCountMatchDashedCirclesOnlyOperatorCombination",
         {3},
         sizeCounts(true, oneForm(DASHED_BORDERED))},
        {"BigSizeCircleTypeInfoCountMatchFilledCirclesOnlyOperatorCombination",
         {3},
         sizeCounts(false, oneForm(FILLED_ONLY))},
        {"SmallSizeAndBorderedCircleTypeInfoCountMatchOperatorCombination",
         {3, 4},
         sizeCounts(true, mixedForms(BORDERED_ONLY, 40, 55))},
        {"BigSizeAndDashedCircleTypeInfoCountMatchOperatorCombination",
         {3, 4},
         sizeCounts(true, mixedForms(DASHED_BORDERED, 40, 55))},
        {"Bordered_Dashed_OuterInnerCircleInfoTypeCountMatchOperatorCombination",
         {2, 3},
         ringPatterns(BORDERED_ONLY, DASHED_BORDERED, false)},
        {"Bordered_Bordered_OuterInnerCircleInfoTypeCountMatchOperatorCombination",
         {3},
         ringPatterns(BORDERED_ONLY, BORDERED_ONLY, false)},
        {"Difficult_Dashed_Bordered_OuterInnerCircleInfoTypeCountMatchOperatorCombination",
         {2, 3},
         ringPatterns(DASHED_BORDERED, BORDERED_ONLY, true)},
        {"Difficult_Bordered_Bordered_OuterInnerCircleInfoTypeCountMatchOperatorCombination",
         {3},
         ringPatterns(BORDERED_ONLY, BORDERED_ONLY, true)},
        {"Difficult_Dashed_Dashed_OuterInnerCircleInfoTypeCountMatchOperatorCombination",
         {3},
         ringPatterns(DASHED_BORDERED, DASHED_BORDERED, true)},
    };
    for (const auto& [className, sides, replay] : cases) {
        for (const int side : sides) {
            for (int seed = 1; seed <= 10; ++seed) {
                Random::seed(seed);
                const RulePtr rule = gridOf(className, side);
                const std::pair built{ringsIn(*rule), rule->answer().name()};

                Random::seed(seed);
                Random::range(0, 1);
                // Has to finish before drawLineTaken, which draws the answer after the last block.
                // Calling both within one argument list would leave their order open.
                Rings expected = replay(side);
                EXPECT_EQ(built, std::pair(expected, drawLineTaken(side))) << className << " " << side << " " << seed;
            }
        }
    }
}

TEST_F(CircleRulesTest, OrderGridsPlantTheirLineAfterTheWayColourAndPlaceAndEveryOtherBlockDrawsItsStep)
{
    using Ring = std::tuple<SHAPE_FORM_TYPE, int, int>;
    using Block = std::vector<Ring>;
    // For each side, the range of every step in units of 20 degrees, least first. Neighbouring
    // ranges lie 40 degrees apart: on side 4 the first is 40 to 80 and the next begins at 120, so
    // pies of different steps are never equal.
    const std::map<int, std::vector<std::pair<int, int>>> FILL_STEPS{
        {2, {{6, 8}, {10, 12}}},
        {3, {{4, 6}, {8, 10}, {12, 14}}},
        {4, {{2, 4}, {6, 8}, {10, 12}, {14, 16}}},
    };
    // Largest first, the other way round from the fill steps: a line whose steps go up shows discs
    // that get smaller.
    const std::map<int, std::vector<int>> SIZES{{2, {100, 50}}, {3, {100, 75, 50}}, {4, {100, 75, 50, 25}}};
    // What a block at a step of a line so long shows.
    using Step = std::function<Block(int step, int length)>;
    const Step pie = [&](int step, int length) {
        const auto [low, high] = FILL_STEPS.at(length).at(step);
        return Block{{FILLED_ONLY, 100, Random::range(20 * low, std::min(20 * high, 360) + 1)}};
    };
    const Step disc = [&](int step, int length) { return Block{{FILLED_ONLY, SIZES.at(length).at(step), 360}}; };
    const Step discOrRing = [&](int step, int length) {
        const SHAPE_FORM_TYPE form = Util::getProbabilityBoolValue(25) ? BORDERED_ONLY : FILLED_ONLY;
        return Block{{form, SIZES.at(length).at(step), 360}};
    };
    // Shows one ring more than the step, each of another size. The step is below the length, so
    // the sizes suffice.
    const Step rings = [&](int step, int length) {
        std::vector<int> sizes = SIZES.at(length);
        Block block;
        for (int ring = 0; ring <= step; ++ring) {
            const auto size = sizes.begin() + Random::range(0, static_cast<int>(sizes.size()));
            block.emplace_back(BORDERED_ONLY, *size, 360);
            sizes.erase(size);
        }
        return block;
    };
    const std::pair<const char*, Step> cases[]{
        {"CirclesFillSizeAscDescOrderMatchOperatorCombination", pie},
        {"CirclesSizeAscDescOrderMatchOperatorCombination", disc},
        {"DifferentTypeCirclesSizeAscDescOrderMatchOperatorCombination", discOrRing},
        {"ConcentricCirclesCountAscDescOrderMatchOperatorCombination", rings},
    };
    for (const auto& [className, blockAt] : cases) {
        for (const int side : {2, 3, 4}) {
            for (int seed = 1; seed <= 10; ++seed) {
                Random::seed(seed);
                const RulePtr rule = gridOf(className, side);
                std::pair<std::vector<Block>, std::string> built{{}, rule->answer().name()};
                for (const GridBlockInfo& block : rule->grid()) {
                    Block& shown = built.first.emplace_back();
                    for (const CircularShapeInfo& ring : shapesIn(block))
                        shown.emplace_back(ring.shapeForm, *ring.percentageSize, *ring.endAngle);
                }

                Random::seed(seed);
                Random::range(0, 1);
                // The way is drawn before the line's place on the grid, with one dropped draw in
                // between. Only the codes 0 to 2 can come up.
                const auto way = static_cast<SwipeDirection>(Random::range(0, 3));
                Random::range(0, 1);
                const Swipe line{way, Random::range(0, side)};
                const bool runsUp = Util::getProbabilityBoolValue(50);
                std::pair<std::vector<Block>, std::string> expected{{}, line.name()};
                for (int row = 0; row < side; ++row) {
                    for (int column = 0; column < side; ++column) {
                        const std::optional<int> place = line.placeOf(row, column);
                        // Blocks off the line have no place and draw a step at random. Those on it
                        // draw none: with side 3, places 0, 1 and 2 show steps 0, 1, 2 when the
                        // line runs up and 2, 1, 0 when it does not.
                        const int step = !place ? Random::range(0, side) : runsUp ? *place : side - 1 - *place;
                        // The step is settled before the block makes its own draws, which differ
                        // by rule: a plain disc needs none, while rings draw a size for each ring.
                        expected.first.push_back(blockAt(step, side));
                    }
                }
                EXPECT_EQ(built, expected) << className << " " << side << " " << seed;
            }
        }
    }
}

} // namespace
} // namespace bristlow
