// The animated rules are held against what a player sees: the sentence as read, and the blocks frame by frame.
#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "grid/block/grid_block.h"
#include "grid/primitives/ui_circle.h"
#include "rules/catalogue/catalogue_lines.h"
#include "rules/rule_test.h"
#include "rules/visual/circle_operators.h"
#include "rules/visual/shape_rule_test.h"

#include <map>
#include <set>

namespace bristlow {
namespace {

/// The phrases that are true of one shape.
using Phrases = std::set<std::string>;

// One shape in one frame: its transform on the canvas and whether its node was active.
struct Glimpse {
    Transform place;
    bool isShown;
};

// Names what moved between two neighbouring frames. Several phrases can hold at once, and a shape
// that stands still gives an empty set. The canvas has y pointing up, so a falling origin reads as
// top to bottom.
Phrases changeBetween(const Glimpse& before, const Glimpse& after)
{
    constexpr float NOISE = 0.001f;
    const Vec2 from = before.place.xAxis;
    const Vec2 to = after.place.xAxis;
    // The cross product of the two x axes gives the direction of the turn: from (1, 0) to (0, 1)
    // it is 1, which is anticlockwise.
    const float turn = from.x * to.y - from.y * to.x;
    // The length of the x axis is the scale, so a pure turn leaves growth at about zero and is not
    // taken for expanding or contracting.
    const float growth = std::hypot(to.x, to.y) - std::hypot(from.x, from.y);
    const Vec2 travel = after.place.origin - before.place.origin;
    const std::pair<bool, const char*> signs[]{
        {turn < -NOISE, "Rotating Clockwise"},
        {turn > NOISE, "Rotating Anticlockwise"},
        {growth > NOISE, "Expanding to Full Size"},
        {growth < -NOISE, "Contracting to Zero Size"},
        {travel.x > NOISE, "moving from Left Edge to Right Edge"},
        {travel.x < -NOISE, "moving from Right Edge to Left Edge"},
        {travel.y < -NOISE, "moving from Top Edge to Bottom Edge"},
        {travel.y > NOISE, "moving from Bottom Edge to Top Edge"},
        {before.isShown != after.isShown, "Blinking"},
    };
    Phrases phrases;
    for (const auto& [isSeen, phrase] : signs)
        if (isSeen)
            phrases.insert(phrase);
    return phrases;
}

Phrases looksOf(const UICircle2& shape)
{
    Phrases phrases{shape.fill() ? "Filled" : "Solid Border"};
    // The arc is tested before the segments, so an open outline counts as a partial circle however
    // many edges it has. A full shape with four segments gets both names, as either word may
    // appear in a sentence.
    if (shape.endAngle() - shape.startAngle() < 360)
        phrases.insert("Partial Circles");
    else if (shape.segments() == 4)
        phrases.insert({"Squares", "Diamonds"});
    else
        phrases.insert(shape.node().size().x < 100 ? "Dots" : "Circles");
    return phrases;
}

/// Whether the wording is made of these phrases and of nothing else.
bool describes(std::string wording, const Phrases& phrases)
{
    // Cuts out the first occurrence and ignores words that are absent, so a shape may have more
    // phrases than the sentence mentions.
    const auto strike = [&](const std::string& words) {
        if (const auto at = wording.find(words); at != std::string::npos)
            wording.erase(at, words.size());
    };
    std::ranges::for_each(phrases, strike);
    for (const char* joint : {"Count of", "which are", "+"})
        strike(joint);
    // Anything left over is a demand the shape does not meet. For a blinking shape, "not Blinking"
    // loses "Blinking" but keeps "not", so it fails; a full circle likewise leaves "Partial"
    // behind from "Partial Circles".
    return wording.find_first_not_of(' ') == std::string::npos;
}

class AnimatedRulesTest : public RuleTest {
protected:
    /// Blocks whose shapes have the same forms and animations are only watched once.
    const std::vector<Phrases>& seenIn(const GridBlockInfo& block)
    {
        // The key leaves out arc, tilt and size, so blocks that differ in nothing else share one
        // result.
        Kinds kinds;
        for (const CircularShapeInfo& shape :
             picturesOf(block.contentAs<CirclesContent>()->gridBlockContentCreationInfo.at(0)))
            kinds.emplace_back(shape.shapeForm, shape.segments, shape.shapeAnimations);
        if (!seen_.contains(kinds))
            seen_[kinds] = watch(block);
        // Map entries stay where they are when others are added, so this reference remains valid
        // while later blocks are watched.
        return seen_[kinds];
    }

private:
    using Kinds = std::vector<std::tuple<SHAPE_FORM_TYPE, OrAny<int>, std::vector<ANIMATION_TYPE>>>;

