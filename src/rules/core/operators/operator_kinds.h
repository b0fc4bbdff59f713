// The kinds of operator, for any kind of content. A concrete operator picks one and supplies its function.
#pragma once

#include "rules/core/operators/operator_util.h"

namespace bristlow {

/// Makes one number of all the blocks of a colour. A follower gets those numbers as its line.
template <class Content>
class GroupOperator : public BaseOperator {
public:
    using Value = ValueOf<Content>;
    using Values = std::vector<Value>;

    virtual int resultOfGroup(const Values& values, const Parameter& parameter) const = 0;

    Results getOperatorResult(const Blocks& blocks, const Parameters& parameters,
                              const GridBlockMatrix& grid) const override
    {
        const Parameter& parameter = OperatorUtil::getCurrentOperatorAdditonalInfo(parameters, chainedIndex());
        Results results = OperatorUtil::resultsPerStyle<Content>(
            blocks, [&](const Values& values) { return resultOfGroup(values, parameter); });
        if (!resultOperator)
            return results;
        return resultOperator->getOperatorResult(OperatorUtil::convertNumericIntResultIntoGridBlockInfo(results),
                                                 parameters, grid);
    }
};

/// Makes a number of each block, and hands that line to its follower. At the end of a chain it works on each
/// colour's group instead, which by default adds those numbers up: this is all that a counter needs.
template <class Content>
class MappingOperator : public GroupOperator<Content> {
public:
    using Value = ValueOf<Content>;
    using Values = std::vector<Value>;

    virtual int resultOfBlock(const Value& value, const Parameter& parameter) const = 0;

    int resultOfGroup(const Values& values, const Parameter& parameter) const override
    {
        int total = 0;
        for (const Value& value : values)
            total += resultOfBlock(value, parameter);
        return total;
    }

    Results getOperatorResult(const Blocks& blocks, const Parameters& parameters,
                              const GridBlockMatrix& grid) const override
    {
        if (!this->resultOperator)
            return GroupOperator<Content>::getOperatorResult(blocks, parameters, grid);
        const Parameter& parameter = OperatorUtil::getCurrentOperatorAdditonalInfo(parameters, this->chainedIndex());
        const Blocks numbers = OperatorUtil::mapBlocks<Content>(
            blocks, [&](const Value& value) { return numberContent(resultOfBlock(value, parameter)); });
        return this->resultOperator->getOperatorResult(numbers, parameters, grid);
    }
};

/// Makes another content of the same kind of each block, such as its words' first letters. It needs a follower.
template <class Content>
class RewritingOperator : public BaseOperator {
public:
    using Value = ValueOf<Content>;

    virtual Value rewrite(const Value& value, const Parameter& parameter) const = 0;

    Results getOperatorResult(const Blocks& blocks, const Parameters& parameters,
                              const GridBlockMatrix& grid) const override
    {
        if (!resultOperator)
            throw std::logic_error("result operator can not be null");
        const Parameter& parameter = OperatorUtil::getCurrentOperatorAdditonalInfo(parameters, chainedIndex());
        const Blocks rewritten = OperatorUtil::mapBlocks<Content>(
            blocks, [&](const Value& value) { return std::make_shared<Content>(rewrite(value, parameter)); });
        return resultOperator->getOperatorResult(rewritten, parameters, grid);
    }
};

} // namespace bristlow
