/*
 * Builds the growth line from a localised label and a value in metres.
 */
#include "character/moustache/moustache_length_text.h"

#include "foundation/text/text_util.h"
#include "services/localized.h"

namespace bristlow {

std::string moustacheGrownText(float centimetres)
{
    constexpr float CENTIMETRES_IN_A_METRE = 100;
    const auto words = TextUtil::getTextWithCorrectOriginalWithoutZeroDescenderFontTag;
    const std::string metres = TextUtil::getFloatNumericTextWithCorrectFontTag(centimetres / CENTIMETRES_IN_A_METRE, 2);
    // The label stays outside the bold text, while the number and its unit go inside.
    return words(localized("moustacheLengthGrown") + " : ") +
           TextUtil::getBoldText(metres + words(" " + localized("unit.m")));
}

} // namespace bristlow
