// The fixed labels of the main screens. A template wires the ones it has and leaves the others empty.
#pragma once

#include "foundation/localization/base_screen_localizer.h"

namespace bristlow {

// The handles are public so that they can be wired from outside, while the texts are set in the
// private override, which is reached through the base class. A new label needs both a field here
// and a pair in setupLocalizedText; with the field alone its text is never set.
class MainGameSceneLocalizer : public BaseScreenLocalizer {
public:
    Handle<Label> diamondMultiplierTextGUI;
    Handle<Label> scoreMultiplierTextGUI;
    Handle<Label> pauseInfoTextGUI;
    Handle<Label> bonusTitleTextGUI;
    Handle<Label> bonusOKButtonTextGUI;
    Handle<Label> timeBoostTextGUI;
    Handle<Label> bonusExplanationTextGUI;
    Handle<Label> resumeGameTextGUI;
    Handle<Label> continueGameTextGUI;
    // A group, for a caption that appears on several labels at once; one key fills them all.
    Labels endGameTextGUIs;

private:
    void setupLocalizedText() override;
};

class ToolboxScreenLocalizer : public BaseScreenLocalizer {
public:
    Handle<Label> backButtonTextGUI;
    Handle<Label> titleTextGUI;
    Handle<Label> musicTextGUI;
    Handle<Label> soundEffectsTextGUI;
    Handle<Label> colorBlindTextGUI;
    Handle<Label> conserveBatteryTextGUI;
    Handle<Label> leaderboardsTextGUI;
    Handle<Label> achievementsTextGUI;
    Handle<Label> challengeTextGUI;
    Handle<Label> tutorialTextGUI;
    Handle<Label> statisticsTextGUI;
    Handle<Label> shopTextGUI;
    Handle<Label> performanceTextGUI;
    Handle<Label> rateTextGUI;
    Handle<Label> aboutTextGUI;
    Handle<Label> languageTextGUI;
    // One group for each word, not for each switch: every label in this group reads "on" and every
    // label in the next reads "off". Swapping a label between them reverses what its switch says.
    Labels onButtonsTextGUI;
    Labels offButtonsTextGUI;

private:
    void setupLocalizedText() override;
};

class StoreMenuScreenLocalizer : public BaseScreenLocalizer {
public:
    Handle<Label> backButtonTextGUI;
    Handle<Label> titleTextGUI;
    Handle<Label> shopAidHeadingTextGUI;
    Handle<Label> shopAidExplanationTextGUI;
    Handle<Label> shopBoostHeadingTextGUI;
    Handle<Label> shopBoostExplanationTextGUI;
    // Filled from "shop.earnDiamonds.heading", so search for the key rather than the field name
    // when changing the text.
    Handle<Label> shopExtraDiamondHeadingTextGUI;

private:
    void setupLocalizedText() override;
};

class GameOverScreenLocalizer : public BaseScreenLocalizer {
public:
    Handle<Label> gridsTextGUI;
    Handle<Label> scoreTextGUI;
    Handle<Label> diamondsTextGUI;
    // Captions only: this group gets the text "current" and the next one "best". The figures
    // beside them are not set here.
    Labels currentTextGUIs;
    Labels bestTextGUIs;

private:
    void setupLocalizedText() override;
};

class WorldSelectionScreenLocalizer : public BaseScreenLocalizer {
public:
    Handle<Label> backButtonTextGUI;
    Handle<Label> titleTextGUI;
    Handle<Label> lockedTextGUI;
    Handle<Label> unlockTextGUI;

private:
    void setupLocalizedText() override;
};

} // namespace bristlow
