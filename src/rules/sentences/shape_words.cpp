/*
 * Puts together a shape's localized name and marks it as a sentence value, so that one translated
 * sentence can serve many shapes.
 */
#include "rules/sentences/shape_words.h"

#include "foundation/localization/localization_manager.h"

namespace bristlow {

std::string shapeName(SHAPE_FORM_TYPE form, std::string_view nounKey)
{
    const auto word = [](std::string_view key) {
        return LocalizationManager::getLocalizedTextWrappedInCorrectFont(key);
    };
    // Form and noun are looked up separately and joined in this order in every language.
    switch (form) {
    case SHAPE_FORM_TYPE::FILLED_ONLY: return word("filled") + " " + word(nounKey);
    case SHAPE_FORM_TYPE::BORDERED_ONLY: return word("solidBorder") + " " + word(nounKey);
    case SHAPE_FORM_TYPE::DASHED_BORDERED: return word("dashedBorder") + " " + word(nounKey);
    default: return word(nounKey);
    }
}

Fragment shapeWords(std::string words)
{
    // English words may be set in small capitals; translated ones must keep their case.
    if (LocalizationManager::isCurrentLanguageEnglish())
        return asValue(highlight(std::move(words)));
    return asValue(translated(std::move(words)));
}

} // namespace bristlow
