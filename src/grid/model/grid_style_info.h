// A colour theme: the sets of styles that a world's grids use, and the colours of what surrounds them.
#pragma once

#include "grid/model/grid_style.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace bristlow {

// For a theme that has no rule colours of its own.
inline constexpr const char* RULE_DISPLAY_NORMAL_COLOR_HEX_CODE = "#2C3746FF";
inline constexpr const char* RULE_DISPLAY_HIGHLIGHT_COLOR_HEX_CODE = "#B2473EFF";

class GridStyleInfo {
public:
    std::vector<GridStyle> oneColorStyles;
    std::vector<std::array<GridStyle, 2>> twoColorStyles;
    std::vector<std::array<GridStyle, 3>> threeColorStyles;

    std::string ruleDisplayNormalTextColorHexCode = RULE_DISPLAY_NORMAL_COLOR_HEX_CODE;
    std::string ruleDisplayHighlightTextColorHexCode = RULE_DISPLAY_HIGHLIGHT_COLOR_HEX_CODE;
    Color fadedRuleDisplayBackgroundColor{0.86764705f, 0.81480956f, 0.74643165f};

    /// A random set of two or three styles, or of one for any other number. Hands out the colour-blind symbols.
    std::vector<GridStyle> getGridStylesToUse(int numGridStylesToUseInGrid) const;
    std::vector<GridStyle> getOneColorGridStyle() const;
    std::vector<GridStyle> getTwoColorGridStyle() const;
    std::vector<GridStyle> getThreeColorGridStyle() const;

    // One that was never set is taken from the first pair when it is first read, and then stays.
    const GridStyle& primaryStyle() const;
    const GridStyle& secondaryStyle() const;
    const GridStyle& timerTextGridStyle() const;
    const GridStyle& levelUpMessageStyle() const;
    const GridStyle& startGameButtonMessageStyle() const;
    const GridStyle& worldSelectionScreenTitleStyle() const;

    void setPrimaryStyle(const GridStyle& style) { primaryStyle_ = style; }
    void setSecondaryStyle(const GridStyle& style) { secondaryStyle_ = style; }
    void setTimerTextGridStyle(const GridStyle& style) { timerTextGridStyle_ = style; }
    void setLevelUpMessageStyle(const GridStyle& style) { levelUpMessageStyle_ = style; }
    void setStartGameButtonMessageStyle(const GridStyle& style) { startGameButtonMessageStyle_ = style; }
    void setWorldSelectionScreenTitleStyle(const GridStyle& style) { worldSelectionScreenTitleStyle_ = style; }

private:
    const GridStyle& orFirstPair(std::optional<GridStyle>& style, std::size_t place) const;
    const GridStyle& orPrimary(std::optional<GridStyle>& style) const;

    mutable std::optional<GridStyle> primaryStyle_;
    mutable std::optional<GridStyle> secondaryStyle_;
    mutable std::optional<GridStyle> timerTextGridStyle_;
    mutable std::optional<GridStyle> levelUpMessageStyle_;
    mutable std::optional<GridStyle> startGameButtonMessageStyle_;
    mutable std::optional<GridStyle> worldSelectionScreenTitleStyle_;
};

} // namespace bristlow
