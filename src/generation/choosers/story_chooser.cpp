#include "generation/choosers/story_chooser.h"

#include "engine/core/random.h"
#include "generation/choosers/rule_factory.h"
#include "generation/choosers/story_rounds.h"
#include "generation/choosers/story_rules.h"
#include "generation/worlds/world_catalogue.h"
#include "rules/core/grid_creation_info.h"

#include <map>

namespace bristlow {
namespace {

constexpr int FIRST_LEVEL_WITH_ONE_WAY_RULES = 3;
/// Beyond the story's own levels: only a world that borrows its rounds gets this far.
constexpr int OPERATOR_SWITCH_LEVEL = 25;

/// An endless world that borrows rounds runs off the end of the script, and then takes any.
ZestrunRoundDetails roundFor(int gridNumber)
{
    const auto rounds = roundDetails100();
    return gridNumber >= 1 && gridNumber <= std::ssize(rounds) ? rounds[gridNumber - 1] : Random::pick(rounds);
}

/// A round's rule is built by asking the worlds' factories in turn until one knows it, and each draws a way to swipe
/// before it looks at the rule. This is how many are asked for a rule of each world.
int factoriesAskedFor(const std::string& worldId)
{
    static const std::map<std::string, int> CHAIN{
        {BASIC_WORLD_ID, 1},      {NUMBERS_I_WORLD_ID, 2},   {NUMBERS_II_WORLD_ID, 2},
        {ALPHABET_I_WORLD_ID, 4}, {ALPHABET_II_WORLD_ID, 4}, {SHAPES_WORLD_ID, 6},
        {CIRCLES_WORLD_ID, 7},    {TIME_WORLD_ID, 8},        {NUMBERS_LETTERS_BOX_WORLD_ID, 9},
        {MOVING_WORLD_ID, 10},
    };
    const auto link = CHAIN.find(worldId);
    return link == CHAIN.end() ? static_cast<int>(CHAIN.size()) : link->second;
}

/// Null for an arithmetic round.
RulePtr getOperatorCombinationForWorldIdAndComboId(const ZestrunRoundDetails& round, bool anyKind, RuleOptions options)
{
    const ScheduleEntry* entry = getWrapperForOpComboId(round.worldId, round.operatorCombinationId);
    if (!entry)
        return nullptr;
    // The last factory's draw is the one that counts.
    for (int factory = factoriesAskedFor(round.worldId); factory > 0; --factory)
        options.kind = getOperatorCombinationRowColumnType(anyKind, anyKind);
    return instantiateOperatorCombinationUsingId(entry->operatorCombinationId, options);
}

} // namespace

Marathon_WorldGridCreationCombinationsDecider::Marathon_WorldGridCreationCombinationsDecider(const std::string& worldId)
    : BasicWorldGridCreationCombinationsDecider(worldId)
{
    keepToOwnRules();
}

std::shared_ptr<GridCreationInfo>
Marathon_WorldGridCreationCombinationsDecider::getGridCreationInfo(const GridRequest& request)
{
    auto recipe = BasicWorldGridCreationCombinationsDecider::getGridCreationInfo(request);
    // From the catalogue, because the worlds manager lists the alphabet worlds only in English.
    *recipe->gridStyleInfo = findWorldDefinition(currentOperatorWorldId_)->theme();
    return recipe;
}

RulePtr Marathon_WorldGridCreationCombinationsDecider::getOperatorCombination(const GridRequest& request,
                                                                              const GridDraft& draft)
{
    const int level = request.currentLevelNum;
    const ZestrunRoundDetails round = roundFor(request.overallGridNumberInWorld());
    const bool anyKind = level >= FIRST_LEVEL_WITH_ONE_WAY_RULES;
    RulePtr rule = getOperatorCombinationForWorldIdAndComboId(
        round, anyKind, {.gridStyles = draft.maxColorStylesToUse, .resultStyles = draft.maxResultColorStyles});
    currentOperatorWorldId_ = rule ? round.worldId : BASIC_WORLD_ID;
    if (!rule)
        rule = getStandardOperatorCombination(level, draft.maxColorStylesToUse, draft.maxResultColorStyles,
                                              OPERATOR_SWITCH_LEVEL);
    fixNumberGeneratorBasedOnOperatorCombination(level, *rule, draft.numberGenerator);
    return rule;
}

} // namespace bristlow
