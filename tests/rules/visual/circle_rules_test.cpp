#include "engine/core/random.h"
#include "engine/text/label.h"
#include "foundation/util/util.h"
#include "rules/sentences/circle_sentences.h"
#include "rules/visual/circles/circle_making.h"
#include "rules/visual/circles/circle_order_rules.h"
#include "rules/visual/shape_rule_test.h"

namespace bristlow {
namespace {

using enum SHAPE_FORM_TYPE;
using testing::ElementsAre;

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
    static Measure ofForm(SHAPE_FORM_TYPE form)
    {
        return shapesThat([=](const CircularShapeInfo& circle) { return circle.shapeForm == form; });
    }

    static Measure ofSize(int size, SHAPE_FORM_TYPE form = ANY)
    {
        return shapesThat([=](const CircularShapeInfo& circle) {
            return circle.percentageSize == size && (form == ANY || circle.shapeForm == form);
        });
    }

    static int degreesIn(const GridBlockInfo& block) { return *shapesIn(block).front().endAngle; }
    static int sizeIn(const GridBlockInfo& block) { return *shapesIn(block).front().percentageSize; }

    /// Rings of one size would be seen as one.
    static int visibleRingsIn(const GridBlockInfo& block)
    {
        std::set<int> sizes;
        for (const CircularShapeInfo& ring : shapesIn(block))
            sizes.insert(*ring.percentageSize);
        return static_cast<int>(sizes.size());
    }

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
        EXPECT_THAT(gridTotals(name, 4, ofForm(form.form)), ElementsAre(5, 6, 7));
        EXPECT_THAT(gridTotals(name, 3, ofForm(form.form == FILLED_ONLY ? BORDERED_ONLY : FILLED_ONLY)),
                    ElementsAre(0, 1));
        EXPECT_THAT(gridTotals(name, 2, ofSize(100)), testing::IsSupersetOf({5, 6, 7}));
    }
}

TEST_F(CircleRulesTest, TheTutorialHasOneAnswerAndOneSize)
{
    constexpr auto NAME = "Tutorial_3x3_FilledCircleTypeCountMatchOperatorCombination";
    const RulePtr rule = gridOf(NAME, 3);
    ASSERT_EQ(rule->targets().size(), 2u);
    for (const Swipe& swipe : possibleSwipes(rule->grid()))
        EXPECT_EQ(rule->accepts(swipe), swipe.name() == "D0") << swipe.name();
    EXPECT_THROW(gridOf(NAME, 4), std::logic_error);
}

TEST_F(CircleRulesTest, SizeRulesCountTheSizeAndFormTheyName)
{
    for (const auto& [word, size] : {std::pair<std::string, int>{"Small", 50}, {"Big", 100}}) {
        const std::string stem = word + "SizeCircleTypeInfoCountMatch";
        const std::string opening = "Count of " + word + " Size ";
        expectCountRule(stem + "OperatorCombination", opening + "Circles", ofSize(size));
        EXPECT_THAT(gridTotals(stem + "OperatorCombination", 3, ofSize(size)), ElementsAre(4));
        for (const Form& form : {FILLED, SOLID, DASHED}) {
            const std::string oneForm = stem + form.inClassNames + "CirclesOnlyOperatorCombination";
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
                const Measure patterns = [&](const GridBlockInfo& block) {
                    return showsPattern(block, outer.form, inner.form);
                };
                expectCountRule(name,
                                fmt::format("Count of Pattern where {} Circle is inside a {} Circle ",
                                            inner.inSentences, outer.inSentences),
                                patterns);
                EXPECT_THAT(gridTotals(name, 3, patterns), ElementsAre(3));
                EXPECT_EQ(*gridTotals(name, 2, visibleRingsIn).rbegin() > 8, !difficulty.empty());
            }
        }
    }
}

TEST_F(CircleRulesTest, EveryInnerRingWithinTheFirstOuterOneCounts)
{
    const auto countIn = [](std::initializer_list<SHAPE_FORM_TYPE> forms, const Parameter& parameter) {
        ConcentricCircularShapeInfo nest;
        for (const SHAPE_FORM_TYPE form : forms)
            nest.concentricCirclesShapeInfo.push_back(circleOf(form));
        return OuterInnerCircleTypeInfoMatchCountOperator{}.resultOfBlock({nest}, parameter);
    };
    const ParameterPtr dashedInSolid = outerInnerParameter(circleOf(BORDERED_ONLY), circleOf(DASHED_BORDERED));
    EXPECT_EQ(countIn({BORDERED_ONLY, DASHED_BORDERED, DASHED_BORDERED}, *dashedInSolid), 2);
    EXPECT_EQ(countIn({DASHED_BORDERED, BORDERED_ONLY}, *dashedInSolid), 0);
    EXPECT_EQ(countIn({BORDERED_ONLY, DASHED_BORDERED}, *EMPTY_OBJECT), 0);
}

