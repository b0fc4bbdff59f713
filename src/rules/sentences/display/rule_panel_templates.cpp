/*
 * Describes the rule display's panels in one table and builds them from it.
 * registerRuleDisplayTemplates registers a builder for each row under its path, and
 * getRuleDisplayPrefab finds the path again by kind and number of targets. buildPanel then lays
 * out the texts at the top and, except for the text-only kind, a row of target blocks below. The
 * blocks and labels are made empty; filling them is left to the code that instantiates a panel.
 */
#include "rules/sentences/display/rule_panel_templates.h"

#include "foundation/resources/prefab_resources_util.h"
#include "grid/block/grid_block.h"
#include "kit/kit.h"
#include "rules/sentences/display/rule_panels.h"

namespace bristlow {
namespace {

using Paths = PrefabPaths;

constexpr float INSTRUCTION_SIZE = 23;
/// Above the display's cap, so that a sentence with room to spare keeps its full line spacing.
constexpr float SENTENCE_SIZE = 36;
// Leaves 8 units below the lowest text above a row, which ends at 115. The row itself reaches down
// to 123 + 88 = 211.
constexpr float TARGETS_TOP = 123;
constexpr float TARGET_GAP = 14;
constexpr float PLATE_RIM = 4;

// A strip across the panel between two heights measured from its top, with 16 units free on either
// side: band(41, 115) is 74 high.
constexpr Anchors band(float top, float bottom)
{
    constexpr float MARGIN = 16;
    return kit::box(MARGIN, top, RULE_DISPLAY_SIZE.x - 2 * MARGIN, bottom - top, RULE_DISPLAY_SIZE);
}

/// Only the arithmetic rules have no swipe instruction: the signs beside the grid say it all.
void addTexts(Node& panel, PanelKind kind)
{
    auto& texts = panel.add<RuleDisplayTextContainer>();
    if (kind == PanelKind::RESULT_MATCH) {
        // With no instruction above it, the sentence may start higher. topInstructionsTextGUI
        // stays null, which setRuleText allows for.
        texts.ruleDisplayTextGUI = kit::paragraph(panel, {.anchors = band(18, 108), .size = SENTENCE_SIZE});
        return;
    }
    texts.topInstructionsTextGUI = kit::label(panel, {.anchors = band(6, 38), .size = INSTRUCTION_SIZE});
    // Without targets below, the sentence has the room down to 196.
    const Anchors place = kind == PanelKind::TEXT_ONLY ? band(48, 196) : band(41, 115);
    texts.ruleDisplayTextGUI = kit::paragraph(panel, {.anchors = place, .size = SENTENCE_SIZE});
}

/// On a paper plate, since a theme may give a target the colour of the ground.
GridBlock& addBlock(Node& row, Vec2 size)
{
    // The plate carries the size and the block sits on it. Code that resizes a target goes through
    // the block's parent, so no node may come between the two.
    Node& plate = kit::panel(row, {}, palette::PAPER, kit::ROW_RADIUS).node().setPreferredSize(size);
    return *buildGridBlock(plate).setMargin(PLATE_RIM).get<GridBlock>();
}

Node& buildPanel(Node& parent, PanelKind kind, int targetCount)
{
    Node& panel = parent.addChild("Rule panel");
    addTexts(panel, kind);
    if (kind == PanelKind::TEXT_ONLY)
        return panel;

    // Three number targets take 3 * 88 + 2 * 14 = 292 units of width, three word targets 3 * 216 +
    // 2 * 14 = 676.
    Node& row = addTargetRow(panel, targetCount, kind == PanelKind::LONG_TEXT ? WORD_TARGET_SIZE : TARGET_SIZE);
    if (kind == PanelKind::PATTERN) {
        // Reads "so many times this". The sentence sends the player to the pattern "on the right side".
        auto& pattern = panel.add<PatternMatchRuleDisplay>();
        // The counts are gathered before the pattern's own block joins the row; afterwards the
        // search would list that block as a count too.
        for (GridBlock* target : row.findComponents<GridBlock>(Search::INCLUDE_INACTIVE))
            pattern.countGridBlocks.emplace_back(target);
        Node& times = kit::disc(row, {}, palette::PAPER).node().setPreferredSize({40, 40});
        kit::icon(times, {0.1f, 0.1f, 0.9f, 0.9f}, "close", palette::INK);
        pattern.patternGridBlock = addBlock(row, TARGET_SIZE);
    }
    return panel;
}

struct PanelTemplate {
    PanelKind kind;
    int targetCount;
    const char* path;
};

// Registration and lookup both read this table, so a new row serves both. The 0 of the text-only
// row is a mere filler: the lookup ignores it, and buildPanel returns before using it.
constexpr PanelTemplate PANELS[]{
    {PanelKind::GENERIC, 1, Paths::RULE_DISPLAY_GENERIC_TYPE_IV_PREFAB_PATH},
    {PanelKind::GENERIC, 2, Paths::RULE_DISPLAY_GENERIC_TYPE_V_PREFAB_PATH},
    {PanelKind::GENERIC, 3, Paths::RULE_DISPLAY_GENERIC_TYPE_VI_PREFAB_PATH},
    {PanelKind::RESULT_MATCH, 1, Paths::RULE_DISPLAY_RESULT_MATCH_TYPE_I_PREFAB_PATH},
    {PanelKind::RESULT_MATCH, 2, Paths::RULE_DISPLAY_RESULT_MATCH_TYPE_II_PREFAB_PATH},
    {PanelKind::RESULT_MATCH, 3, Paths::RULE_DISPLAY_RESULT_MATCH_TYPE_III_PREFAB_PATH},
    {PanelKind::LONG_TEXT, 1, Paths::RULE_DISPLAY_LONG_TEXT_SINGLE_PREFAB_PATH},
    {PanelKind::LONG_TEXT, 2, Paths::RULE_DISPLAY_LONG_TEXT_DOUBLE_PREFAB_PATH},
    {PanelKind::LONG_TEXT, 3, Paths::RULE_DISPLAY_LONG_TEXT_TRIPLE_PREFAB_PATH},
    {PanelKind::PATTERN, 1, Paths::RULE_DISPLAY_PATTERN_SINGLE_PREFAB_PATH},
    {PanelKind::PATTERN, 2, Paths::RULE_DISPLAY_PATTERN_DOUBLE_PREFAB_PATH},
    {PanelKind::PATTERN, 3, Paths::RULE_DISPLAY_PATTERN_TRIPLE_PREFAB_PATH},
    {PanelKind::TEXT_ONLY, 0, Paths::RULE_DISPLAY_TEXT_ONLY_PREFAB_PATH},
};

} // namespace

Node& addTargetRow(Node& panel, int targetCount, Vec2 targetSize)
{
    Node& row = panel.addChild("Targets", band(TARGETS_TOP, TARGETS_TOP + TARGET_SIZE.y));
    row.add<HorizontalLayout>(StackOptions{.spacing = TARGET_GAP});
    for (int target = 0; target < targetCount; ++target)
        addBlock(row, targetSize);
    return row;
}

// GENERIC with 2 targets matches the second row; GENERIC with 0 or 4 matches none and gives null.
const Template* getRuleDisplayPrefab(PanelKind kind, int targetCount)
{
    for (const PanelTemplate& panel : PANELS)
        if (panel.kind == kind && (panel.targetCount == targetCount || kind == PanelKind::TEXT_ONLY))
            return PrefabResourcesUtil::loadPrefabInstance(panel.path, true);
    return nullptr;
}

void registerRuleDisplayTemplates()
{
    for (const PanelTemplate& panel : PANELS)
        registerTemplate(panel.path,
                         [panel](Node& parent) -> Node& { return buildPanel(parent, panel.kind, panel.targetCount); });
}

} // namespace bristlow
