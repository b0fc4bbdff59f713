// A short name for the lookup that the services make on nearly every line.
#pragma once

#include "foundation/localization/localization_manager.h"

namespace bristlow {

inline std::string localized(std::string_view key, const LocalizationManager::Replacements& replacements = {})
{
    return LocalizationManager::getLocalizedTextWrappedInCorrectFont(key, replacements);
}

} // namespace bristlow
