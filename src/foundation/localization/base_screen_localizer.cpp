/*
 * Registers each localizer for the language notification at creation, so that every dispatch runs
 * its `setupLocalizedText` again. The texts and fonts themselves come from LocalizationManager.
 */
#include "foundation/localization/base_screen_localizer.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/notifications/notification_center.h"

namespace bristlow {

void BaseScreenLocalizer::onCreate()
{
    SynchronousNotificationCenter::registerForNotification(*this, LocalizationManager::LANGUAGE_CHANGED_NOTIFICATION,
                                                           [this] { setupLocalizedText(); });
}

void BaseScreenLocalizer::fill(std::initializer_list<Row> rows)
{
    for (const Row& row : rows)
        for (const auto& label : row.labels)
            LocalizationManager::setupTextGUIWithLocalizedTextForCurrentLanguage(label, row.key);
}

void SingleTextGUILocalizer::setupLocalizedText()
{
    // An empty key or label changes nothing, so a label keeps the text it has until a key is set.
    LocalizationManager::setupTextGUIWithLocalizedTextForCurrentLanguage(textGUI, localizationKey, replacements);
}

} // namespace bristlow
