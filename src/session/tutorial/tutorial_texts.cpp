#include "session/tutorial/tutorial_texts.h"

#include "economy/aids/power_up_names.h"
#include "engine/text/label.h"
#include "services/localized.h"
#include "stats/statistics_manager.h"

#include <fmt/core.h>

namespace bristlow {
namespace {

std::string titled(const char* titleKey, const char* textKey)
{
    return fmt::format("<size=120%><b><#F2C14EFF>{}</color></b></size>\n{}", localized(titleKey), localized(textKey));
}

std::string fact(const char* nameKey, const std::string& text)
{
    return fmt::format("<b><#F07672FF>{}:</color></b> {}", localized(nameKey), text);
}

} // namespace

void TutorialHelpTextGUI::onStart()
{
    const int gift = StatisticsManager::getInitialPowerUpCountGivenToUserOneTimeAtStart(powerUpType);
    titleTextGUI->setText(getPowerUpName(powerUpType));
    descriptionTextGUI->setText(getPowerUpDescriptionText(powerUpType));
    otherInfoTextGUI->setText(
        fact("tutorial.helptextgui.count", localized("tutorial.helptextgui.line1", {std::to_string(gift)})) + "\n" +
        fact("tutorial.helptextgui.limit", localized("tutorial.helptextgui.line2")));
}

void TutorialLocalizer::setupLocalizedText()
{
    timerHelpTextGUI->setText(titled("tutorial.timer", "tutorial.timerHelp"));
    livesHelpTextGUI->setText(titled("tutorial.livesHelp.line1", "tutorial.livesHelp.line2"));
    diamondsHelpTextGUI->setText(titled("diamonds", "tutorial.diamondsHelp.line1"));
}

} // namespace bristlow
