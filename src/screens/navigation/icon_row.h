// The row of round, captioned buttons that leads from the opening screen and the game-over panel to the menus.
#pragma once

#include "engine/core/color.h"
#include "engine/widgets/button.h"

#include <vector>

namespace bristlow {

enum class MenuIcon { HOME, OPTIONS, STATISTICS, AWARDS, LEADERBOARD, BOOSTERS, SHOP, SHARE };

struct IconRow {
    Node& root;
    /// In the order asked for.
    std::vector<Handle<Button>> buttons;

    /// Empty for an icon that is not in the row.
    Handle<Button> operator[](MenuIcon icon) const;
    /// Makes each button that stands for a menu open it.
    void openMenus() const;
};

struct IconRowItem {
    MenuIcon icon;
    Color color;
};

/// Best about 130 units high. The buttons are named "home", "options", "statistics", "awards", "leaderboard",
/// "boosters", "shop" and "share".
IconRow buildIconRow(Node& parent, const Anchors& anchors, const std::vector<IconRowItem>& items);

} // namespace bristlow
