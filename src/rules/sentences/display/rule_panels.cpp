/*
 * Creates the panel that fits a rule and fills it with targets and sentence. instantiateRulePanel
 * picks the kind by how the targets are to be shown; emptyPanel then instantiates the template,
 * and filled puts the target infos into the blocks and the text into the labels. Where targets are
 * shown as words, wordPanel first replaces their number content, and this changes the caller's own
 * list. Pattern rules have a separate entry, since they also bring a block to be counted.
 */
#include "rules/sentences/display/rule_panels.h"

#include "foundation/localization/localization_manager.h"
#include "grid/block/grid_block.h"
#include "kit/kit.h"
#include "rules/sentences/display/rule_panel_templates.h"

#include <fmt/core.h>

namespace bristlow {
namespace {

Node& emptyPanel(PanelKind kind, const Results& targets)
{
    // The number of targets has to match a template: none or four of them end in the exception
    // below, before anything is instantiated. The text-only kind passes an empty list and still
    // gets its panel.
    const Template* prefab = getRuleDisplayPrefab(kind, static_cast<int>(targets.size()));
    if (!prefab)
        throw std::invalid_argument(fmt::format("The rule display has no panel for {} targets", targets.size()));
    return instantiateRuleDisplayGameObject(*prefab);
}

Node& filled(Node& panel, const Results& targets, const std::string& sentence)
{
    attachGridBlockInfoToUI(panel, targets);
    attachRuleText(panel, sentence);
    return panel;
}

/// Shows each target's number as the word that it stands for, on a block wide enough for it.
template <class WordContent>
Node& wordPanel(PanelKind kind, Results& targets, const std::string& sentence)
{
    // Has to happen before filled hands the targets to the blocks. Targets without a plain number
    // keep their content. The new content is made from the number before the assignment lets go of
    // the old one.
    for (ResultGridBlockInfo& target : targets)
        if (const auto* number = target.contentAs<NumericIntGridBlockContentInfo>())
            target.gridBlockContentInfo = std::make_shared<WordContent>(number->gridContentNumber);
    Node& panel = emptyPanel(kind, targets);
    // The parent is the plate beneath the block. Generic panels start with plates 88 wide and are
    // widened to 216 here; long-text panels have that width already.
    for (const GridBlock* block : panel.findComponents<GridBlock>())
        block->node().parent()->setPreferredSize(WORD_TARGET_SIZE);
    return filled(panel, targets, sentence);
}

Node& instantiateOddEvenRuleDisplayGameObject(Results& targets, const std::string& sentence)
{
    return wordPanel<OddEvenResultGridBlockContentInfo>(PanelKind::GENERIC, targets, sentence);
}

Node& instantiateAscDescRuleDisplayGameObject(Results& targets, const std::string& sentence)
{
    return wordPanel<AscDescResultGridBlockContentInfo>(PanelKind::GENERIC, targets, sentence);
}

Node& instantiateAlphaReverseOrderRuleDisplayGameObject(Results& targets, const std::string& sentence)
{
    return wordPanel<AlphaReverseOrderResultGridBlockContentInfo>(PanelKind::LONG_TEXT, targets, sentence);
}

Node& instantiateTextOnlyRuleDisplayGameObject(const std::string& sentence)
{
    return filled(emptyPanel(PanelKind::TEXT_ONLY, {}), {}, sentence);
}

} // namespace

void RuleDisplayTextContainer::setRuleText(const std::string& sentence)
{
    // The first line is the instruction and the second the rule; anything after a second break is
    // dropped. "A\nB\nC" shows A above B. Without a break the whole sentence is the rule and the
    // instruction is cleared.
    const std::size_t firstBreak = sentence.find('\n');
    const bool hasInstruction = firstBreak != std::string::npos;
    const std::string rest = hasInstruction ? sentence.substr(firstBreak + 1) : sentence;
    if (ruleDisplayTextGUI)
        ruleDisplayTextGUI->setText(rest.substr(0, rest.find('\n')));
    if (!topInstructionsTextGUI)
        return;
    topInstructionsTextGUI->setText(hasInstruction ? sentence.substr(0, firstBreak) : "");
    // Outside English the instruction is fixed at the size it has now, so this has to follow
    // setText.
    if (!LocalizationManager::isCurrentLanguageEnglish())
        topInstructionsTextGUI->setFixedSize(topInstructionsTextGUI->fontSize());
}

// The panel waits under backstage(); runAnimation later moves it into a slot and resets its
// anchors.
Node& instantiateRuleDisplayGameObject(const Template& prefab)
{
    // It has its final size from the start, so that its texts can be measured before it is shown.
    return instantiate(prefab, backstage()).setAnchors(kit::box(0, 0, RULE_DISPLAY_SIZE.x, RULE_DISPLAY_SIZE.y));
}

Node& instantiateRulePanel(TargetDisplay display, Results& targets, const std::string& sentence)
{
    switch (display) {
    // Numbers leave the switch for the generic panel at the end, as would a value that has no case
    // here.
    case TargetDisplay::NUMBERS: break;
    case TargetDisplay::ARITHMETIC_RESULTS:
        return filled(emptyPanel(PanelKind::RESULT_MATCH, targets), targets, sentence);
    case TargetDisplay::ODD_EVEN: return instantiateOddEvenRuleDisplayGameObject(targets, sentence);
    case TargetDisplay::ASCENDING_DESCENDING: return instantiateAscDescRuleDisplayGameObject(targets, sentence);
    case TargetDisplay::ALPHABETICAL_ORDER: return instantiateAlphaReverseOrderRuleDisplayGameObject(targets, sentence);
    case TargetDisplay::NONE: return instantiateTextOnlyRuleDisplayGameObject(sentence);
    }
    return instantiateGenericRuleDisplayGameObject(targets, sentence);
}

Node& instantiateGenericRuleDisplayGameObject(const Results& targets, const std::string& sentence)
{
    return filled(emptyPanel(PanelKind::GENERIC, targets), targets, sentence);
}

Node& instantiatePatternMatchRuleDisplayGameObject(const Results& targets, const std::string& sentence,
                                                   const GridBlockInfo& pattern)
{
    Node& panel = emptyPanel(PanelKind::PATTERN, targets);
    // A panel without its counts or its pattern shows what it has.
    if (const auto* display = panel.get<PatternMatchRuleDisplay>()) {
        // With an empty list the first target would already make at() throw, so the counts are
        // skipped instead. The panel's own list is used because a search of the whole panel would
        // find the pattern's block as well.
        if (!display->countGridBlocks.empty())
            attachGridBlockInfoToUI(display->countGridBlocks, targets);
        if (display->patternGridBlock) {
            display->patternGridBlock->setGridNumberDetails(pattern);
            display->patternGridBlock->onAppearOnStage();
        }
    }
    attachRuleText(panel, sentence);
    return panel;
}

// Targets go to the blocks in the order in which the search finds them.
void attachGridBlockInfoToUI(Node& panel, const Results& targets)
{
    const auto blocks = panel.findComponents<GridBlock>();
    attachGridBlockInfoToUI({blocks.begin(), blocks.end()}, targets);
}

void attachGridBlockInfoToUI(const std::vector<Handle<GridBlock>>& blocks, const Results& targets)
{
    // More targets than blocks throw std::out_of_range, after the blocks there are have been
    // filled. With fewer targets, the remaining blocks are left untouched.
    for (std::size_t i = 0; i < targets.size(); ++i)
        blocks.at(i)->setGridNumberDetails(targets[i]);
}

void attachRuleText(Node& panel, const std::string& sentence)
{
    // An empty sentence leaves the labels as they are and does not clear them.
    if (auto* texts = panel.findComponent<RuleDisplayTextContainer>(); texts && !sentence.empty())
        texts->setRuleText(sentence);
}

} // namespace bristlow
