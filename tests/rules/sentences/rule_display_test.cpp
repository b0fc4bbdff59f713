/*
 * Slides rule panels into the display area and checks what the player is left with: the panel on
 * show, the sounds, the reading time and the fitted text. The fixture builds the area in the scene
 * and reaches its animation through a static pointer, and its helpers turn a sentence into a panel
 * and send it in. The tests step time with run, so the seconds passed to it decide which moment of
 * a slide is examined. The last tests leave the animation out and look at the blocks of panels
 * made from templates.
 */
#include "foundation/resources/prefab_resources_util.h"
#include "grid/block/grid_block.h"
#include "kit/kit.h"
#include "rules/core/fixed_rule.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/display/rule_display_animation.h"
#include "rules/sentences/display/rule_panel_templates.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using testing::ElementsAre;

class RuleDisplayTest : public GameTest {
protected:
    // Must stay above display: members are initialised in this order, and the next one
    // dereferences a static pointer that has to be set by then.
    Node& area = instantiate(buildRuleDisplayArea, sceneRoot().addChild("Place", kit::box(0, 300, 720, 220)));
    RuleDisplayAnimation& display = *RuleDisplayAnimation::ruleDisplayAnimationController;

    static Node& notice(const std::string& text)
    {
        Results none;
        return instantiateRulePanel(TargetDisplay::NONE, none, text);
    }
    // The false is what keeps a slide silent; the sound test passes true in its place.
    Sequence slideIn(const std::string& text) { return display.runAnimation(notice(text), 0.5f, false, true); }

    void expectOnlyOnShow(const std::string& text)
    {
        const auto panels = area.findComponents<RuleDisplayTextContainer>();
        // Stops here on a wrong count, because the next lines index the first panel.
        ASSERT_EQ(panels.size(), 1u);
        EXPECT_EQ(panels[0]->ruleDisplayTextGUI->plainText(), text);
        // Equal rectangles show that the slide reached its end and did not stop halfway.
        EXPECT_EQ(panels[0]->node().screenRect(), area.screenRect());
    }
};

TEST_F(RuleDisplayTest, TheNewestPanelAlwaysEndsOnScreen)
{
    // At 0.2 of 0.5 seconds the first slide is still moving when the second starts, and the third
    // starts with no time passed at all. The caller's own completion callback on the third must
    // not keep the older panels from being cleared.
    slideIn("first");
    run(0.2f);
    slideIn("second");
    slideIn("third").onComplete([] {});
    run(1);
    expectOnlyOnShow("third");

    // A slide killed inside an outer sequence never completes. The next ones must still leave a
    // single panel, although one of them is nested and is itself overtaken after 0.1 seconds.
    const Sequence outer = makeSequence(area).append(slideIn("killed"));
    run(0.1f);
    outer.kill();
    makeSequence(area).append(slideIn("nested"));
    run(0.1f);
    slideIn("last");
    run(1);
    expectOnlyOnShow("last");

    display.clearContainers();
    EXPECT_THAT(visibleTexts(), testing::IsEmpty());
}

TEST_F(RuleDisplayTest, ASlideSwishesAtOnceAndAlertsHalfwayUnlessItIsSilent)
{
    // The counts run on over the whole test, so the first expected pair also proves that the
    // silent slide added nothing.
    const auto heard = [this] { return std::pair(audio().timesPlayed("swipe"), audio().timesPlayed("new_rule")); };
    slideIn("silent");
    run(1);
    display.runAnimation(notice("heard"), 0.5f, true, true);
    // Half of the slide is at 0.25 seconds: 0.2 falls short of it, and the next 0.1 passes it.
    run(0.2f);
    EXPECT_EQ(heard(), std::pair(1, 0));
    run(0.1f);
    EXPECT_EQ(heard(), std::pair(1, 1));
}

TEST_F(RuleDisplayTest, TargetsShownAsWordsStillMatchTheirNumbers)
{
    // The answer is the first row. There 1 and the red 2 are each alone in their colour, so the
    // targets read "odd" and then "even".
    FixedRule rule(gridOf({{1, red(2)}, {2, 2}}), {SwipeDirection::LEFT_TO_RIGHT, 0});
    rule.useChain(OddEvenCheckOperator{});
    rule.ownTraits.display = TargetDisplay::ODD_EVEN;
    rule.build();
    rule.runRuleDisplayAnimation(false);
    run(1);
    EXPECT_THAT(visibleTexts(), ElementsAre("[SWIPE ROW or COLUMN]", testing::StrCaseEq("The Sum"),
                                            testing::StrCaseEq("odd"), testing::StrCaseEq("even")));
    EXPECT_TRUE(rule.isMatchConditionAchieved(rule.answer()));
}

