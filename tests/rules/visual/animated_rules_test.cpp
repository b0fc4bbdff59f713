// The animated rules are held against what a player sees: the sentence as read, and the blocks frame by frame.
#include "grid/block/grid_block.h"
#include "grid/primitives/ui_circle.h"
#include "rules/catalogue/catalogue_lines.h"
#include "rules/rule_test.h"
#include "rules/visual/circle_operators.h"

#include <map>
#include <set>

namespace bristlow {
namespace {

/// The phrases that are true of one shape.
using Phrases = std::set<std::string>;

struct Glimpse {
    Transform place;
    bool isShown;
};

Phrases changeBetween(const Glimpse& before, const Glimpse& after)
{
    constexpr float NOISE = 0.001f;
    const Vec2 from = before.place.xAxis;
    const Vec2 to = after.place.xAxis;
    const float turn = from.x * to.y - from.y * to.x;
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
    const auto strike = [&](const std::string& words) {
        if (const auto at = wording.find(words); at != std::string::npos)
            wording.erase(at, words.size());
    };
    std::ranges::for_each(phrases, strike);
    for (const char* joint : {"Count of", "which are", "+"})
        strike(joint);
    return wording.find_first_not_of(' ') == std::string::npos;
}

class AnimatedRulesTest : public RuleTest {
protected:
    /// Blocks whose shapes have the same forms and animations are only watched once.
    const std::vector<Phrases>& seenIn(const GridBlockInfo& block)
    {
        Kinds kinds;
        for (const CircularShapeInfo& shape :
             picturesOf(block.contentAs<CirclesContent>()->gridBlockContentCreationInfo.at(0)))
            kinds.emplace_back(shape.shapeForm, shape.segments, shape.shapeAnimations);
        if (!seen_.contains(kinds))
            seen_[kinds] = watch(block);
        return seen_[kinds];
    }

private:
    using Kinds = std::vector<std::tuple<SHAPE_FORM_TYPE, OrAny<int>, std::vector<ANIMATION_TYPE>>>;

    std::vector<Phrases> watch(const GridBlockInfo& block)
    {
        // After the outlines have swept in, and before any animation starts its second round.
        constexpr float FIRST_LOOK_SECONDS = 0.5f;
        constexpr int FRAMES = 40;
        GridBlock& shown = addGridBlock(sceneRoot(), block, {0, 0, 0.3, 0.17});
        shown.onAppearOnStage();
        run(FIRST_LOOK_SECONDS);

        const auto shapes = shown.contentContainer->findComponents<UICircle2>(Search::INCLUDE_INACTIVE);
        std::vector<std::vector<Glimpse>> films(shapes.size());
        for (int frame = 0; frame < FRAMES; ++frame, step())
            for (std::size_t i = 0; i < shapes.size(); ++i)
                films[i].push_back({shapes[i]->node().toCanvas(), shapes[i]->node().isActive()});

        std::vector<Phrases> seen;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            Phrases& phrases = seen.emplace_back(looksOf(*shapes[i]));
            for (int frame = 1; frame < FRAMES; ++frame)
                phrases.merge(changeBetween(films[i][frame - 1], films[i][frame]));
            if (!phrases.contains("Blinking"))
                phrases.insert("not Blinking");
        }
        shown.node().destroy();
        return seen;
    }

    std::map<Kinds, std::vector<Phrases>> seen_;
};

TEST_F(AnimatedRulesTest, CountTheShapesThatAreSeenToDoWhatTheSentenceSays)
{
    std::set<std::string> wordings;
    for (const CatalogueEntry& entry : animatedRules()) {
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

} // namespace
} // namespace bristlow
