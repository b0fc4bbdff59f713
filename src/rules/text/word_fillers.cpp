/*
 * Turns words into block contents and supplies the fillers that decide which word each block
 * shows. A filler is called once for a grid, with its block count, and returns a function that
 * then makes one block at a time. fromTwoPools draws its words up front and hands them out by coin
 * toss, while blockByBlock draws nothing until a block asks.
 */
#include "rules/text/word_fillers.h"

#include "engine/core/random.h"
#include "rules/text/operators/text_parameters.h"

namespace bristlow {

ContentPtr wordsContent(std::vector<CellWord> words)
{
    auto content = std::make_shared<WordsContent>(std::move(words));
    // WordsContent starts with the usual gap, which spacedWordContent keeps when it is given none,
    // so closing the letters up means clearing it.
    content->characterSpacing.reset();
    return content;
}

ContentPtr spacedWordContent(CellWord word, std::optional<float> characterSpacing)
{
    auto content = std::make_shared<WordsContent>(std::vector<CellWord>{std::move(word)});
    if (characterSpacing)
        content->characterSpacing = characterSpacing;
    return content;
}

CellWord inCase(CellWord word, ALPHABET_CASE_STATUS letterCase)
{
    for (BoxCell& cell : word)
        cell.caseStatus = letterCase;
    return word;
}

BoxCell anyLetter()
{
    BoxCell description;
    description.emptyStatus = EMPTY_STATUS::NOT_EMPTY;
    description.contentTypeStatus = CONTENT_TYPE_STATUS::ALPHABET_ONLY;
    return description;
}

ContentPtr inCapitals(const std::string& word)
{
    return wordsContent({inCase(Words::convertStringIntoGridBlockCreationInfo(word), ALPHABET_CASE_STATUS::UPPERCASE)});
}

ContentPtr inCapitalsWithLetterTypes(const std::string& word)
{
    return wordsContent(
        {inCase(Words::convertStringIntoGridBlockCreationInfo(word, true), ALPHABET_CASE_STATUS::UPPERCASE)});
}

Filler fromTwoPools(TwoPools recipe)
{
    return [recipe = std::move(recipe)](int blockCount) -> BlockFiller {
        if (recipe.drawsWordsPerBlock)
            for (int block = 0; block < blockCount; ++block)
                Random::range(1, 2);
        // With a share of 5 in 9 blocks, SECOND_POOL asks for 4 first words and 5 second ones; the
        // two numbers add up to blockCount either way.
        const int share = drawCountedShare(blockCount);
        const bool firstHasShare = recipe.share == ShareOf::FIRST_POOL;
        WordPools pools =
            recipe.drawPools(firstHasShare ? share : blockCount - share, firstHasShare ? blockCount - share : share);
        return [pools = std::move(pools), look = recipe.look, nextFirst = std::size_t{0},
                nextSecond = std::size_t{0}]() mutable {
            const bool firstLasts = nextFirst < pools.first.size();
            const bool secondLasts = nextSecond < pools.second.size();
            // The coin is tossed only while both pools last. After that the other pool serves the
            // rest, and a call beyond the last word throws from at.
            const bool takesSecond = secondLasts && (!firstLasts || Random::range(0, 2) == 1);
            return look(takesSecond ? pools.second[nextSecond++] : pools.first.at(nextFirst++));
        };
    };
}

Filler blockByBlock(std::function<ContentPtr()> drawBlock)
{
    return [drawBlock = std::move(drawBlock)](int) -> BlockFiller { return drawBlock; };
}

} // namespace bristlow
