/*
 * Turns one integer into the rich text of a block. Drawing instantiates the text template, keeps a
 * handle to its text component and fills it from the virtual getTextBasedOnNumericContent, so a
 * subclass changes the wording or the placement without touching the drawing. Word lookups yield
 * an empty text for numbers outside their range, which covers the blank marker too.
 */
#include "grid/contents/number_contents.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/resources/prefab_resources_util.h"
#include "foundation/settings/settings.h"
#include "foundation/text/text_util.h"
#include "grid/contents/numeric_text_content_grid_block.h"

#include <array>

namespace bristlow {
namespace {

constexpr std::array DAY_KEYS{"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
constexpr std::array MONTH_KEYS{"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr int ODD_CODE = 1;
constexpr int EVEN_CODE = 4;

std::string smallCaps(std::string_view word)
{
    return TextUtil::getSmallCapsText(TextUtil::getTextWithCorrectOriginalWithoutZeroDescenderFontTag(word));
}

std::string resultWord(std::string_view key)
{
    return TextUtil::getBoldText(smallCaps(LocalizationManager::getLocalizedTextWrappedInCorrectFont(key)));
}

/// Counts from 1.
std::string calendarWord(std::span<const char* const> keys, int number)
{
    // Days run from 1 to 7 and months from 1 to 12: 1 picks keys[0], while 0, EMPTY_BLOCK_NUMBER
    // or a day of 8 fails the test. The table is indexed only after the test passes, so the index
    // stays within it.
    const bool known = number >= 1 && number <= std::ssize(keys);
    return smallCaps(known ? LocalizationManager::getLocalizedTextWrappedInCorrectFont(keys[number - 1]) : "");
}

std::string boldCapitals(std::string_view text)
{
    return TextUtil::getBoldText(TextUtil::getUpperCaseText(text));
}

} // namespace

bool NumericIntGridBlockContentInfo::Equals(const BaseGridBlockContentInfo& other) const
{
    // The cast accepts subclasses, so a day numbered 3 equals a plain 3; content outside the
    // family casts to null and compares unequal.
    const auto* number = dynamic_cast<const NumericIntGridBlockContentInfo*>(&other);
    return number && number->gridContentNumber == gridContentNumber;
}

void NumericIntGridBlockContentInfo::addGridBlockContentUIElements(Node& parentContentContainer,
                                                                   const GridStyle& gridStyle)
{
    Node& node = PrefabResourcesUtil::loadAndInstantiatePrefabInstance(
        PrefabPaths::TEXT_CONTENT_GRID_BLOCK_CONTENT_INFO_PREFAB_PATH, parentContentContainer);
    textContentGridBlock = node.get<NumericTextContentGridBlock>();
    textContentGridBlock->setText(getTextBasedOnNumericContent(), gridStyle.textColor);
    // In colour-blind mode the node keeps the anchors its template gave it, and textAnchors is not
    // consulted.
    if (!Settings::isColorBlindMode())
        node.setAnchors(textAnchors());
}

std::string NumericIntGridBlockContentInfo::getTextBasedOnNumericContent() const
{
    // Without this case a blank block would show the lowest int as its number.
    return gridContentNumber == EMPTY_BLOCK_NUMBER ? "" : TextUtil::getNumericTextWithCorrectFontTag(gridContentNumber);
}

Anchors NumericIntGridBlockContentInfo::textAnchors() const
{
    return {0.15, 0.225, 0.85, 0.775};
}

Anchors NumericIntResultGridBlockContentInfo::textAnchors() const
{
    return {0, 0.05, 1, 0.95};
}

std::string AscDescResultGridBlockContentInfo::getTextBasedOnNumericContent() const
{
    switch (gridContentNumber) {
    case 0: return resultWord("ascending");
    case 1: return resultWord("descending");
    default: return {};
    }
}

std::string OddEvenResultGridBlockContentInfo::getTextBasedOnNumericContent() const
{
    // Other numbers, the blank marker among them, give an empty text.
    switch (gridContentNumber) {
    case ODD_CODE: return resultWord("odd");
    case EVEN_CODE: return resultWord("even");
    default: return {};
    }
}

std::string AlphaReverseOrderResultGridBlockContentInfo::getTextBasedOnNumericContent() const
{
    using namespace TextUtil;
    switch (gridContentNumber) {
    case 0: return boldCapitals(getTextWithCorrectOriginalWithoutZeroDescenderFontTag("Alphabetical"));
    case 1:
        // The line break sits inside the 80 percent line height, so the two lines are set closer
        // together.
        return boldCapitals(
            getTextWithZeroDescenderFontTag(getTextWithLineHeightPercentage("Reverse\nAlphabetical", 80)));
    default: return {};
    }
}

Anchors AlphaReverseOrderResultGridBlockContentInfo::textAnchors() const
{
    return {};
}

std::string DayTextGridBlockContentInfo::getTextBasedOnNumericContent() const
{
    return calendarWord(DAY_KEYS, gridContentNumber);
}

std::string MonthTextGridBlockContentInfo::getTextBasedOnNumericContent() const
{
    return calendarWord(MONTH_KEYS, gridContentNumber);
}

} // namespace bristlow
