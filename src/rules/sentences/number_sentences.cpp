#include "rules/sentences/number_sentences.h"

namespace bristlow {

RuleSentence getOddNumbersCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Blocks with Odd Numbers ")}};
}

RuleSentence getEvenNumbersCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Blocks with Even Numbers ")}};
}

} // namespace bristlow
