// Short names for the lookups that the services make on nearly every line.
#pragma once

#include "foundation/localization/localization_manager.h"

namespace bristlow {

inline std::string localized(std::string_view key, const LocalizationManager::Replacements& replacements = {})
{
    return LocalizationManager::getLocalizedTextWrappedInCorrectFont(key, replacements);
}

/// Without a font's tags, for a text that leaves the game or is not shown as it stands.
inline std::string localizedPlain(std::string_view key, const LocalizationManager::Replacements& replacements = {})
{
    return LocalizationManager::getLocalizedTextForCurrentLanguage(key, replacements);
}

} // namespace bristlow
