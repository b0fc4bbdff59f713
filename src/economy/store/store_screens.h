// The shop: its menu, the page that sells aids, and the page about diamonds.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

class BasePowerUpShopItem;
class Button;

class StoreMenuScreen : public Component {
public:
    Handle<Button> tradeAidsScreenButton;
    Handle<Button> boostersScreenButton;
    Handle<Button> diamondPacksScreenButton;

private:
    void onStart() override;
};

/// The page that sells aids.
class StoreScreen : public Component {
public:
    std::vector<Handle<BasePowerUpShopItem>> powerUpShopItems;

    /// The balance keeps itself up to date.
    void refreshAll() const;

private:
    void onStart() override;
    void productPurchased() const { refreshAll(); }
};

/// Its buttons are "aids", "boosters", "video" and "diamond packs".
Node& buildStoreMenuScreen(Node& parent);
/// Its buttons are named like "buy TIME_FREEZE".
Node& buildAidStoreScreen(Node& parent);
Node& buildDiamondPacksScreen(Node& parent);

} // namespace bristlow
