// One category's page: a heading, and a row for each of its boosters.
#pragma once

#include "economy/booster_screens/booster_categories.h"
#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace bristlow {

class BoosterGUIContainer;
class Graphic;
class Label;

class BoosterScreenUI : public Component {
public:
    std::vector<Handle<BoosterGUIContainer>> boosters;
    std::vector<Handle<Graphic>> mainGuiColorGraphics;
    Handle<Label> titletextGUI;

    /// The page takes after the icon that opened it.
    void setColorAndTitle(Color mainGUIColor, const std::string& titleText) const;

private:
    void onStart() override { syncTextFontSizes(); }
    void syncTextFontSizes() const;
};

Node& buildCategoryScreen(Node& parent, const BoosterCategory& category);

} // namespace bristlow
