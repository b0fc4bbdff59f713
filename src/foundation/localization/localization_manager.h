// Looks the player's texts up by short key in the current language's table, and fills "{0}", "{1}", ... in them.
// A missing key is logged as an error and reads as empty. Without a live manager every text is empty.
#pragma once

#include "engine/scene/component.h"
#include "foundation/localization/language.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace bristlow {

class Label;

struct LocalizedData {
    std::string key;
    std::string localizedText;
    /// The language's identifier.
    std::string language;
    /// Empty for the label's own font.
    std::string fontToUse;
};

class LocalizationManager : public Component {
public:
    using Replacements = std::vector<std::string>;

    static constexpr const char* LAST_USED_LANGUAGE_SAVE_KEY = "LAST_USED_LANGUAGE_SAVE_KEY";
    static constexpr const char* LANGUAGE_CHANGED_NOTIFICATION = "LANGUAGE_CHANGED_NOTIFICATION";

    static inline Handle<LocalizationManager> currentLocalizationManager;
    /// A hook for the analytics: called with the identifier of each language that becomes current.
    static inline std::function<void(const std::string& languageId)> onLanguageUsed;

    explicit LocalizationManager(std::vector<Language> supportedLanguages = {EnglishLanguage});

    // --- Texts ---

    static std::string getLocalizedTextForCurrentLanguage(std::string_view key, const Replacements& replacements = {});
    static std::string getLocalizedTextWrappedInCorrectFont(std::string_view key,
                                                            const Replacements& replacements = {});
    /// Any language but the current one has its table loaded for this one call.
    static std::string getLocalizedText(const Language& language, std::string_view key,
                                        const Replacements& replacements = {});
    static LocalizedData getLocalizedDataForCurrentLanguage(std::string_view key,
                                                            const Replacements& replacements = {});
    static LocalizedData getLocalizedDataForLanguage(const Language& language, std::string_view key,
                                                     const Replacements& replacements = {});
    static std::string getTextWrappedInCorrectFont(std::string_view text);
    /// For keys that are allowed to be missing.
    static bool hasText(std::string_view key);
    static std::string getFullLocalizationKey(std::string_view key);
    /// In order, so a replacement that holds a later placeholder is filled too.
    static std::string replacePlaceholderText(std::string text, const Replacements& replacements);

    // --- Labels. An empty handle or key is skipped. ---

    static void setupTextGUIWithLocalizedTextForCurrentLanguage(const Handle<Label>& label, std::string_view key,
                                                                const Replacements& replacements = {});
    /// For a text that has already been looked up or composed.
    static void setupTextGUIWithReadyText(const Handle<Label>& label, std::string text);
    static void setupTextGUIWithLocalizedText(const Handle<Label>& label, const Language& language,
                                              std::string_view key, const Replacements& replacements = {});
    static void setupTextGUIWithLocalizedData(const Handle<Label>& label, const LocalizedData& data);

    // --- Languages ---

    static std::vector<Language> getSupportedLanguages();
    /// Null without a live manager.
    static const Language* currentLanguage();
    /// Saves the choice and posts LANGUAGE_CHANGED_NOTIFICATION, unless the language is current already.
    static void setCurrentLanguage(const Language& language);
    static bool isCurrentLanguageEnglish();
    static void saveLastUsedLanguage(const Language& language);
    static std::string retrieveLastUsedLanguage();

    /// A developer aid: logs the whole table.
    // Kept by design: nothing in the game calls it.
    static void debugLogLocalizedDictionary();

private:
    void onCreate() override;
    Language startingLanguage() const;
    void use(const Language& language);

    std::vector<Language> supportedLanguages_;
    Language currentLanguage_;
    std::unordered_map<std::string, std::string> localizedTextKeyValues_;
};

} // namespace bristlow
