// How a rule tells its operators which cells or words it is after.
#pragma once

#include "grid/contents/box_contents.h"
#include "rules/core/operators/operator_kinds.h"

namespace bristlow {

using WordsContent = TextBasedNumberLetterBoxGridBlockContentInfo;

struct NumberLetterBoxOperatorComboAdditionInfo : NumericIntOperatorComboAdditionInfo {
    NumberLetterBoxOperatorComboAdditionInfo(BoxCell matchInfo, int additionalNumericInfo)
        : NumericIntOperatorComboAdditionInfo(additionalNumericInfo), matchInfoValue(std::move(matchInfo))
    {
    }

    BoxCell matchInfoValue;
};

struct TextBasedNumberLetterBoxOperatorComboAdditionInfo : Parameter {
    explicit TextBasedNumberLetterBoxOperatorComboAdditionInfo(std::vector<CellWord> words)
        : matchInfoValue(std::move(words))
    {
    }

    std::vector<CellWord> matchInfoValue;
};

/// Whether a letter is counted, or everything but that letter.
enum class ExistStatus { THE_LETTER, ALL_OTHERS };

inline ParameterPtr matchParameter(BoxCell description)
{
    return std::make_shared<NumberLetterBoxOperatorComboAdditionInfo>(std::move(description), 0);
}

inline ParameterPtr letterParameter(char letter, ExistStatus counted)
{
    return std::make_shared<NumberLetterBoxOperatorComboAdditionInfo>(BoxCell(std::string(1, letter)), codeOf(counted));
}

/// Null for a parameter of another kind.
inline const BoxCell* cellIn(const Parameter& parameter)
{
    const auto* record = dynamic_cast<const NumberLetterBoxOperatorComboAdditionInfo*>(&parameter);
    return record ? &record->matchInfoValue : nullptr;
}

} // namespace bristlow
