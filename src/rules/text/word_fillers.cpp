#include "rules/text/word_fillers.h"

#include "engine/core/random.h"
#include "rules/text/operators/text_parameters.h"

#include <algorithm>

namespace bristlow {

ContentPtr wordsContent(std::vector<CellWord> words)
{
    auto content = std::make_shared<WordsContent>(std::move(words));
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

Filler fromTwoPools(PoolSource drawPools, WordLook look)
{
    return [drawPools = std::move(drawPools), look = std::move(look)](int blockCount) {
        const int share = drawCountedShare(blockCount);
        const WordPools pools = drawPools(share, blockCount - share);
        std::size_t nextCounted = 0;
        std::size_t nextOther = 0;
        std::vector<ContentPtr> contents;
        while (std::ssize(contents) < blockCount) {
            const bool takesCounted =
                nextCounted < pools.counted.size() && (nextOther == pools.others.size() || Random::range(0, 2) == 0);
            contents.push_back(look(takesCounted ? pools.counted[nextCounted++] : pools.others.at(nextOther++)));
        }
        return contents;
    };
}

Filler blockByBlock(std::function<ContentPtr()> drawBlock)
{
    return [drawBlock = std::move(drawBlock)](int blockCount) {
        std::vector<ContentPtr> contents(blockCount);
        std::ranges::generate(contents, drawBlock);
        return contents;
    };
}

} // namespace bristlow
