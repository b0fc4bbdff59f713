/*
 * A drop-down position is an index into the supported languages, so both functions rely on that
 * list keeping its order. A choice switches the language and then rebuilds the options.
 */
#include "foundation/localization/language_selector.h"

#include "engine/widgets/drop_down.h"
#include "foundation/localization/localization_manager.h"

namespace bristlow {

void LanguageSelector::onStart()
{
    fillOptions();
    languageDropDown->changed.connect(*this, [this](int position) { choose(position); });
}

void LanguageSelector::fillOptions()
{
    std::vector<std::string> names;
    int current = 0;
    for (const Language& language : LocalizationManager::getSupportedLanguages()) {
        // The dereference is sound because without a manager the list is empty and the loop never
        // runs. If the current language is not in the list, position 0 is shown.
        if (language == *LocalizationManager::currentLanguage())
            current = static_cast<int>(names.size());
        names.push_back(language.displayName());
    }
    languageDropDown->setOptions(std::move(names));
    languageDropDown->show(current);
}

void LanguageSelector::choose(int position)
{
    const auto languages = LocalizationManager::getSupportedLanguages();
    if (position < 0 || position >= std::ssize(languages))
        return;
    LocalizationManager::setCurrentLanguage(languages[position]);
    fillOptions();
}

} // namespace bristlow
