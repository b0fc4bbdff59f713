// Draws box cells from a set of chances.
#pragma once

#include "grid/model/box_cell.h"

namespace bristlow {

/// All in percent.
struct NumberLetterBoxCreationInfoProbability {
    int emptyProbability = 0;
    /// Of a letter rather than a digit.
    int letterProbabilityMax = 50;
    int boxedProbability = 0;
    int strikeThroughProbability = 0;
    int underlineProbability = 0;
    int italicProbability = 0;
    int invertedProbability = 0;
    int mirroredProbability = 0;
    // Without a chance, or with a negative one, a letter is of either kind and its cell does not say which.
    std::optional<int> lowercaseProbability = 0;
    std::optional<int> vowelProbability;
    /// Of a size between the two below, both included, rather than the full size.
    int sizePercentageProbability = 0;
    int minSizePercentage = 100;
    int maxSizePercentage = 100;
    // The tops of three bands of one draw from 0 to 100.
    std::optional<int> leftAlignProbabilityMax;
    std::optional<int> centerAlignProbabilityMax;
    std::optional<int> rightAlignProbabilityMax;
};

using CellChances = NumberLetterBoxCreationInfoProbability;

/// Outside English there are no letters. A cell also comes out empty when no glyph suits all that was drawn for it.
BoxCell getCreationInfoHelper(const CellChances& chances);

} // namespace bristlow
