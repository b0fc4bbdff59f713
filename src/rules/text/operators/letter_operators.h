// The operators that look at the letters of a block's words. They read the stored text, whatever case is shown.
#pragma once

#include "rules/text/operators/text_parameters.h"

namespace bristlow {

class AllLettersCountOperator : public MappingOperator<WordsContent> {
public:
    int resultOfBlock(const Value& words, const Parameter&) const override;
};

/// Takes a `letterParameter`.
class SpecificLetterCountOperator : public MappingOperator<WordsContent> {
public:
    int resultOfBlock(const Value& words, const Parameter& parameter) const override;
};

/// Cuts every word down to its first letter.
class FirstLetterOperator : public RewritingOperator<WordsContent> {
public:
    Value rewrite(const Value& words, const Parameter&) const override;
};

/// Cuts every word down to its last letter.
class LastLetterOperator : public RewritingOperator<WordsContent> {
public:
    Value rewrite(const Value& words, const Parameter&) const override;
};

} // namespace bristlow