TEST_F(CircleRulesTest, FillRulesJudgeThePercentageTheyName)
{
    expectCountRule("CircleFillSizeEqualCountMatchOperatorCombination", "Count of Semicircles (half circles) ",
                    [](const GridBlockInfo& block) { return degreesIn(block) == 180; });
    for (const std::string word : {"Greater", "Less"}) {
        expectCountPerColor("CircleFillSize" + word + "ThanMatchOperatorCombination",
                            [&](const Blocks& group, const OperatorCombination& rule) {
                                const int percentage = numberInWording(rule);
                                EXPECT_EQ(wordingOf(rule),
                                          fmt::format("Count of Circles which are {} than {}% Filled ({}) ", word,
                                                      percentage, percentage == 50 ? "half-filled" : "3 quarters"));
                                return sumOver(group, [&](const GridBlockInfo& block) {
                                    const int excess = degreesIn(block) - percentage * 360 / 100;
                                    return word == "Greater" ? excess > 0 : excess < 0;
                                });
                            });
    }
}

TEST_F(CircleRulesTest, PiesKeepWellClearOfThePercentage)
{
    std::map<int, std::set<int>> angles;
    for (int round = 0; round < 600; ++round) {
        const RulePtr rule = gridOf("CircleFillSizeLessThanMatchOperatorCombination", 3);
        std::set<int>& seen = angles[numberInWording(*rule)];
        for (const GridBlockInfo& block : rule->grid())
            seen.insert(degreesIn(block));
    }
    const auto bounds = [](const std::set<int>& seen, int middle) {
        const auto above = seen.lower_bound(middle);
        return std::vector{*seen.begin(), *std::prev(above), *above, *seen.rbegin()};
    };
    ASSERT_EQ(angles.size(), 2u);
    EXPECT_THAT(bounds(angles.at(50), 180), ElementsAre(72, 144, 216, 288));
    EXPECT_THAT(bounds(angles.at(75), 270), ElementsAre(162, 233, 306, 360));
}

TEST_F(CircleRulesTest, PiesDrawTheirKindAfterTheirColourAndThePercentageWhenFirstNeeded)
{
    using enum NUMBER_STATUS;
    struct Angles {
        int equal;
        int moreFrom, moreTo;
        int lessFrom, lessTo;
    };
    const std::map<int, Angles> ANGLES{{50, {180, 216, 288, 72, 144}}, {75, {270, 306, 360, 162, 233}}};
    struct Case {
        const char* className;
        NUMBER_STATUS counted;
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

            Random::seed(seed);
            Random::range(0, 1);
            const int share = Random::range(test.leastShare, 5);
            std::optional<int> percentage;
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
                std::erase_if(left, [](const auto& kind) { return kind.second == 0; });
                auto& [kind, count] = left.at(Random::range(0, static_cast<int>(left.size())));
                --count;
                NUMBER_STATUS relation = kind;
                if (relation == STATUS_UNKNOWN)
                    relation = Util::getProbabilityBoolValue(50) ? GREATER_THAN : LESS_THAN;
                const Angles range = angles();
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
    const auto read = [](const RuleSentence& sentence) {
        std::string text = sentence.shortKey.substr(sentence.shortKey.find('.')) + ": ";
        for (const Fragment& fragment : sentence.fragments)
            text += plainTextOf(fragment.text);
        return text;
    };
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
    const CircleSizesOrderOperator::Values line{{bigQuarter}, {smallDisc}};
    EXPECT_EQ(CircleSizesOrderOperator{}.resultOfGroup(line, *EMPTY_OBJECT), codeOf(NUMBERS_ORDER::DESCENDING));
    EXPECT_EQ(CircleFillSizesOrderOperator{}.resultOfGroup(line, *EMPTY_OBJECT), codeOf(NUMBERS_ORDER::ASCENDING));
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
        EXPECT_NO_THROW(gridOf(name, 5));
        EXPECT_THROW(gridOf(name, 6), std::out_of_range);
    }
}

} // namespace
} // namespace bristlow
