/*
 * Builds the sentences of the circle rules, each as a translation key with its English fragments.
 * Sentences with fixed words use their function's name as the key; those with a fill percentage
 * add an ending to it through fillKey. The two sentences that take a form have one fixed key each
 * and get the names of the shapes from shapeName. The fragments carry their own spaces, so a word
 * put between two of them has to bring its own as well.
 */
#include "rules/sentences/circle_sentences.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/text/text_util.h"
#include "rules/sentences/shape_words.h"

namespace bristlow {
namespace {

using TextUtil::getNoBreakText;

constexpr int HALF = 50;
constexpr int THREE_QUARTERS = 75;

// Only the exact values have endings of their own: 50 gives ".semi", 75 gives ".3quarters", and 74
// already gives ".other".
std::string fillKey(const std::string& name, int percentageFill)
{
    return name + (percentageFill == HALF ? ".semi" : percentageFill == THREE_QUARTERS ? ".3quarters" : ".other");
}

// The name is passed in because __func__ in here would be "fillComparison" for both callers. For
// 50 and "Less than " the fragments read "Count of Circles which are Less than 50% Filled
// (half-filled) " and the key ends in ".semi"; for 60 nothing follows "Filled".
RuleSentence fillComparison(const std::string& name, const std::string& comparison, int percentageFill)
{
    RuleSentence sentence{fillKey(name, percentageFill),
                          {"Count of ", highlight("Circles "), "which are ", highlight(comparison),
                           emphasisedNumber(percentageFill), highlight("% Filled ")}};
    if (percentageFill == HALF)
        sentence.fragments.push_back(highlight(getNoBreakText("(half-filled) ")));
    else if (percentageFill == THREE_QUARTERS)
        sentence.fragments.push_back(highlight(getNoBreakText("(3 quarters) ")));
    return sentence;
}

} // namespace

RuleSentence getFilledCircleTypeCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Filled Circles ")}};
}

RuleSentence getBorderedCircleTypeCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Circles"), " with ", highlight("Solid Border ")}};
}

RuleSentence getDashedCircleTypeCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Circles"), " with ", highlight("Dashed Border ")}};
}

RuleSentence getCirclesFillSizeAscDescOrderMatchRowColumnTextCondition()
{
    return {__func__, {highlight("Order "), "of ", highlight("Fill Areas "), "of ", highlight("Circles ")}};
}

RuleSentence getCirclesSizeAscDescOrderMatchRowColumnTextCondition()
{
    return {__func__, {highlight("Order "), "of ", highlight("Sizes "), "of ", highlight("Circles ")}};
}

RuleSentence getConcentricCirclesCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Circles ")}};
}

RuleSentence getConcentricCirclesCountAscDescOrderMatchRowColumnTextCondition()
{
    return {
        __func__,
        {highlight("Order "), "of ", highlight("Blocks "), "based on ", highlight("Count of Circles "), "in them "}};
}

RuleSentence getCircleFillSizeEqualCountMatchRowColumnTextCondition(int percentageFill)
{
    const std::string key = fillKey(__func__, percentageFill);
    if (percentageFill == HALF)
        return {key, {"Count of ", highlight("Semicircles "), getNoBreakText("(half circles) ")}};
    if (percentageFill == THREE_QUARTERS) {
        // The figure is part of a longer plain text, so it gets its font tag here and not through
        // emphasisedNumber.
        const std::string figure = TextUtil::getNumericTextWithCorrectFontTag(percentageFill);
        return {key,
                {"Count of ", highlight("3 Quarters Filled Circles "),
                 getNoBreakText("(" + figure + "% Filled Circles) ")}};
    }
    return {
        key,
        {"Count of ", highlight("Circles "), "which are ", emphasisedNumber(percentageFill), highlight("% Filled ")}};
}

RuleSentence getCircleFillSizeGreaterThanCountMatchRowColumnTextCondition(int percentageFill)
{
    return fillComparison(__func__, "Greater than ", percentageFill);
}

RuleSentence getCircleFillSizeLessThanCountMatchRowColumnTextCondition(int percentageFill)
{
    return fillComparison(__func__, "Less than ", percentageFill);
}

RuleSentence circleSizeSentence(bool isSmall, SHAPE_FORM_TYPE form)
{
    constexpr const char* KEY = "countTemplate.generic";
    const std::string size =
        LocalizationManager::getLocalizedTextWrappedInCorrectFont(isSmall ? "smallSize" : "bigSize") + " ";
    // With ANY there is no form to join to the size, so the plus is left out.
    const std::string plus = form == SHAPE_FORM_TYPE::ANY ? "" : "+ ";
    const std::string circles = shapeName(form, "circle.plural");
    if (LocalizationManager::isCurrentLanguageEnglish())
        return {KEY, {"Count of ", highlight(size), plus, highlight(circles)}};
    // Outside English, size, plus and name go in as one fragment, already localized, under the
    // same key.
    return {KEY, {shapeWords(size + plus + circles)}};
}

// The parameters come outer first, but the sentence names the inner ring first. One key serves
// every pair of forms, so the forms show only in the two ring fragments.
RuleSentence ringPatternSentence(SHAPE_FORM_TYPE outer, SHAPE_FORM_TYPE inner)
{
    const auto ring = [](SHAPE_FORM_TYPE form) { return shapeWords(shapeName(form, "circle.singular")); };
    return {"OuterInnerCircleInfoTypeCountMatchOperatorCombination",
            {"Count of ", highlight("Pattern"), " where ", ring(inner), " is inside a ", ring(outer), " "}};
}

} // namespace bristlow
