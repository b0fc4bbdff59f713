// The tiles that open the categories of boosters. The tile of the category on show all but fades away.
#pragma once

#include "economy/booster_screens/booster_categories.h"
#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace bristlow {

class Button;
class Graphic;
class Label;
class Slider;

class AidBoostMainScreenIconGUI : public Component {
public:
    BOOSTER_MAIN_SCREENS_TYPE screenType{};
    /// May be changed until the tile starts.
    Color mainGUIColor;
    /// In the main colour.
    std::vector<Handle<Graphic>> mainGuiColorGraphics;
    /// White on the ground.
    std::vector<Handle<Graphic>> complimentaryColorGraphics;
    Handle<Label> titleTextGUI;
    Handle<Button> iconButton;

    /// Faded while its category is on show.
    void showSelected(bool selected);

protected:
    void onStart() override;

private:
    void setAlphaOnGraphics(float alpha) const;

    float alpha_ = 1;
};

/// A tile of the main screen, which also shows how much of its category has been bought.
class BoostMainScreenIconGUI final : public AidBoostMainScreenIconGUI {
public:
    /// The picture. It takes whatever height the caption leaves.
    Handle<Node> layoutGroupTopHalf;
    Handle<Slider> progressBar;
    Handle<Label> progressPercentageTextGUI;
    /// In place of those two, where nothing is on sale.
    Handle<Node> notAvailableNotice;

    static constexpr float CAPTION_HEIGHT = 80;

private:
    void onCreate() override;
    void setProgressPercentage() const;
};

// Each fills a slot of its parent's layout.
AidBoostMainScreenIconGUI& buildAidCategoryIcon(Node& parent, BOOSTER_MAIN_SCREENS_TYPE type, Color color);
BoostMainScreenIconGUI& buildCategoryIcon(Node& parent, BOOSTER_MAIN_SCREENS_TYPE type, Color color);

} // namespace bristlow
