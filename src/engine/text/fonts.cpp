/*
 * Finds the typeface for an asset name by searching a fixed table in order, so styles and font
 * tags can keep their names while the table decides family, weights and flags. The table has
 * static lifetime, so the references handed out stay valid in parsed runs and caches.
 */
#include "engine/text/fonts.h"

#include "engine/core/log.h"

#include <algorithm>
#include <array>

namespace bristlow {
namespace {

// The first entry doubles as fontFace's fallback, so it has to stay first.
constexpr std::array FACES{
    FontFace{.assetName = fonts::WORDS, .family = "Roboto"},
    FontFace{.assetName = fonts::WORDS_MEDIUM, .family = "Roboto", .weight = 500},
    FontFace{.assetName = fonts::WORDS_WITHOUT_DESCENDER, .family = "Roboto", .withoutDescender = true},
    FontFace{.assetName = fonts::NUMBERS, .family = "Lato"},
    FontFace{.assetName = fonts::CLOCK, .family = "DSEG7 Classic", .weight = 700},
    FontFace{.assetName = fonts::HEADLINE, .family = "League Spartan", .weight = 700, .capitalsOnly = true},
    FontFace{.assetName = fonts::TITLE, .family = "League Spartan", .weight = 700, .capitalsOnly = true},
    FontFace{.assetName = fonts::ICONS, .family = "Material Icons", .boldWeight = 400},
    // Box cells: heavy capitals, light small letters with serifs, and digits with a marked zero.
    FontFace{.assetName = "Box Capitals", .family = "Roboto", .boldWeight = 900},
    FontFace{.assetName = "Box Small Letters", .family = "DejaVu Serif", .boldWeight = 400},
    FontFace{.assetName = "Box Digits", .family = "DejaVu Sans Mono"},
    // The system's fallback fonts supply these scripts.
    FontFace{.assetName = "Eczar-Medium SDF", .family = "Roboto", .weight = 500},
    FontFace{.assetName = "NotoSansCJKsc-Regular SDF", .family = "Roboto"},
};

} // namespace

const FontFace& fontFace(std::string_view assetName)
{
    // Names match in full and by case: "Monoton" gives League Spartan at weight 700 with
    // capitalsOnly, which makes the markup parser raise letters to upper case.
    const auto* face = std::ranges::find(FACES, assetName, &FontFace::assetName);
    if (face != FACES.end())
        return *face;
    logErrorOnce(fmt::format("No font is named \"{}\"", assetName));
    return FACES.front();
}

} // namespace bristlow
