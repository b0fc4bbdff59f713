// The templates of the box rule. An identifier spells its template out: "B__Num__Mir" counts boxed, mirrored digits.
#pragma once

#include "rules/text/boxes/random_cells.h"

#include <span>
#include <string_view>

namespace bristlow {

struct BoxPreset {
    /// The cells that are counted.
    BoxCell matchInfo;
    /// How the grid's cells are drawn: they lean towards what is counted.
    CellChances chances;
};

/// Far more than any world plays.
std::span<const std::string_view> boxTemplateIds();
/// Throws std::invalid_argument for an identifier that is not among them.
BoxPreset boxPresetOf(std::string_view templateId);

} // namespace bristlow