TEST_F(RuleDisplayTest, ARuleMeasuresItsReadingTimeAndSizesTheBands)
{
    std::vector<bool> bands;
    // The hook is static and this lambda refers to a local vector, so the installed hook is kept
    // and put back at the end.
    const auto installed = std::exchange(RuleHooks::resizeOperatorBands, [&](bool showsSymbols, float) {
        bands.push_back(showsSymbols);
        return Tween();
    });
    FixedRule rule(gridOf({{1}}), {SwipeDirection::LEFT_TO_RIGHT, 0});
    // Without the blank the fragments have 17 and 16 characters. The second run divides these 33
    // by 17 and gets about 1.94 seconds.
    rule.wording.fragments = {"seventeen-letters ", highlight("and-sixteen-more")};
    rule.build();
    rule.runRuleDisplayAnimation(false);
    EXPECT_FLOAT_EQ(rule.getRuleDisplayReadingTime(), 0.5f);
    rule.useChain(MatchCountOperator{});
    rule.runRuleDisplayAnimation(true);
    EXPECT_FLOAT_EQ(rule.getRuleDisplayReadingTime(), 33.f / 17);
    EXPECT_THAT(bands, ElementsAre(true, false));
    RuleHooks::resizeOperatorBands = installed;
}

TEST_F(RuleDisplayTest, AShortSentenceIsCappedAndALongOneTightened)
{
    // The return type is spelled out because a deduced one would return a copy of the label.
    const auto labelOf = [](const std::string& text) -> Label& {
        Node& panel = instantiateGenericRuleDisplayGameObject({{GridStyles::getDefaultGridStyle(), 1}}, text);
        RuleDisplayAnimation::setAppropriateFontSize(panel);
        return *panel.get<RuleDisplayTextContainer>()->ruleDisplayTextGUI;
    };
    // Of three lines the middle one becomes the rule text, and it grows no further than size 32.
    const Label& brief = labelOf("top\nShort\ndropped");
    EXPECT_EQ(brief.plainText(), "Short");
    EXPECT_FLOAT_EQ(brief.fontSize(), 32);
    const Label& wordy = labelOf("Total count of numbers or letters which are boxed, not underlined, not in italics, "
                                 "mirrored and upside down");
    EXPECT_LT(wordy.style().lineSpacing, 1);
    EXPECT_GE(wordy.fontSize(), 24);
}

TEST_F(RuleDisplayTest, EveryPanelHasABlockForEachOfOneToThreeTargets)
{
    for (const PanelKind kind :
         {PanelKind::GENERIC, PanelKind::RESULT_MATCH, PanelKind::LONG_TEXT, PanelKind::PATTERN}) {
        for (int count = 1; count <= 3; ++count) {
            const Node& panel = instantiateRuleDisplayGameObject(*getRuleDisplayPrefab(kind, count));
            // The pattern itself takes one more block: three targets make four.
            EXPECT_EQ(std::ssize(panel.findComponents<GridBlock>()), count + (kind == PanelKind::PATTERN ? 1 : 0));
        }
        EXPECT_EQ(getRuleDisplayPrefab(kind, 4), nullptr);
    }
    EXPECT_THROW(instantiateGenericRuleDisplayGameObject({}, "No targets"), std::invalid_argument);
}

TEST_F(RuleDisplayTest, APatternPanelWithoutItsCountsOrItsPatternShowsWhatItHas)
{
    enum class Lacks { DISPLAY, COUNTS, PATTERN };
    const GridBlockInfo pattern{0, 0, std::make_shared<NumericIntGridBlockContentInfo>(5),
                                GridStyles::getDefaultGridStyle()};
    for (const Lacks lacks : {Lacks::DISPLAY, Lacks::COUNTS, Lacks::PATTERN}) {
        // Stays empty when the display or the pattern is lacking, so the last check runs just for
        // the panel without counts.
        Handle<GridBlock> patternBlock;
        registerTemplate(PrefabPaths::RULE_DISPLAY_PATTERN_SINGLE_PREFAB_PATH, [&](Node& parent) -> Node& {
            Node& panel = parent.addChild("Pattern panel");
            auto& texts = panel.add<RuleDisplayTextContainer>();
            texts.ruleDisplayTextGUI = kit::label(panel, {});
            Node& row = addTargetRow(panel, 2);
            if (lacks == Lacks::DISPLAY)
                return panel;
            auto& patternDisplay = panel.add<PatternMatchRuleDisplay>();
            const auto blocks = row.findComponents<GridBlock>(Search::INCLUDE_INACTIVE);
            if (lacks != Lacks::PATTERN)
                patternDisplay.patternGridBlock = patternBlock = *blocks[1];
            if (lacks != Lacks::COUNTS)
                patternDisplay.countGridBlocks.emplace_back(blocks[0]);
            return panel;
        });
        const Node& panel = instantiatePatternMatchRuleDisplayGameObject({{GridStyles::getDefaultGridStyle(), 3}},
                                                                         "top\nThe rule", pattern);
        EXPECT_EQ(panel.get<RuleDisplayTextContainer>()->ruleDisplayTextGUI->plainText(), "The rule");
        const auto blocks = panel.findComponents<GridBlock>(Search::INCLUDE_INACTIVE);
        // The target's number reaches the first block just when the counts are there and the
        // pattern is not.
        EXPECT_EQ(blocks[0]->gridNumberDetails().has_value(), lacks == Lacks::PATTERN);
        if (patternBlock) {
            EXPECT_EQ(patternBlock->gridNumberDetails()->contentAs<NumericIntGridBlockContentInfo>()->gridContentNumber,
                      5);
        }
    }
}

} // namespace
} // namespace bristlow
