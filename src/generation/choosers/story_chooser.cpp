#include "generation/choosers/story_chooser.h"

#include "engine/core/random.h"
#include "generation/choosers/rule_factory.h"
#include "generation/choosers/story_rounds.h"
#include "generation/choosers/story_rules.h"
#include "generation/worlds/world_catalogue.h"
#include "rules/core/grid_creation_info.h"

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

/// Null for an arithmetic round.
RulePtr getOperatorCombinationForWorldIdAndComboId(const ZestrunRoundDetails& round, const RuleOptions& options)
{
    const ScheduleEntry* entry = getWrapperForOpComboId(round.worldId, round.operatorCombinationId);
    return entry ? instantiateOperatorCombinationUsingId(entry->operatorCombinationId, options) : nullptr;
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
    RulePtr rule =
        getOperatorCombinationForWorldIdAndComboId(round, {getOperatorCombinationRowColumnType(anyKind, anyKind),
                                                           draft.maxColorStylesToUse, draft.maxResultColorStyles});
    currentOperatorWorldId_ = rule ? round.worldId : BASIC_WORLD_ID;
    if (!rule)
        rule = getStandardOperatorCombination(level, draft.maxColorStylesToUse, draft.maxResultColorStyles,
                                              OPERATOR_SWITCH_LEVEL);
    fixNumberGeneratorBasedOnOperatorCombination(level, *rule, draft.numberGenerator);
    return rule;
}

} // namespace bristlow
