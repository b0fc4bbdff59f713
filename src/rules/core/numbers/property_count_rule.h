// The base of the rules that come in pairs: one counts the numbers with some property, its mirror those without.
#pragma once

#include "rules/core/grid_filling.h"

namespace bristlow {

class PropertyCountOperatorCombination : public BaseAbstractNumericOperatorCombinationTemplate {
public:
    using BaseAbstractNumericOperatorCombinationTemplate::BaseAbstractNumericOperatorCombinationTemplate;

protected:
    /// False in the mirror.
    virtual bool countsProperty() const { return true; }
    virtual Numbers numbersWithProperty(int count) = 0;
    virtual Numbers numbersWithoutProperty(int count) = 0;

    /// Of the two marks that the chain gives a block, the one to count.
    template <class Mark>
    ParameterPtr countedMark(Mark with, Mark without) const
    {
        return numberParameter(countsProperty() ? with : without);
    }

    Numbers generateNumbers(int numRows, int numColumns) override;
};

} // namespace bristlow
