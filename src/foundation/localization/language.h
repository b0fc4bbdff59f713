// The languages that the game knows of. LocalizationManager says which of them a build offers.
#pragma once

#include <string>
#include <string_view>

namespace bristlow {

struct Language {
    static constexpr const char* ENG_US_UK_LANG_ID = "ENG_US_UK_LANG_ID";
    static constexpr const char* HINDI_LANG_ID = "HINDI_LANG_ID";
    static constexpr const char* SPANISH_LANG_ID = "SPANISH_LANG_ID";
    static constexpr const char* FRENCH_LANG_ID = "FRENCH_LANG_ID";
    static constexpr const char* PORTUGUESE_LANG_ID = "PORTUGUESE_LANG_ID";
    static constexpr const char* CHINESE_SIMPLIFIED_LANG_ID = "CHINESE_SIMPLIFIED_LANG_ID";

    std::string_view id;
    /// In the language itself.
    std::string_view name;
    /// The table's path below assets/, without ".json".
    std::string_view localizationFilePath;
    /// The device language that selects this one; empty when none does.
    std::string_view systemLanguage;
    /// Empty when each label's own font will do.
    std::string_view defaultFont;
    /// Applied to every text as the table is loaded.
    std::string (*prepareText)(std::string_view) = nullptr;

    /// The name, in the language's own font.
    std::string displayName() const;
    bool operator==(const Language& other) const { return id == other.id; }
};

/// Moves each vowel sign I in front of the consonant it follows, for a font that does not do so itself.
std::string changeHindiGlyph(std::string_view text);

inline constexpr Language EnglishLanguage{Language::ENG_US_UK_LANG_ID, "English", "Localizations/en_US/en_US", "en"};
inline constexpr Language SpanishLanguage{Language::SPANISH_LANG_ID, "Español", "Localizations/es_ES/es_ES", "es"};
inline constexpr Language FrenchLanguage{Language::FRENCH_LANG_ID, "Français", "Localizations/fr_FR/fr_FR", "fr"};
inline constexpr Language PortugueseLanguage{Language::PORTUGUESE_LANG_ID, "Português", "Localizations/pt_BR/pt_BR",
                                             "pt"};
inline constexpr Language HindiLanguage{.id = Language::HINDI_LANG_ID,
                                        .name = "\u093F\u0939\u0902\u0926\u0940",
                                        .localizationFilePath = "Localizations/hi_IN/hi_IN",
                                        .defaultFont = "Eczar-Medium SDF",
                                        .prepareText = changeHindiGlyph};
inline constexpr Language ChineseSimplifiedLanguage{.id = Language::CHINESE_SIMPLIFIED_LANG_ID,
                                                    .name = "中文 (简体)",
                                                    .localizationFilePath = "Localizations/zh_CN/zh_CN",
                                                    .systemLanguage = "zh",
                                                    .defaultFont = "NotoSansCJKsc-Regular SDF"};

} // namespace bristlow
