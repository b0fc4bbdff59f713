// An operator is one step of a rule's computation over a line. Steps are chained, and each reads the parameter at
// its own place in the chain.
#pragma once

#include "rules/core/number_codes.h"
#include "rules/core/result_grid_block_info.h"
#include "rules/core/swipe.h"

#include <string_view>

namespace bristlow {

/// The base of all operator parameters.
struct BaseOperatorCombinationAdditionalInfo {
    virtual ~BaseOperatorCombinationAdditionalInfo() = default;
};

using Parameter = BaseOperatorCombinationAdditionalInfo;
using ParameterPtr = std::shared_ptr<const Parameter>;
/// One for each step of a chain; those at the end may be left out.
using Parameters = std::vector<ParameterPtr>;

/// Keeps the place of a step that takes no parameter.
inline const ParameterPtr EMPTY_OBJECT = std::make_shared<Parameter>();

struct NumericIntOperatorComboAdditionInfo : Parameter {
    explicit NumericIntOperatorComboAdditionInfo(int value) : additionalInfoValue(value) {}

    int additionalInfoValue;
};

/// From a number or from an enumerator.
template <class Value>
ParameterPtr numberParameter(Value value)
{
    return std::make_shared<NumericIntOperatorComboAdditionInfo>(static_cast<int>(value));
}

/// Nothing for a parameter of another kind.
inline std::optional<int> numberIn(const Parameter& parameter)
{
    const auto* number = dynamic_cast<const NumericIntOperatorComboAdditionInfo*>(&parameter);
    return number ? std::optional(number->additionalInfoValue) : std::nullopt;
}

class IOperator {
public:
    virtual ~IOperator() = default;

    virtual int chainedIndex() const = 0;
    virtual void setChainedIndex(int index) = 0;
    /// As a rule one result for each colour, in the order in which the line meets them.
    virtual Results getOperatorResult(const Blocks& blocks, const Parameters& parameters,
                                      const GridBlockMatrix& grid) const = 0;
};

using OperatorPtr = std::shared_ptr<IOperator>;

/// An operator whose sign is shown beside the grid.
class IUISymbolOperator {
public:
    virtual ~IUISymbolOperator() = default;
    virtual std::string_view getOperatorUISymbol() const = 0;
};

class BaseOperator : public IOperator {
public:
    int chainedIndex() const final { return chainedIndex_; }
    void setChainedIndex(int index) final { chainedIndex_ = index; }

    /// The next step, if there is one.
    OperatorPtr resultOperator;

private:
    int chainedIndex_ = 0;
};

/// Links copies of the steps, numbering them from `firstIndex`.
template <class Step, class... Rest>
std::shared_ptr<Step> chainFrom(int firstIndex, const Step& step, const Rest&... rest)
{
    auto head = std::make_shared<Step>(step);
    head->setChainedIndex(firstIndex);
    if constexpr (sizeof...(rest) > 0)
        head->resultOperator = chainFrom(firstIndex + 1, rest...);
    return head;
}

/// Such as `chainOf(OddEvenCheckOperator{}, MatchCountOperator{})`.
template <class... Steps>
auto chainOf(const Steps&... steps)
{
    return chainFrom(0, steps...);
}

} // namespace bristlow
