// Count the characters that are boxed, mirrored, upside down, underlined or italic, or that are not.
#pragma once

#include "rules/core/grid_filling.h"
#include "rules/text/boxes/box_presets.h"

#include <span>

namespace bristlow {

/// What the worlds schedule and the player's counts are saved under.
struct BoxGroup {
    std::string_view id;
    std::string_view templateId;
    PerceivedDifficulty difficulty;
};

std::span<const BoxGroup> boxGroups();

class NumberLetterBoxMixCountMatchOperatorCombinationTemplate : public RandomLineOperatorCombination {
public:
    /// Any template will do, whichever the group. Throws std::invalid_argument for an unknown one.
    NumberLetterBoxMixCountMatchOperatorCombinationTemplate(std::string_view groupId, std::string_view templateId,
                                                            int gridStyles, int resultStyles);

    RuleTraits traits() const override;

protected:
    RuleSentence sentence() const override;
    Parameters parameters() const override;
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

private:
    BoxCell getMatchInfo() const;

    std::string compositeGroupIdInUse_;
    BoxPreset preset_;
};

using BoxRule = NumberLetterBoxMixCountMatchOperatorCombinationTemplate;

} // namespace bristlow
