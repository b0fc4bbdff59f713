// The wording of a rule, before it has colours or an opening:
//     return {__func__, {"Count of ", highlight("Blocks with Numbers Less than "), emphasisedNumber(limit)}};
#pragma once

#include <string>
#include <vector>

namespace bristlow {

/// A piece of rich text. Pieces are joined as they are, so they carry their own spaces.
struct Fragment {
    Fragment(const char* normalText) : text(normalText) {}
    Fragment(std::string normalText) : text(std::move(normalText)) {}

    std::string text;
    bool isHighlighted = false;
    /// Values fill the places {0}, {1}... of a translation, in order.
    bool isValue = false;
    /// Not every script has small capitals, so a translation keeps its case.
    bool isTranslated = false;
};

Fragment highlight(std::string text);
/// A highlighted piece that is already in a language other than English.
Fragment translated(std::string text);
/// Marks a part of the sentence that changes from grid to grid.
Fragment asValue(Fragment fragment);
/// A value, highlighted and enlarged.
Fragment emphasised(const std::string& text);
/// The same in the font for figures.
Fragment emphasisedNumber(int number);

struct RuleSentence {
    enum class Opening { FULL, WITHOUT_MIN_1_BLOCK_TAG, NONE };

    /// Finds its translations. Without one the fragments are shown in every language.
    std::string shortKey;
    /// None for a rule that shows only its targets.
    std::vector<Fragment> fragments;
    Opening opening = Opening::FULL;
};

} // namespace bristlow
