/*
 * Composes the tutorial's texts from localized lines and rich text tags. The two free functions
 * return marked-up strings for dialogues and hints, while the two components write their texts
 * straight into labels. A line height tag holds until the next one, so each part that needs
 * another height sets its own.
 */
#include "session/tutorial/tutorial_texts.h"

#include "economy/aids/power_up_names.h"
#include "engine/text/label.h"
#include "services/localized.h"
#include "stats/statistics_manager.h"

#include <fmt/core.h>

namespace bristlow {
namespace {

constexpr const char* FACT_COLOR = "<#F07672FF>";
constexpr float SMALLEST_SHARE_OF_SIZE = 0.5f;
constexpr int ENGLISH_DESCRIPTION_LINES = 85;
/// Other languages run longer.
constexpr int OTHER_DESCRIPTION_LINES = 75;

void sizeAutomatically(Label& label)
{
    TextStyle style = label.style();
    // A smallest size that the style already has is kept; otherwise it becomes half the normal
    // size, so 32 may shrink to 16.
    style.minSize = style.minSize.value_or(style.size * SMALLEST_SHARE_OF_SIZE);
    label.setStyle(style);
}

} // namespace

std::string closeLines(int percent, const std::string& text)
{
    return fmt::format("<line-height={}%>{}", percent, text);
}

std::string dialogueText(DialogueForm form, const std::string& key)
{
    const std::string first = localized(key + ".line1");
    // The 60% applies to the empty line only, and the 80% after it sets the second line close
    // again.
    const std::string second = "<line-height=60%>\n\n<line-height=80%>" + localized(key + ".line2");
    switch (form) {
    case DialogueForm::A: return "<line-height=80%><nobr>" + first + "</nobr>" + second;
    case DialogueForm::B: return "<line-height=80%>" + first + second;
    case DialogueForm::C: return first + second;
    }
    // Reached only by a value outside the three forms, each of which returns above.
    return {};
}

void TutorialHelpTextGUI::onStart()
{
    const int gift = StatisticsManager::getInitialPowerUpCountGivenToUserOneTimeAtStart(powerUpType);
    titleTextGUI->setText(getPowerUpName(powerUpType));
    const bool isEnglish = LocalizationManager::isCurrentLanguageEnglish();
    // The style is changed before the text is set. English keeps its fixed size.
    if (!isEnglish)
        sizeAutomatically(*descriptionTextGUI);
    descriptionTextGUI->setText(closeLines(isEnglish ? ENGLISH_DESCRIPTION_LINES : OTHER_DESCRIPTION_LINES,
                                           getPowerUpDescriptionText(powerUpType)));
    // The colour is argument 0 and used twice, once before each label, and each is closed by its
    // own tag. The gift count is put into the localized line before that line becomes argument 2.
    otherInfoTextGUI->setText(fmt::format(
        "<b>{0}{1}:</b></color> {2}\n\n{0}{3}:</color> {4}", FACT_COLOR, localized("tutorial.helptextgui.count"),
        localized("tutorial.helptextgui.line1", {std::to_string(gift)}), localized("tutorial.helptextgui.limit"),
        localized("tutorial.helptextgui.line2")));
}

void TutorialLocalizer::setupLocalizedText()
{
    timerHelpTextGUI->setText(localized("tutorial.timerHelp"));
    livesHelpTextGUI->setText("<b><line-height=80%>" + localized("tutorial.livesHelp.line1") +
                              "<line-height=70%></b>\n\n<line-height=80%><size=90%>" +
                              localized("tutorial.livesHelp.line2"));
    diamondsHelpTextGUI->setText("<b><line-height=80%>" + localized("tutorial.diamondsHelp.line1"));
}

} // namespace bristlow
