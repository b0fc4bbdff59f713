// The operators on whole numbers. Word and picture rules use them too, once they have turned blocks into numbers.
// "The parameter" is a `numberParameter`; the codes are those of number_codes.h.
#pragma once

#include "rules/core/operators/operator_kinds.h"

namespace bristlow {

using NumberGroupOperator = GroupOperator<NumericIntGridBlockContentInfo>;
using NumberMappingOperator = MappingOperator<NumericIntGridBlockContentInfo>;

// --- Tests of each number ---

/// A NUMBER_TYPE.
class OddEvenCheckOperator : public NumberMappingOperator {
public:
    int resultOfBlock(const int& number, const Parameter&) const override;
    int resultOfGroup(const Values& numbers, const Parameter&) const override;
};

/// A NUMBER_TYPE; 0 is positive.
class PositiveNegativeCheckOperator : public NumberMappingOperator {
public:
    int resultOfBlock(const int& number, const Parameter&) const override;
    int resultOfGroup(const Values& numbers, const Parameter&) const override;
};

/// A BLOCK_NUMBER_TYPE.
class EmptyNonEmptyCheckOperator : public NumberMappingOperator {
public:
    int resultOfBlock(const int& number, const Parameter&) const override;
    int resultOfGroup(const Values& numbers, const Parameter&) const override;
};

/// The NUMBER_STATUS of a number beside the parameter. It cannot end a chain.
class LessThanGreaterThanOperator : public NumberMappingOperator {
public:
    int resultOfBlock(const int& number, const Parameter& parameter) const override;
    int resultOfGroup(const Values&, const Parameter&) const override;
};

/// Whether the parameter is there.
class NumberExistsOperator : public NumberMappingOperator {
public:
    static constexpr int FOUND = 1;
    static constexpr int NOT_FOUND = -1;

    int resultOfBlock(const int& number, const Parameter& parameter) const override;
    int resultOfGroup(const Values& numbers, const Parameter& parameter) const override;
};

// --- Digits ---

/// Of a group: that of its first number.
class FirstDigitOperator : public NumberMappingOperator {
public:
    int resultOfBlock(const int& number, const Parameter&) const override;
    int resultOfGroup(const Values& numbers, const Parameter&) const override;
};

/// Of a group: that of its first number.
class LastDigitOperator : public NumberMappingOperator {
public:
    int resultOfBlock(const int& number, const Parameter&) const override;
    int resultOfGroup(const Values& numbers, const Parameter&) const override;
};

// --- Counters ---

/// The numbers that equal the parameter.
class MatchCountOperator : public NumberMappingOperator {
public:
    int resultOfBlock(const int& number, const Parameter& parameter) const override;
};

class AllDigitsCountOperator : public NumberMappingOperator {
public:
    int resultOfBlock(const int& number, const Parameter&) const override;
};

/// The digits that equal the parameter.
class SpecificDigitCountOperator : public NumberMappingOperator {
public:
    int resultOfBlock(const int& number, const Parameter& parameter) const override;
};

/// The digits that differ from the parameter.
class SpecificDigitNotMatchCountOperator : public NumberMappingOperator {
public:
    int resultOfBlock(const int& number, const Parameter& parameter) const override;
};

// --- Arithmetic, which wraps at 32 bits ---

class PlusOperator : public NumberGroupOperator, public IUISymbolOperator {
public:
    int resultOfGroup(const Values& numbers, const Parameter&) const override;
    std::string_view getOperatorUISymbol() const override { return "+"; }
};

/// The first number less all the others.
class MinusOperator : public NumberGroupOperator, public IUISymbolOperator {
public:
    int resultOfGroup(const Values& numbers, const Parameter&) const override;
    std::string_view getOperatorUISymbol() const override { return "-"; }
};

class MultiplicationOperator : public NumberGroupOperator, public IUISymbolOperator {
public:
    int resultOfGroup(const Values& numbers, const Parameter&) const override;
    std::string_view getOperatorUISymbol() const override { return "X"; }
};

// --- Whole groups ---

/// A NUMBERS_ORDER.
class NumbersOrderOperator : public NumberGroupOperator {
public:
    explicit NumbersOrderOperator(bool allowingEquality = false) : allowEquality(allowingEquality) {}

    static NUMBERS_ORDER getOrderOfNumbers(const Values& numbers, bool allowEquality);
    int resultOfGroup(const Values& numbers, const Parameter&) const override;

    /// Whether equal neighbours still count as ordered.
    bool allowEquality;
};

/// A NUMBER_MULTIPLE, of the parameter.
class MultipleCheckOperator : public NumberGroupOperator {
public:
    int resultOfGroup(const Values& numbers, const Parameter& parameter) const override;
};

/// The MIN_MAX_STATUS of the whole line, in the colour of its first block.
class MinMaxWholeGridOperator : public BaseOperator {
public:
    static int getMaxNumberInWholeGrid(const GridBlockMatrix& grid);
    static int getMinNumberInWholeGrid(const GridBlockMatrix& grid);
    static MIN_MAX_STATUS getStatusOfNumbers(const Blocks& blocks, const GridBlockMatrix& grid);

    Results getOperatorResult(const Blocks& blocks, const Parameters&, const GridBlockMatrix& grid) const override;
};

} // namespace bristlow
