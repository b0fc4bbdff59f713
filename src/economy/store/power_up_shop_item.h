// A row of the aid shop: sells one aid by the unit, for diamonds.
#pragma once

#include "economy/api/powerup_type.h"
#include "engine/scene/node.h"

namespace bristlow {

class Button;
class Label;

class BasePowerUpShopItem : public Component {
public:
    Handle<Button> addButton;
    Handle<Label> costTextGUI;
    Handle<Label> availableCountTextGUI;
    Handle<Label> powerUpTitleGUI;

    POWERUP_TYPE getPowerUpType() const { return type_; }
    /// Of one unit, after the aid's discount.
    int getCost() const;
    /// Buys the units, or tells the player that the diamonds are not enough.
    void addPowerUp(int count, bool playSound);
    void refreshCounts() const;

protected:
    explicit BasePowerUpShopItem(POWERUP_TYPE type) : type_(type) {}

private:
    void onCreate() override;
    void onEnable() override { refreshCounts(); }
    void onAddButtonClick() { addPowerUp(1, true); }

    POWERUP_TYPE type_;
};

template <POWERUP_TYPE AID>
class PowerUpShopItem final : public BasePowerUpShopItem {
public:
    PowerUpShopItem() : BasePowerUpShopItem(AID) {}
};

using TimeFreezePowerUpShopItem = PowerUpShopItem<POWERUP_TYPE::TIME_FREEZE>;
using TimeAddPowerUpShopItem = PowerUpShopItem<POWERUP_TYPE::TIME_ADD>;
using TwoHintsPowerUpShopItem = PowerUpShopItem<POWERUP_TYPE::TWO_HINT>;
using TwoChancesPowerUpShopItem = PowerUpShopItem<POWERUP_TYPE::TWO_SWIPE>;

} // namespace bristlow
