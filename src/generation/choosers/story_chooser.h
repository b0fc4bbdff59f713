// The story's chooser: it follows the script, and dresses each grid in the colours of its rule's world.
#pragma once

#include "generation/choosers/schedule_choosers.h"
#include "generation/worlds/world_ids.h"

namespace bristlow {

class Marathon_WorldGridCreationCombinationsDecider final : public BasicWorldGridCreationCombinationsDecider {
public:
    explicit Marathon_WorldGridCreationCombinationsDecider(const std::string& worldId);

    using BasicWorldGridCreationCombinationsDecider::getGridCreationInfo;
    std::shared_ptr<GridCreationInfo> getGridCreationInfo(const GridRequest& request) override;

private:
    std::shared_ptr<OperatorCombination> getOperatorCombination(const GridRequest& request,
                                                                const GridDraft& draft) override;

    /// The world of the rule chosen last.
    std::string currentOperatorWorldId_ = BASIC_WORLD_ID;
};

} // namespace bristlow
