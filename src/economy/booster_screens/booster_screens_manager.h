// The two full screens of boosters. Each shows one category at a time below its tiles. Every change first
// finishes the one that is running, so that quick taps leave no page behind.
#pragma once

#include "economy/booster_screens/booster_categories.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class AidBoostMainScreenIconGUI;
class BoostMainScreenAnimation;
class Button;

class AidBoostScreenManager : public Component {
public:
    Handle<Node> screensParentGameObject;
    std::vector<Handle<AidBoostMainScreenIconGUI>> icons;
    /// Optional.
    Handle<AidBoostMainScreenIconGUI> defaultSelectedIconUI;

    /// Or on its way in.
    BOOSTER_MAIN_SCREENS_TYPE currentScreenOnDisplay() const { return currentScreenOnDisplay_; }
    virtual void displayScreen(const AidBoostMainScreenIconGUI& iconGUI);

protected:
    void onStart() override;
    /// Plays before a category slides in.
    virtual Sequence makeRoom() { return {}; }
    /// Returns the sequence for the change to fill.
    Sequence beginChange(BOOSTER_MAIN_SCREENS_TYPE screenType);
    /// Destroys the page that was on show.
    void onScreenDisplayAnimationComplete(const Handle<Node>& newScreen);
    void setEnableDisableStateOnIconButtons() const;
    bool hasCategoryScreen() const { return static_cast<bool>(currentScreen_); }

private:
    void onIconButtonTap(const AidBoostMainScreenIconGUI& iconGUI);

    BOOSTER_MAIN_SCREENS_TYPE currentScreenOnDisplay_ = BOOSTER_MAIN_SCREENS_TYPE::NONE;
    Handle<Node> currentScreen_;
    Sequence runningChange_;
};

/// The main screen. Its tiles fill it until a category is chosen.
class BoosterScreensManager final : public AidBoostScreenManager {
public:
    Handle<BoostMainScreenAnimation> boostMainScreenAnimationsController;
    Handle<Button> expandButton;

    void displayScreen(const AidBoostMainScreenIconGUI& iconGUI) override;
    void expandMainScreen();

private:
    void onStart() override;
    void onExpandButtonTap();
    Sequence makeRoom() override;
};

Node& buildBoostersMainScreen(Node& parent);
Node& buildAidBoostersMainScreen(Node& parent);

} // namespace bristlow
