// The choosers of the worlds without rules of their own, which borrow every grid.
#pragma once

#include "generation/choosers/schedule_choosers.h"

#include <map>

namespace bristlow {

class MixedWorldGridCreationCombinationsDecider : public BasicWorldGridCreationCombinationsDecider {
public:
    using BasicWorldGridCreationCombinationsDecider::BasicWorldGridCreationCombinationsDecider;

private:
    bool isPreviousWorldOperatorCombinationNeeded(const GridRequest&) const final { return true; }
    /// Reached only when there is no world to borrow from; throws std::logic_error.
    std::shared_ptr<OperatorCombination> getOperatorCombination(const GridRequest&, const GridDraft&) final;
};

/// Any earlier world, the story included, all with the same chance.
class EndlessMixed_WorldGridCreationCombinationsDecider final : public MixedWorldGridCreationCombinationsDecider {
public:
    using MixedWorldGridCreationCombinationsDecider::MixedWorldGridCreationCombinationsDecider;

private:
    std::shared_ptr<GridCreationInfo> getGridCreationInfoFromPreviousWorld(const GridRequest& request) override;
};

/// The basic world, with one or two grids of the numbers worlds in each level after the first.
class NumbersOnlyMixed_WorldGridCreationCombinationsDecider final : public MixedWorldGridCreationCombinationsDecider {
public:
    using MixedWorldGridCreationCombinationsDecider::MixedWorldGridCreationCombinationsDecider;

    /// A new draw of the world that lends each grid of the level, in grid order.
    static std::vector<std::string> configureWorldIdsForGridsInLevel(int levelNum);

private:
    std::shared_ptr<GridCreationInfo> getGridCreationInfoFromPreviousWorld(const GridRequest& request) override;

    /// By level, the lender of each grid.
    std::map<int, std::vector<std::string>> levelGridsWorldIds_;
};

} // namespace bristlow
