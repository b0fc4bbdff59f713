/*
 * Builds the row of menu buttons from one table, LOOKS, which ties an icon to its node name,
 * symbol and action. buildIconRow names the nodes from the table and operator[] finds them again
 * by the same names, so both must keep using it. openMenus is a separate step for a row already
 * built.
 */
#include "screens/navigation/icon_row.h"

#include "kit/kit.h"
#include "screens/navigation/common_button_handlers.h"

#include <array>

namespace bristlow {
namespace {

struct Look {
    MenuIcon icon;
    const char* name;
    const char* symbol;
    // Null for HOME and SHARE, which open no menu; openMenus leaves them for others to connect.
    void (*open)() = nullptr;
};

constexpr std::array LOOKS{
    Look{MenuIcon::HOME, "home", "home"},
    Look{MenuIcon::OPTIONS, "options", "settings", CommonButtonHandlers::onToolBoxButtonClick},
    Look{MenuIcon::STATISTICS, "statistics", "bar_chart", CommonButtonHandlers::onStatisticsButtonClick},
    Look{MenuIcon::AWARDS, "awards", "emoji_events", CommonButtonHandlers::onAchievementsButtonClick},
    Look{MenuIcon::LEADERBOARD, "leaderboard", "military_tech", CommonButtonHandlers::onLeaderboardButtonClick},
    Look{MenuIcon::BOOSTERS, "boosters", "rocket_launch", CommonButtonHandlers::onBoostersMainScreenButtonClick},
    Look{MenuIcon::SHOP, "shop", "storefront", CommonButtonHandlers::onStoreButtonClick},
    Look{MenuIcon::SHARE, "share", "share"},
};

// Every MenuIcon value needs an entry in LOOKS, since the search result is dereferenced as it is.
const Look& lookOf(MenuIcon icon)
{
    return *std::ranges::find(LOOKS, icon, &Look::icon);
}

} // namespace

Handle<Button> IconRow::operator[](MenuIcon icon) const
{
    const Node* button = root.find(lookOf(icon).name);
    return button ? button->get<Button>() : nullptr;
}

void IconRow::openMenus() const
{
    // Goes through the whole table, so icons left out of this row come back empty and are passed
    // over.
    for (const Look& look : LOOKS)
        if (const Handle<Button> button = (*this)[look.icon]; button && look.open)
            button->clicked.connect(root, look.open);
}

IconRow buildIconRow(Node& parent, const Anchors& anchors, const std::vector<IconRowItem>& items)
{
    IconRow row{parent.addChild("Icon Row", anchors)};
    row.root.add<HorizontalLayout>();
    for (const IconRowItem& item : items) {
        const Look& look = lookOf(item.icon);
        // For SHOP the node is named "shop" and the caption key is "menuIcon.shop".
        row.buttons.emplace_back(kit::iconButton(row.root, {.icon = look.symbol,
                                                            .color = item.color,
                                                            .captionKey = std::string("menuIcon.") + look.name,
                                                            .name = look.name}));
    }
    return row;
}

} // namespace bristlow
