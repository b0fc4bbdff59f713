// A row of the aid shop: sells one aid by the unit, for diamonds.
#pragma once

#include "economy/api/powerup_type.h"
#include "engine/scene/node.h"

namespace bristlow {

class Button;
class Label;

class PowerUpShopItem : public Component {
public:
    Handle<Button> addButton;
    Handle<Label> costTextGUI;
    Handle<Label> availableCountTextGUI;
    Handle<Label> powerUpTitleGUI;

    explicit PowerUpShopItem(POWERUP_TYPE type) : type_(type) {}

    POWERUP_TYPE getPowerUpType() const { return type_; }
    /// Of one unit, after the aid's discount.
    int getCost() const;
    /// Buys the units, or tells the player that the diamonds are not enough.
    void addPowerUp(int count, bool playSound);
    void refreshCounts() const;

private:
    void onCreate() override;
    void onEnable() override { refreshCounts(); }

    POWERUP_TYPE type_;
};

} // namespace bristlow
