// The one rule behind every count of letters or words. A recipe gives it its sentence, its filler and its counter.
#pragma once

#include "rules/core/grid_filling.h"

namespace bristlow {

/// Makes the next block's content, in reading order, once that block has drawn its colour.
using BlockFiller = std::function<ContentPtr()>;
/// Draws what a grid of so many blocks shares, then hands out its blocks.
using Filler = std::function<BlockFiller(int blockCount)>;

struct Counter {
    OperatorPtr chain;
    Parameters parameters;
};

/// Written once for each rule object, so a letter or a length drawn for it lasts through all its grids.
struct CountRecipe {
    RuleTraits traits;
    RuleSentence sentence;
    Filler filler;
    Counter counter;
};

/// Words take a while to read, so most of their grids stay small.
constexpr RuleTraits smallGridTraits(std::string_view id, PerceivedDifficulty difficulty)
{
    return {id, difficulty, ROW_COLUMN_COUNT_PLAYER_FRIENDLY};
}

class BaseNumberLetterMixCountMatchOperatorCombination : public RandomLineOperatorCombination {
public:
    BaseNumberLetterMixCountMatchOperatorCombination(int gridStyles, int resultStyles, CountRecipe recipe);

    RuleTraits traits() const override { return recipe_.traits; }

protected:
    RuleSentence sentence() const override { return recipe_.sentence; }
    Parameters parameters() const override { return recipe_.counter.parameters; }
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

private:
    CountRecipe recipe_;
};

template <CountRecipe (*writeRecipe)()>
class CountRule : public BaseNumberLetterMixCountMatchOperatorCombination {
public:
    CountRule(int gridStyles, int resultStyles)
        : BaseNumberLetterMixCountMatchOperatorCombination(gridStyles, resultStyles, writeRecipe())
    {
    }
};

} // namespace bristlow
