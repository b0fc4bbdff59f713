#include "rules/sentences/rule_text_colors.h"

#include "foundation/util/color_contrast.h"
#include "foundation/util/util.h"
#include "kit/palette.h"

#include <algorithm>
#include <array>

namespace bristlow {
namespace {

/// Whole steps of a channel's byte, so that a colour tag loses nothing.
constexpr float SHADE_STEP = 3.f / 255;
constexpr int MOST_SHADE_STEPS = 85;
constexpr float DISTINCT_DISTANCE = 28;
constexpr int PARTING_STEPS = 4;

/// Moves every channel by the same amount: unlike a mix with grey, that keeps the colour vivid.
Color shadedToRead(Color text, Color ground, float step)
{
    for (int steps = 0; steps < MOST_SHADE_STEPS && contrastRatio(text, ground) < READABLE_CONTRAST; ++steps)
        for (float* channel : {&text.r, &text.g, &text.b})
            *channel = std::clamp(*channel + step, 0.f, 1.f);
    return text;
}

RuleTextColors shade(Color normal, Color highlight, Color ground)
{
    const bool isGroundLight = contrastRatio(palette::INK, ground) > contrastRatio(palette::WHITE, ground);
    const float step = isGroundLight ? -SHADE_STEP : SHADE_STEP;
    const Color tinted = shadedToRead(normal, ground, step);
    RuleTextColors colors{tinted, shadedToRead(highlight, ground, step)};

    // Shading brings the two closer. The normal text gives up its tint, so that the highlight still catches the eye.
    const Color plain = shadedToRead(isGroundLight ? palette::INK : palette::WHITE, ground, step);
    for (int part = 1; part <= PARTING_STEPS && colorDistance(colors.normal, colors.highlight) < DISTINCT_DISTANCE;
         ++part)
        colors.normal = mix(tinted, plain, static_cast<float>(part) / PARTING_STEPS);
    return colors;
}

} // namespace

RuleTextColors readableRuleTextColors(const GridStyleInfo& theme)
{
    const std::array colors{Util::hexToColor(theme.ruleDisplayNormalTextColorHexCode),
                            Util::hexToColor(theme.ruleDisplayHighlightTextColorHexCode),
                            theme.fadedRuleDisplayBackgroundColor};
    // Every fragment of a sentence asks about the same theme.
    static std::optional<std::array<Color, 3>> lastColors;
    static RuleTextColors lastAnswer;
    if (lastColors != colors) {
        lastColors = colors;
        lastAnswer = shade(colors[0], colors[1], colors[2]);
    }
    return lastAnswer;
}

} // namespace bristlow
