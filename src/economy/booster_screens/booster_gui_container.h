// One booster's row: what the player has, what the next step gives, and what that costs.
#pragma once

#include "economy/api/booster_type.h"
#include "engine/scene/node.h"

namespace bristlow {

class BaseBooster;
class Button;
class Graphic;
class Label;

class BoosterGUIContainer : public Component {
public:
    /// Posted each time a row has been filled.
    static constexpr auto BOOSTER_GUI_CONTAINER_INITIALIZED_NOTIFICATION =
        "BOOSTER_GUI_CONTAINER_INITIALIZED_NOTIFICATION";

    BOOSTER_TYPE boosterType{};
    Handle<Label> titleTextGUI;
    Handle<Label> upgradeInfoTextGUI;
    Handle<Label> currentValueTextGUI;
    Handle<Label> explanationTextGUI;
    Handle<Label> costTextGUI;
    Handle<Button> upgradeButton;
    /// The filled part of the bar, from the left of its track.
    Handle<Graphic> progressBar;
    Handle<Node> progressDividersParent;

private:
    void onCreate() override;
    void setGUIElementValues(const BaseBooster& booster) const;
    void createSegments(int count) const;
};

/// A row for a vertical layout. Its button is named like "buy TIME_ADD_BOOST".
BoosterGUIContainer& buildBoosterRow(Node& list, BOOSTER_TYPE type);

} // namespace bristlow
