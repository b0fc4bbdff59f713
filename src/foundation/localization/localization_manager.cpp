/*
 * Holds the current language and its table of texts, and puts those texts into labels. `use` is
 * the one place where the language changes: it loads the table, saves the choice and notifies the
 * screens, which then fill their labels again through the static functions here. A text passes
 * from the table through placeholder replacement and then, if the language names a font, through a
 * font tag. The static functions work through the live manager and mostly give empty results
 * without one.
 */
#include "foundation/localization/localization_manager.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/settings/application_constants.h"
#include "foundation/text/text_util.h"

#include <nlohmann/json.hpp>

namespace bristlow {
namespace {

using Table = std::unordered_map<std::string, std::string>;

constexpr const char* KEY_PREFIX = "com.tovarel.mrbristlow2.";

/// A member that is no text, such as a bare number, counts as its JSON text: one slip must not empty the table.
Table tableOf(const nlohmann::json& members)
{
    // An array would otherwise pass as a table, with its indexes "0", "1" and so on as keys.
    if (!members.is_object())
        throw std::runtime_error("the texts are not one object");
    Table table;
    for (const auto& [key, value] : members.items())
        table.emplace(key, value.is_string() ? value.get<std::string>() : value.dump());
    return table;
}

// A file that is missing, malformed or of the wrong shape ends as an empty table and a log entry,
// so the game goes on with empty texts.
Table loadLocalizedDictionary(const std::string& file)
{
    try {
        const auto json = readAsset(file);
        if (!json)
            throw std::runtime_error("the file cannot be read");
        return tableOf(nlohmann::json::parse(*json));
    } catch (const std::exception& error) {
        logErrorOnce(fmt::format("Could not load the texts in {}: {}", file, error.what()));
        return {};
    }
}

// The preparation covers the table's own texts only. Replacements are inserted later, at lookup,
// and do not pass through `prepareText`.
Table retrieveLocalizedTextForLanguage(const Language& language)
{
    Table table = loadLocalizedDictionary(std::string(language.localizationFilePath) + ".json");
    if (language.prepareText)
        for (auto& entry : table)
            entry.second = language.prepareText(entry.second);
    return table;
}

std::string lookUp(const Table& table, std::string_view key)
{
    if (const auto entry = table.find(LocalizationManager::getFullLocalizationKey(key)); entry != table.end())
        return entry->second;
    // A table that failed to load has been reported already.
    if (!table.empty() && !key.empty())
        logErrorOnce(fmt::format("There is no text for the key \"{}\"", key));
    return {};
}

std::string getPlaceholderValueText(std::size_t index)
{
    // Doubled braces are fmt's escape for a literal one, so index 0 gives "{0}".
    return fmt::format("{{{}}}", index);
}

bool hasTitleFont(const Label& label)
{
    const std::string& font = label.style().font;
    return font == TextUtil::TEXT_HEADLINE_TITLE_FONT_NAME || font == TextUtil::TEXT_GAME_NAME_TITLE_FONT_NAME;
}

} // namespace

LocalizationManager::LocalizationManager(std::vector<Language> supportedLanguages)
    : supportedLanguages_(std::move(supportedLanguages))
{
}

void LocalizationManager::onCreate()
{
    // Must come before `use`: the listeners it notifies read the language and the texts through
    // this handle, and would find neither.
    currentLocalizationManager = this;
    use(startingLanguage());
}

// A saved language wins, then the device's, then the default for the store. A saved id that is no
// longer supported skips the device's language and ends in English, which is returned even if the
// build does not list it.
Language LocalizationManager::startingLanguage() const
{
    std::string id = retrieveLastUsedLanguage();
    if (id.empty()) {
        const std::string deviceLanguage = ports().device->languageCode();
        // The check for an empty device code matters because Hindi has an empty `systemLanguage`
        // and would match it.
        for (const Language& language : supportedLanguages_)
            if (!deviceLanguage.empty() && language.systemLanguage == deviceLanguage)
                return language;
        id = ApplicationConstants::isKestrovaChinaAndroidStore() ? Language::CHINESE_SIMPLIFIED_LANG_ID
                                                                 : Language::ENG_US_UK_LANG_ID;
    }
    for (const Language& language : supportedLanguages_)
        if (language.id == id)
            return language;
    return EnglishLanguage;
}

// The language and its table must both be in place before the notification, since listeners read
// them at once. The language picked at the first start is saved too, so from then on the saved id
// decides, not the device.
void LocalizationManager::use(const Language& language)
{
    currentLanguage_ = language;
    localizedTextKeyValues_ = retrieveLocalizedTextForLanguage(language);
    saveLastUsedLanguage(language);
    SynchronousNotificationCenter::dispatchNotification(LANGUAGE_CHANGED_NOTIFICATION);
    if (onLanguageUsed)
        onLanguageUsed(std::string(language.id));
}

std::string LocalizationManager::getLocalizedTextForCurrentLanguage(std::string_view key,
                                                                    const Replacements& replacements)
{
    const Language* language = currentLanguage();
    return language ? getLocalizedText(*language, key, replacements) : std::string();
}

std::string LocalizationManager::getLocalizedTextWrappedInCorrectFont(std::string_view key,
                                                                      const Replacements& replacements)
{
    return getTextWrappedInCorrectFont(getLocalizedTextForCurrentLanguage(key, replacements));
}

std::string LocalizationManager::getLocalizedText(const Language& language, std::string_view key,
                                                  const Replacements& replacements)
{
    // A language other than the current one has its file read and parsed again on every call, so
    // avoid this in loops. When `isCurrent` is true, the manager is known to exist.
    const bool isCurrent = currentLanguage() && *currentLanguage() == language;
    return replacePlaceholderText(isCurrent ? lookUp(currentLocalizationManager->localizedTextKeyValues_, key)
                                            : lookUp(retrieveLocalizedTextForLanguage(language), key),
                                  replacements);
}

LocalizedData LocalizationManager::getLocalizedDataForCurrentLanguage(std::string_view key,
                                                                      const Replacements& replacements)
{
    const Language* language = currentLanguage();
    return language ? getLocalizedDataForLanguage(*language, key, replacements) : LocalizedData{};
}

LocalizedData LocalizationManager::getLocalizedDataForLanguage(const Language& language, std::string_view key,
                                                               const Replacements& replacements)
{
    return {.key = std::string(key),
            .localizedText = key.empty() ? "" : getLocalizedText(language, key, replacements),
            .language = std::string(language.id),
            .fontToUse = std::string(language.defaultFont)};
}

std::string LocalizationManager::getTextWrappedInCorrectFont(std::string_view text)
{
    const Language* language = currentLanguage();
    if (!language || language->defaultFont.empty())
        return std::string(text);
    return TextUtil::getTextWithFontTag(text, language->defaultFont);
}

// Asks without logging, unlike a lookup, so it suits keys that may be absent.
bool LocalizationManager::hasText(std::string_view key)
{
    return currentLocalizationManager &&
           currentLocalizationManager->localizedTextKeyValues_.contains(getFullLocalizationKey(key));
}

// Callers pass the short key, while the tables are searched by the prefixed one; `lookUp` and
// `hasText` must both go through here to agree.
std::string LocalizationManager::getFullLocalizationKey(std::string_view key)
{
    return KEY_PREFIX + std::string(key);
}

std::string LocalizationManager::replacePlaceholderText(std::string text, const Replacements& replacements)
{
    for (std::size_t i = 0; i < replacements.size(); ++i) {
        const std::string placeholder = getPlaceholderValueText(i);
        // Given "3" and "10", "{0} of {1}" becomes "3 of 10". Searching on after the inserted text
        // keeps a replacement that contains its own placeholder from looping forever.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + replacements[i].size()))
            text.replace(at, placeholder.size(), replacements[i]);
    }
    return text;
}

void LocalizationManager::setupTextGUIWithLocalizedTextForCurrentLanguage(const Handle<Label>& label,
                                                                          std::string_view key,
                                                                          const Replacements& replacements)
{
    if (const Language* language = currentLanguage())
        setupTextGUIWithLocalizedText(label, *language, key, replacements);
}

void LocalizationManager::setupTextGUIWithReadyText(const Handle<Label>& label, std::string text)
{
    // The empty key yields just the language and its font, so ready text is styled like looked-up
    // text. Without a manager the font is empty and the text is set plain.
    LocalizedData data = getLocalizedDataForCurrentLanguage({});
    data.localizedText = std::move(text);
    setupTextGUIWithLocalizedData(label, data);
}

void LocalizationManager::setupTextGUIWithLocalizedText(const Handle<Label>& label, const Language& language,
                                                        std::string_view key, const Replacements& replacements)
{
    // An empty key leaves the label's present text alone instead of blanking it.
    if (label && !key.empty())
        setupTextGUIWithLocalizedData(label, getLocalizedDataForLanguage(language, key, replacements));
}

void LocalizationManager::setupTextGUIWithLocalizedData(const Handle<Label>& label, const LocalizedData& data)
{
    if (!label)
        return;
    std::string text = data.localizedText;
    if (!data.fontToUse.empty()) {
        text = TextUtil::getTextWithFontTag(text, data.fontToUse);
        // Titles would lose their weight along with their font.
        if (hasTitleFont(*label))
            text = TextUtil::getBoldText(text);
    }
    label->setText(std::move(text));
}

std::vector<Language> LocalizationManager::getSupportedLanguages()
{
    return currentLocalizationManager ? currentLocalizationManager->supportedLanguages_ : std::vector<Language>{};
}

// Points into the manager, so a language change alters what an earlier result shows, and the
// pointer must not outlive the manager.
const Language* LocalizationManager::currentLanguage()
{
    return currentLocalizationManager ? &currentLocalizationManager->currentLanguage_ : nullptr;
}

void LocalizationManager::setCurrentLanguage(const Language& language)
{
    // Choosing the current language again does nothing: no reload, no save and no notification.
    if (currentLocalizationManager && language != *currentLanguage())
        currentLocalizationManager->use(language);
}

bool LocalizationManager::isCurrentLanguageEnglish()
{
    return currentLanguage() && *currentLanguage() == EnglishLanguage;
}

void LocalizationManager::saveLastUsedLanguage(const Language& language)
{
    preferences().setString(LAST_USED_LANGUAGE_SAVE_KEY, std::string(language.id));
}

std::string LocalizationManager::retrieveLastUsedLanguage()
{
    return preferences().getString(LAST_USED_LANGUAGE_SAVE_KEY);
}

void LocalizationManager::debugLogLocalizedDictionary()
{
    if (currentLocalizationManager)
        for (const auto& [key, text] : currentLocalizationManager->localizedTextKeyValues_)
            logDebug("{} : {}", key, text);
}

} // namespace bristlow
