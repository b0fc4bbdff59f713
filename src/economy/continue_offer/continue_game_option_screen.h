// Asks a player who has lost a grid whether to go on, for a video or for diamonds. The game acts on the answer.
#pragma once

#include "economy/api/continue_game_options.h"
#include "engine/scene/node.h"
#include "foundation/localization/base_screen_localizer.h"
#include "screens/api/back_button_handler.h"

namespace bristlow {

class Button;
class InGameCurrencyLocal;

/// The back key declines.
class ContinueGameOptionScreen : public Component, public IAndroidBackButtonHandler {
public:
    Handle<Button> videoAdButton;
    Handle<Button> useCurrencyButton;
    Handle<Button> userDeclinedButton;
    Handle<Node> orTextGUIContainer;
    Handle<Label> useCurrencyOptionTextGUI;
    /// Such as "1/2": shown when a game allows more than one offer.
    Handle<Label> continueOptionCountTextGUI;

    void setUpScreenElements(const InGameCurrencyLocal& localCurrencyManager, CONTINUE_GAME_OPTIONS option);

    /// The price shown.
    int currencyAmountToContinueGame() const { return currencyAmountToContinueGame_; }
    bool isVideoAdOptionEnabled() const;
    bool isUseCurrencyOptionEnabled() const;

    // A choice that cannot be taken says why, and the screen stays.
    void onUserTappedRewardedVideoOption() const;
    void onUserTappedCurrencyUseOption() const;
    static void onUserTappedDeclineOption();

    void handleAndroidBackButtonPress() override { onUserTappedDeclineOption(); }
    bool removeHandlerAfterBackButtonHandled() const override { return true; }

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void layOutChoices() const;
    void setCurrencyAmountText() const;
    void setContinueOptionCountText(const InGameCurrencyLocal& localCurrencyManager) const;

    CONTINUE_GAME_OPTIONS currentContinueGameOption_ = CONTINUE_GAME_OPTIONS::NO_SHOW;
    int currencyAmountToContinueGame_ = 0;
};

class ContinueGameOptionScreenLocalizer : public BaseScreenLocalizer {
public:
    Handle<Label> titleTextGUI;

private:
    void setupLocalizedText() override;
};

Node& buildContinueGameOptionScreen(Node& parent);

} // namespace bristlow