    // Puts the block on the scene, records its shapes frame by frame, and returns the phrases true
    // of each shape in the order they were found.
    std::vector<Phrases> watch(const GridBlockInfo& block)
    {
        // After the outlines have swept in, and before any animation starts its second round.
        constexpr float FIRST_LOOK_SECONDS = 0.5f;
        constexpr int FRAMES = 40;
        GridBlock& shown = addGridBlock(sceneRoot(), block, {0, 0, 0.3, 0.17});
        shown.onAppearOnStage();
        run(FIRST_LOOK_SECONDS);

        // A blinking shape may be hidden at this very moment, and without the inactive ones it
        // would be missed for the whole film.
        const auto shapes = shown.contentContainer->findComponents<UICircle2>(Search::INCLUDE_INACTIVE);
        std::vector<std::vector<Glimpse>> films(shapes.size());
        // The step comes after the frame is stored, so the first glimpse is the state right after
        // the first look.
        for (int frame = 0; frame < FRAMES; ++frame, step())
            for (std::size_t i = 0; i < shapes.size(); ++i)
                films[i].push_back({shapes[i]->node().toCanvas(), shapes[i]->node().isActive()});

        std::vector<Phrases> seen;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            Phrases& phrases = seen.emplace_back(looksOf(*shapes[i]));
            // Starts at 1 because a change needs a previous frame: 40 frames give 39 pairs.
            // Merging keeps a phrase once it has been seen in any pair.
            for (int frame = 1; frame < FRAMES; ++frame)
                phrases.merge(changeBetween(films[i][frame - 1], films[i][frame]));
            // This can be settled only after the last pair, since a blink may come late in the
            // film.
            if (!phrases.contains("Blinking"))
                phrases.insert("not Blinking");
        }
        // The shapes belong to this node, so their pointers must not be used from here on; the
        // phrases are copies and outlive it.
        shown.node().destroy();
        return seen;
    }

