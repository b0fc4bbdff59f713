// The font table: from the asset names that labels and <font> tags use to the faces installed on the system.
#pragma once

#include <string_view>

namespace bristlow {

namespace fonts {
inline constexpr const char* NUMBERS = "Lato-Regular SDF";
inline constexpr const char* WORDS = "Heebo-Regular SDF";
inline constexpr const char* WORDS_MEDIUM = "Heebo-Medium SDF";
inline constexpr const char* WORDS_WITHOUT_DESCENDER = "Heebo-Regular - Zero Descender SDF";
inline constexpr const char* CLOCK = "repet___ SDF";
inline constexpr const char* HEADLINE = "Bungee Inline";
inline constexpr const char* TITLE = "Monoton";
/// Its texts are icon names, such as "settings" or "play_arrow".
inline constexpr const char* ICONS = "Icons";
} // namespace fonts

struct FontFace {
    std::string_view assetName;
    const char* family = "";
    int weight = 400;
    int boldWeight = 700;
    bool capitalsOnly = false;
    /// The text's box ends at the baseline.
    bool withoutDescender = false;
};

/// An unknown name is logged once and gives the face for words.
const FontFace& fontFace(std::string_view assetName);

} // namespace bristlow
