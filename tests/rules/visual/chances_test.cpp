// The picture rules toss two kinds of coin: the game's weighted chance, which comes up 51 times in 101, and an even
// one. A player never sees the difference, so it is told here from many grids of each rule.
#include "engine/core/random.h"
#include "rules/visual/circle_operators.h"
#include "rules/visual/shape_rule_test.h"

namespace bristlow {
namespace {

using enum ANIMATION_TYPE;

constexpr double WEIGHTED = 51. / 101;
constexpr double EVEN = 0.5;
// About three standard errors at this many tosses, while the two coins lie more than six apart.
constexpr int TOSSES = 400'000;
constexpr double TOLERANCE = 0.0024;
/// Larger than the rules are played at: the same draws, and more of them in each grid.
constexpr int SIZE = 4;

/// What a grid's coins came down as: true for heads.
using Tosses = std::function<std::vector<bool>(const OperatorCombination&)>;

struct Coin {
    const char* rule;
    int size;
    const char* toss;
    Tosses heads;
    double chance;
};

bool has(const CircularShapeInfo& shape, ANIMATION_TYPE animation)
{
    return std::ranges::find(shape.shapeAnimations, animation) != shape.shapeAnimations.end();
}

class ChancesTest : public ShapeRuleTest {
protected:
    /// Tosses whose outcome each block shows.
    template <class Test>
    static Tosses ofEachBlock(Test test)
    {
        return [=](const OperatorCombination& rule) {
            std::vector<bool> tosses;
            for (const GridBlockInfo& block : rule.grid())
                test(block, tosses);
            return tosses;
        };
    }

    template <class Test>
    static Tosses ofEachShape(Test test)
    {
        return ofEachBlock([=](const GridBlockInfo& block, std::vector<bool>& tosses) {
            for (const CircularShapeInfo& shape : shapesIn(block))
                tosses.push_back(test(shape));
        });
    }

    /// Pies filled more or less than a half: the equal rule's others.
    static Tosses filledMoreThanHalf()
    {
        return ofEachBlock([](const GridBlockInfo& block, std::vector<bool>& tosses) {
            if (const int degrees = fillAngleOf(shapesIn(block).front()); degrees != 180)
                tosses.push_back(degrees > 180);
        });
    }

    static Tosses innerIsDiamond()
    {
        return ofEachBlock([](const GridBlockInfo& block, std::vector<bool>& tosses) {
            const auto& patterns = block.contentAs<OuterInnerPolygonShapePatternGridBlockContentInfo>();
            const PatternShape& inner = patterns->gridBlockContentCreationInfo.front().innerShapeInfo;
            tosses.push_back(std::holds_alternative<CircularShapeInfo>(inner));
        });
    }

    /// A planted line that runs from its least step to its greatest, read from the left or from the top.
    static std::vector<bool> runsUp(const OperatorCombination& rule)
    {
        const bool readsUp = numberOf(rule.targets().front()) == codeOf(NUMBERS_ORDER::ASCENDING);
        const bool readsBackwards =
            rule.gridBlockInfoWrapper()->correctRowColumnInfo.correctSwipeDirection() == SwipeDirection::RIGHT_TO_LEFT;
        return {readsUp != readsBackwards};
    }

    static double shareOfHeads(const Coin& coin)
    {
        // The same tosses however the tests before have drawn.
        constexpr std::uint64_t SEED = 27;
        Random::seed(SEED);
        const GridCreationInfo grids = sampleGrid(*findRuleByClassName(coin.rule), {coin.size, {}});
        int tosses = 0;
        int heads = 0;
        while (tosses < TOSSES) {
            grids.getGridBlockInfoObjects(true);
            for (const bool isHeads : coin.heads(*grids.operatorCombination)) {
                ++tosses;
                heads += isHeads;
            }
        }
        return static_cast<double>(heads) / tosses;
    }
};

TEST_F(ChancesTest, EachRuleTossesTheCoinItAlwaysHas)
{
    const Tosses bordered = ofEachShape([](const CircularShapeInfo& shape) { return !shape.fill; });
    const Tosses clockwise = ofEachShape([](const CircularShapeInfo& shape) { return has(shape, CLOCKWISE_360); });
    const Coin coins[]{
        {"CircleFillSizeEqualCountMatchOperatorCombination", SIZE, "more filled", filledMoreThanHalf(), WEIGHTED},
        {"ClockwiseConcentricCirclesAnimationCountMatchOperatorCombination", SIZE, "clockwise", clockwise, WEIGHTED},
        {"ClockwiseFilledDiamondsAnimationCountMatchOperatorCombination", SIZE, "bordered", bordered, WEIGHTED},
        {"ClockwiseFilledDiamondsAnimationCountMatchOperatorCombination", SIZE, "clockwise", clockwise, WEIGHTED},
        {"BlinkingDiamondsAnimationCountMatchOperatorCombination", SIZE, "bordered", bordered, WEIGHTED},
        {"BlinkingDiamondsAnimationCountMatchOperatorCombination", SIZE, "blinking",
         ofEachShape([](const CircularShapeInfo& shape) { return has(shape, BLINKING); }), EVEN},
        {"ClockwiseBlinkingDiamondsAnimationCountMatchOperatorCombination", SIZE, "bordered", bordered, WEIGHTED},
        {"ExpandingCirclesAnimationCountMatchOperatorCombination", SIZE, "bordered", bordered, WEIGHTED},
        {"LeftToRightMoveAnimationCountMatchOperatorCombination", SIZE, "rightwards",
         ofEachShape([](const CircularShapeInfo& shape) { return has(shape, LEFT_TO_RIGHT_MOVEMENT); }), WEIGHTED},
        {"TopToBottomMoveAnimationCountMatchOperatorCombination", SIZE, "downwards",
         ofEachShape([](const CircularShapeInfo& shape) { return has(shape, TOP_TO_BOTTOM_MOVEMENT); }), WEIGHTED},
        {"OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination", SIZE, "inner diamond", innerIsDiamond(),
         EVEN},
        {"AscDescTimeMatchOperatorCombination", 2, "planted upwards", runsUp, EVEN},
        {"AscDescNumbersMatchOperatorCombination", 2, "planted upwards", runsUp, EVEN},
    };
    for (const Coin& coin : coins)
        EXPECT_NEAR(shareOfHeads(coin), coin.chance, TOLERANCE) << coin.rule << ", " << coin.toss;
}

} // namespace
} // namespace bristlow