    std::map<Kinds, std::vector<Phrases>> seen_;
};

TEST_F(AnimatedRulesTest, CountTheShapesThatAreSeenToDoWhatTheSentenceSays)
{
    // Collects the distinct sentences. The final size check fails if two rules read alike, or if
    // one rule changes its wording between builds.
    std::set<std::string> wordings;
    for (const CatalogueEntry& entry : animatedRules()) {
        // Summed over all the groups, so that a rule whose counts agree merely because they are
        // all zero does not pass.
        int counted = 0;
        expectCountPerColor(entry.className, [&](const Blocks& group, const OperatorCombination& rule) {
            const std::string wording = *wordings.insert(wordingOf(rule)).first;
            int count = 0;
            for (const GridBlockInfo& block : group)
                for (const Phrases& phrases : seenIn(block))
                    count += describes(wording, phrases);
            counted += count;
            return count;
        });
        EXPECT_GT(counted, 0) << entry.className << " never shows what it asks for";
        EXPECT_EQ(entry.build({})->traits().maxSize, 2);
    }
    EXPECT_EQ(wordings.size(), animatedRules().size());
}

/// Each shape's edges, form, arc, animations, tilt and size, block by block in reading order.
using Moving = std::tuple<int, SHAPE_FORM_TYPE, int, std::vector<ANIMATION_TYPE>, int, int>;

// Flattens the grid into plain tuples that can be compared. Segments, end angle and size must be
// set, as they are dereferenced unchecked; a missing tilt becomes -1.
std::vector<std::vector<Moving>> movingIn(const OperatorCombination& rule)
{
    std::vector<std::vector<Moving>> blocks;
    for (const GridBlockInfo& block : rule.grid()) {
        auto& shapes = blocks.emplace_back();
        for (const auto& nest : block.contentAs<CirclesContent>()->gridBlockContentCreationInfo)
            for (const CircularShapeInfo& shape : nest.concentricCirclesShapeInfo)
                shapes.emplace_back(*shape.segments, shape.shapeForm, *shape.endAngle, shape.shapeAnimations,
                                    static_cast<int>(shape.zRotationInDegrees.value_or(-1)), *shape.percentageSize);
    }
    return blocks;
}

// Replays the random draws by hand from the same seed and compares the results. The helpers below
// must therefore draw in the same order and number as the rules do: one draw more or less shifts
// everything after it.
TEST_F(AnimatedRulesTest, EachBlockDrawsItsShapesAfterItsColourAndTheLineComesLast)
{
    using enum ANIMATION_TYPE;
    using enum SHAPE_FORM_TYPE;
    using Animations = std::vector<ANIMATION_TYPE>;
    const auto coin = [] { return Util::getProbabilityBoolValue(50); };
    // Draws the direction first and the tilt second; the caller makes its own draws before
    // calling.
    const auto turning = [=](int edges, SHAPE_FORM_TYPE form, int end, int size) {
        const Animations way{coin() ? CLOCKWISE_360 : ANTICLOCKWISE_360};
        return Moving{edges, form, end, way, Random::range(0, 180), size};
    };
    // Draws the number of rings, then for each ring its end angle, direction and tilt. The first
    // ring has size 100 and later ones 65, without a draw.
    const auto arcs = [=] {
        std::vector<Moving> rings;
        const int count = Random::range(1, 3);
        for (int ring = 0; ring < count; ++ring) {
            const int end = Random::range(90, 270);
            rings.push_back(turning(180, BORDERED_ONLY, end, ring == 0 ? 100 : 65));
        }
        return rings;
    };
    const auto form = [=] { return coin() ? BORDERED_ONLY : FILLED_ONLY; };
    // The index may run one past the list, for a shape that only stands there.
    const auto doingOneOf = [=](int edges, std::vector<Animations> sets, Animations still) {
        // The form is drawn before the index. With the single set {BLINKING}, index 0 blinks and
        // index 1 gives the still list.
        return [=] {
            const SHAPE_FORM_TYPE drawn = form();
            const int index = Random::range(0, static_cast<int>(sets.size()) + 1);
            return std::vector{Moving{edges, drawn, 360, index < std::ssize(sets) ? sets[index] : still, -1, 100}};
        };
    };
    // Takes a single draw, for the direction; form, edges and size are fixed and there is no tilt.
    const auto dot = [=](ANIMATION_TYPE way, ANIMATION_TYPE back) {
        return [=] { return std::vector{Moving{10, FILLED_ONLY, 360, {coin() ? way : back}, -1, 30}}; };
    };
    // The still list differs between rules and is compared exactly: {NONE} holds one entry, while
    // the expanding circles use an empty list.
    const std::pair<const char*, std::function<std::vector<Moving>()>> cases[]{
        {"ClockwiseConcentricCirclesAnimationCountMatchOperatorCombination", arcs},
        {"ClockwiseDiamondsAnimationCountMatchOperatorCombination",
         [=] { return std::vector{turning(4, BORDERED_ONLY, 360, 100)}; }},
        {"AntiClockwiseFilledDiamondsAnimationCountMatchOperatorCombination",
         [=] {
             // Kept in its own statement so that the form is drawn before the direction and tilt
             // inside turning.
             const SHAPE_FORM_TYPE drawn = form();
             return std::vector{turning(4, drawn, 360, 100)};
         }},
        {"BlinkingDiamondsAnimationCountMatchOperatorCombination", doingOneOf(4, {{BLINKING}}, {NONE})},
        {"ClockwiseBlinkingDiamondsAnimationCountMatchOperatorCombination", doingOneOf(4,
                                                                                       {{BLINKING},
                                                                                        {CLOCKWISE_360},
                                                                                        {ANTICLOCKWISE_360},
                                                                                        {CLOCKWISE_360, BLINKING},
                                                                                        {ANTICLOCKWISE_360, BLINKING}},
                                                                                       {NONE})},
        {"ExpandingCirclesAnimationCountMatchOperatorCombination", doingOneOf(90, {{EXPANDING}, {CONTRACTING}}, {})},
        {"LeftToRightMoveAnimationCountMatchOperatorCombination", dot(LEFT_TO_RIGHT_MOVEMENT, RIGHT_TO_LEFT_MOVEMENT)},
        {"TopToBottomMoveAnimationCountMatchOperatorCombination", dot(TOP_TO_BOTTOM_MOVEMENT, BOTTOM_TO_TOP_MOVEMENT)},
    };
    constexpr int SIDE = 2;
    for (const auto& [className, drawShapes] : cases) {
        for (int seed = 1; seed <= 10; ++seed) {
            Random::seed(seed);
            const RulePtr rule = sampleGrid(*findRuleByClassName(className), {SIDE, {}}).operatorCombination;
            const std::pair built{movingIn(*rule), rule->answer().name()};

            // Rewinds the generator to where it stood before the rule was built, so the expected
            // values come from the same sequence.
            Random::seed(seed);
            // The result is dropped, but the draw must stay to keep the sequence in step with the
            // build; the same goes for the one at the start of each block.
            Random::range(0, 1);
            std::vector<std::vector<Moving>> expected;
            for (int block = 0; block < SIDE * SIDE; ++block) {
                Random::range(0, 1);
                expected.push_back(drawShapes());
            }
            // The line is drawn here, after all four blocks, which is what proves that the rule
            // takes it last.
            EXPECT_EQ(built, std::pair(expected, drawLineTaken(SIDE))) << className << " " << seed;
        }
    }
}

} // namespace
} // namespace bristlow
