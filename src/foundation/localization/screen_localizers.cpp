/*
 * Pairs the label handles of five screens with the short keys of their texts and hands each list
 * to `fill`, which comes from the base class. A pair holds nothing but label and key, so only
 * fixed wording belongs here; a text that needs values for its placeholders has to be set
 * elsewhere. Keys are plain strings, so a misspelt one still compiles and shows up only when the
 * text is looked up.
 */
#include "foundation/localization/screen_localizers.h"

namespace bristlow {

void MainGameSceneLocalizer::setupLocalizedText()
{
    // A pair takes one handle or a whole `Labels` group: endGameTextGUIs puts the single text
    // "game.endGame" on several labels.
    fill({
        {diamondMultiplierTextGUI, "boost.diamonds.multiplier.title"},
        {scoreMultiplierTextGUI, "boost.score.multiplier.title"},
        {pauseInfoTextGUI, "game.pauseInfo"},
        {bonusTitleTextGUI, "game.bonus"},
        {bonusOKButtonTextGUI, "ok"},
        {timeBoostTextGUI, "game.addTimeBoost.message"},
        {bonusExplanationTextGUI, "game.bonus.explanation"},
        {resumeGameTextGUI, "game.resumeGame"},
        {continueGameTextGUI, "continueGameOption.title"},
        {endGameTextGUIs, "game.endGame"},
    });
}

void ToolboxScreenLocalizer::setupLocalizedText()
{
    // Some keys serve more than one screen. "shopStore" names the shop button here and the title
    // of the store menu, and "backButton" is also used by the store menu and the world selection,
    // so rewording either changes them all.
    fill({
        {backButtonTextGUI, "backButton"},
        {titleTextGUI, "optionsTitle"},
        {musicTextGUI, "backgroundMusic"},
        {soundEffectsTextGUI, "soundEffects"},
        {colorBlindTextGUI, "colorBlindMode"},
        {conserveBatteryTextGUI, "conserveBattery"},
        {leaderboardsTextGUI, "leaderboards"},
        {achievementsTextGUI, "achievements"},
        {challengeTextGUI, "challenge"},
        {tutorialTextGUI, "tutorial"},
        {statisticsTextGUI, "statistics"},
        {shopTextGUI, "shopStore"},
        {performanceTextGUI, "performance"},
        {rateTextGUI, "rateApp"},
        {aboutTextGUI, "aboutInfo"},
        {languageTextGUI, "language"},
        {onButtonsTextGUI, "on"},
        {offButtonsTextGUI, "off"},
    });
}

void StoreMenuScreenLocalizer::setupLocalizedText()
{
    // The diamond section has a heading but no explanation, unlike the aid and boost sections.
    fill({
        {backButtonTextGUI, "backButton"},
        {titleTextGUI, "shopStore"},
        {shopAidHeadingTextGUI, "shop.aids.heading"},
        {shopAidExplanationTextGUI, "shop.aids.explanation"},
        {shopBoostHeadingTextGUI, "shop.boost.heading"},
        {shopBoostExplanationTextGUI, "shop.boost.explanation"},
        {shopExtraDiamondHeadingTextGUI, "shop.earnDiamonds.heading"},
    });
}

void GameOverScreenLocalizer::setupLocalizedText()
{
    fill({
        {gridsTextGUI, "grids"},
        {scoreTextGUI, "score"},
        {diamondsTextGUI, "diamonds"},
        {currentTextGUIs, "current"},
        {bestTextGUIs, "best"},
    });
}

void WorldSelectionScreenLocalizer::setupLocalizedText()
{
    fill({
        {backButtonTextGUI, "backButton"},
        {titleTextGUI, "selectWorldTitle"},
        {lockedTextGUI, "worldSelection.locked"},
        {unlockTextGUI, "worldSelection.unlock"},
    });
}

} // namespace bristlow
