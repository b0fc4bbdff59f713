/*
 * Counts the cells of a random grid that fit one description, and rates the rule by its group id.
 * The template picked at construction yields a preset with two halves: the description feeds the
 * sentence and the operator's parameter, while the chances feed the grid. Sentence and parameter
 * both go through getMatchInfo, so what the player reads and what is counted stay the same in each
 * language.
 */
#include "rules/text/boxes/box_rule.h"

#include "foundation/localization/localization_manager.h"
#include "rules/sentences/box_sentences.h"
#include "rules/text/operators/box_count_operators.h"
#include "rules/text/text_rule_ids.h"

#include <algorithm>
#include <array>

namespace bristlow {
namespace {

using enum OPERATOR_COMBINATION_PERCEIVED_DIFFICULTY;

// Each row holds a group id, a template id and a difficulty. traits() takes the first row with a
// matching id, so ids must not repeat. Difficulty grows with the conditions added to the plain
// count: "B__NumLet__Mir" has one and is NORMAL, "B__NumLet__Mir__UL" has two and is HARD.
constexpr auto GROUPS = std::to_array<BoxGroup>({
    {BOXED_UNBOXED_NUM_LET_COMPOSITE_OPERATOR_COMBINATION_ID, "B__NumLet", EASY},
    {BOXED_EMPTY_OPERATOR_COMBINATION_ID, "B_Emp", EASY},
    {BOXED_UNBOXED_NUM_LET_MIRRORED_COMPOSITE_OPERATOR_COMBINATION_ID, "B__NumLet__Mir", NORMAL},
    {BOXED_UNBOXED_NUM_LET_UNMIRRORED_COMPOSITE_OPERATOR_COMBINATION_ID, "B__NumLet__NotMir", NORMAL},
    {BOXED_UNBOXED_NUM_LET_INVERTED_COMPOSITE_OPERATOR_COMBINATION_ID, "B__NumLet__Inv", NORMAL},
    {BOXED_UNBOXED_NUM_LET_NOT_INVERTED_COMPOSITE_OPERATOR_COMBINATION_ID, "B__NumLet__NotInv", NORMAL},
    {BOXED_UNBOXED_NUM_LET_UNDERLINED_COMPOSITE_OPERATOR_COMBINATION_ID, "B__NumLet__UL", NORMAL},
    {BOXED_UNBOXED_NUM_LET_NOT_UNDERLINED_COMPOSITE_OPERATOR_COMBINATION_ID, "B__NumLet__NotUL", NORMAL},
    {BOXED_UNBOXED_NUM_LET_MIRRORED_UNDERLINED_COMPOSITE_OPERATOR_COMBINATION_ID, "B__NumLet__Mir__UL", HARD},
    {BOXED_UNBOXED_NUM_LET_UNMIRRORED_UNDERLINED_COMPOSITE_OPERATOR_COMBINATION_ID, "B__NumLet__NotMir__UL", HARD},
    {BOXED_UNBOXED_NUM_LET_MIRRORED_NOT_UNDERLINED_COMPOSITE_OPERATOR_COMBINATION_ID, "B__NumLet__Mir__NotUL", HARD},
    {BOXED_UNBOXED_NUM_LET_UNMIRRORED_NOT_UNDERLINED_COMPOSITE_OPERATOR_COMBINATION_ID, "B__NumLet__NotMir__NotUL",
     HARD},
    {NUM_LET_ITALIC_COMPOSITE_OPERATOR_COMBINATION_ID, "NumLet__Ita", NORMAL},
    {NUM_LET_NOT_ITALIC_COMPOSITE_OPERATOR_COMBINATION_ID, "NumLet__NotIta", NORMAL},
    {NUM_LET_UNDERLINED_ITALIC_COMPOSITE_OPERATOR_COMBINATION_ID, "NumLet__UL__Ita", HARD},
    {NUM_LET_NOT_UNDERLINED_ITALIC_COMPOSITE_OPERATOR_COMBINATION_ID, "NumLet__NotUL__Ita", HARD},
    {NUM_LET_UNDERLINED_NOT_ITALIC_COMPOSITE_OPERATOR_COMBINATION_ID, "NumLet__UL__NotIta", HARD},
    {NUM_LET_NOT_UNDERLINED_NOT_ITALIC_COMPOSITE_OPERATOR_COMBINATION_ID, "NumLet__NotUL__NotIta", HARD},
});

} // namespace

std::span<const BoxGroup> boxGroups()
{
    // The span views a constant that lives as long as the program, so callers may keep it.
    return GROUPS;
}

// The template decides what is drawn and counted; the group id only serves traits(). An unknown
// template throws while the members are being set up, so no half-built rule remains.
BoxRule::NumberLetterBoxMixCountMatchOperatorCombinationTemplate(std::string_view groupId, std::string_view templateId,
                                                                 int gridStyles, int resultStyles)
    : RandomLineOperatorCombination(gridStyles, resultStyles), compositeGroupIdInUse_(groupId),
      preset_(boxPresetOf(templateId))
{
    useChain(NumberLetterBoxCountOperator{});
}

RuleTraits BoxRule::traits() const
{
    // A group id without a row is accepted and rated NORMAL.
    const auto* group = std::ranges::find(GROUPS, compositeGroupIdInUse_, &BoxGroup::id);
    return {compositeGroupIdInUse_, group == GROUPS.end() ? NORMAL : group->difficulty,
            ROW_COLUMN_COUNT_PLAYER_FRIENDLY};
}

RuleSentence BoxRule::sentence() const
{
    return getRuleTextBasedOnMatchInfo(getMatchInfo());
}

Parameters BoxRule::parameters() const
{
    return {matchParameter(getMatchInfo())};
}

GridBlockMatrix BoxRule::generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles)
{
    // The position plays no part: each block gets one cell drawn by itself. How many cells match
    // is therefore left to chance, and the operator has to count them.
    return fillGrid(numRows, numColumns, styles, [this](int, int) {
        return std::make_shared<NumberLetterBoxGridBlockContentInfo>(
            std::vector{getCreationInfoHelper(preset_.chances)});
    });
}

BoxCell BoxRule::getMatchInfo() const
{
    // Changing a copy leaves the preset whole, so a later switch of language is followed at the
    // next call.
    BoxCell description = preset_.matchInfo;
    // Outside English the grid holds nothing but digits.
    if (description.contentTypeStatus && !LocalizationManager::isCurrentLanguageEnglish())
        description.contentTypeStatus = CONTENT_TYPE_STATUS::NUMBER_ONLY;
    return description;
}

} // namespace bristlow
