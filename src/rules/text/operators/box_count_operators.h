// The operators that count what agrees with a description, which they get as a `matchParameter`.
#pragma once

#include "rules/text/operators/text_parameters.h"

namespace bristlow {

/// Single cells, in box blocks and in word blocks alike.
class NumberLetterBoxCountOperator : public BaseOperator {
public:
    Results getOperatorResult(const Blocks& blocks, const Parameters& parameters,
                              const GridBlockMatrix&) const override;

protected:
    virtual int getMatchCount(const Blocks& blocks, const BoxCell& description) const;
};

/// Words whose every letter agrees.
class WordBasedNumberLetterBoxCountOperator : public NumberLetterBoxCountOperator {
protected:
    int getMatchCount(const Blocks& blocks, const BoxCell& description) const override;
};

} // namespace bristlow
