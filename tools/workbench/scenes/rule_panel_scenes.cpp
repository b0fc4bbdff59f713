// Each kind of rule panel, with as much as it is ever asked to hold.
#include "grid/contents/shape_contents.h"
#include "grid/model/color_blind_prefabs_holder.h"
#include "kit/kit.h"
#include "rules/core/number_codes.h"
#include "rules/sentences/box_sentences.h"
#include "rules/sentences/display/rule_display_animation.h"
#include "rules/sentences/operator_combinations_rule_text.h"
#include "rules/text/boxes/box_presets.h"
#include "workbench/scene_catalogue.h"

namespace bristlow {
namespace {

using OperatorCombinationsRuleText::OpeningOptions;

/// The styles wear their colour-blind symbols, as a grid's set does in the game.
Results targetsOf(const std::vector<int>& numbers)
{
    // Takes as many styles as there are numbers, so the list must not be longer than the set of
    // styles. An empty list takes none and gives empty targets.
    const auto styles = GridStyles::allGridStyles().first(numbers.size());
    ColorBlindPrefabsHolder::assignSymbols(styles);
    Results targets;
    // The size of targets before each insertion is the index of the next style: for {0, 2, 1}, the
    // 0 gets style 0, the 2 gets style 1 and the 1 gets style 2. The styles therefore follow
    // position, not value, and equal numbers still get different styles.
    for (const int number : numbers)
        targets.emplace_back(styles[targets.size()], number);
    return targets;
}

// Composes a sentence from fragments written out in the scene instead of taken from a rule's match
// info. The options add the block tags or the row and column wording, and kind sets how much of an
// opening the sentence gets.
std::string worded(std::vector<Fragment> fragments, const OpeningOptions& opening = {},
                   RuleSentence::Opening kind = RuleSentence::Opening::FULL)
{
    return OperatorCombinationsRuleText::compose({{}, std::move(fragments), kind}, {}, opening);
}

// Builds one panel from plain numbers. The panel gets its final parent and anchors later, in
// stack.
Node& panelOf(TargetDisplay display, const std::vector<int>& numbers, const std::string& sentence)
{
    Results targets = targetsOf(numbers);
    return instantiateRulePanel(display, targets, sentence);
}

// Puts the finished panels one above another, each in a mint holder of its own. The layout sees
// only the holders, whose preferred size is the one set for rule displays, so every panel is
// judged at the same size.
void stack(const std::vector<Node*>& panels)
{
    Node& sheet = kit::backdrop(sceneRoot(), "Rule panels").node();
    sheet.add<VerticalLayout>(StackOptions{.spacing = 24});
    for (Node* panel : panels) {
        panel->setParent(kit::panel(sheet, {}, palette::MINT).node().setPreferredSize(RULE_DISPLAY_SIZE));
        // The font size comes last, once the panel has its parent and its anchors, because a size
        // fitted earlier would be fitted to another area.
        RuleDisplayAnimation::setAppropriateFontSize(panel->setAnchors({}));
    }
}

void showCountPanels(Simulation&)
{
    // A copy of the template, so the smaller size stays within this scene. It is set before nested
    // is built from the dot.
    CircularShapeInfo dot = CircularShapeInfo::getFilledCircleTemplate();
    dot.percentageSize = 40;
    const OuterInnerPolygonShapeInfo nested{PolygonShapeInfo::getBorderedPolygonShapeTemplate(6), dot};
    const GridBlockInfo pattern{
        .gridBlockContentInfo =
            std::make_shared<OuterInnerPolygonShapePatternGridBlockContentInfo>(std::vector{nested}),
        .gridStyle = GridStyles::getDefaultGridStyle()};
    // The targets mix zero, one and two digits, and for the arithmetic panel a minus sign and
    // three digits. The pattern panel has a builder of its own because it needs the pattern block
    // besides targets and sentence.
    stack({
        &panelOf(TargetDisplay::NUMBERS, {1, 2}, worded({"Count of ", highlight("Blocks with Even Numbers ")})),
        &panelOf(TargetDisplay::NUMBERS, {0, 2, 1},
                 worded({"Count of ", highlight("Blocks with Numbers Greater than "), emphasisedNumber(10)},
                        {.addMin1BlockText = true})),
        // The longest box sentence, with both tags, though no rule asks for both at once.
        &panelOf(TargetDisplay::NUMBERS, {0, 3, 12},
                 OperatorCombinationsRuleText::compose(
                     getRuleTextBasedOnMatchInfo(boxPresetOf("UB__NumLet__NotMir__NotUL").matchInfo), {},
                     {.addMin1BlockText = true, .addUniqueBlockText = true})),
        &panelOf(TargetDisplay::ARITHMETIC_RESULTS, {3, -13, 256},
                 worded({"The Mathematical ", highlight("Result "), "is"}, {}, RuleSentence::Opening::NONE)),
        &instantiatePatternMatchRuleDisplayGameObject(targetsOf({1, 2, 1}),
                                                      worded({"Count of the ", highlight("Pattern")}), pattern),
    });
}

void showWordPanels(Simulation&)
{
    // One sentence serves both order panels below, so they differ only in their targets and in how
    // these are displayed.
    const std::string order = worded({highlight("Order "), "of ", highlight("Words ")},
                                     {.combinationType = RuleKind::ROW_ONLY, .addUniqueBlockText = true});
    // These displays turn numbers into words, so the targets are codes: codeOf gives those for
    // odd, even and descending. The last panel has no targets at all, which leaves its long
    // sentence alone on the panel.
    stack({
        &panelOf(TargetDisplay::ODD_EVEN,
                 {codeOf(NUMBER_TYPE::ODD), codeOf(NUMBER_TYPE::EVEN), codeOf(NUMBER_TYPE::ODD)},
                 worded({highlight("Numbers"), " are all"}, {.combinationType = RuleKind::COLUMN_ONLY})),
        &panelOf(TargetDisplay::ASCENDING_DESCENDING, {codeOf(NUMBERS_ORDER::DESCENDING)}, order),
        &panelOf(TargetDisplay::ALPHABETICAL_ORDER, {0, 1}, order),
        &panelOf(TargetDisplay::NONE, {},
                 worded({"Contains the ", highlight("Blocks "), "with the ", highlight("Maximum "), "as well as the ",
                         highlight("Minimum Number "), "in the ", highlight("whole Grid")})),
    });
}

const SceneEntry COUNT_PANELS{"rule-panels", showCountPanels};
const SceneEntry WORD_PANELS{"rule-panels-words", showWordPanels};

} // namespace
} // namespace bristlow
