#include "stats/screens/achievements_screen.h"

#include "kit/kit.h"
#include "screens/navigation/common_button_handlers.h"
#include "screens/navigation/menu_closer.h"
#include "stats/achievements/achievement_manager.h"
#include "stats/screens/achievement_display_container.h"

namespace bristlow {

void AchievementsScreen::createAchievementScreen() const
{
    for (const Achievement* achievement :
         AchievementManager::currentAchievementManager->getSortedAllAchievementListForDisplay())
        AchievementUtil::assembleAchievementDisplayContainer(achievement, *verticalLayoutGroup, true, nullptr);
}

// There is no button for the game services' list: on the desktop, that list is this screen.
Node& buildAchievementsScreen(Node& parent)
{
    const auto frame = kit::screenFrame(parent, {.titleKey = "achievements"});
    closeWith(frame, CommonButtonHandlers::onAchievementsScreenCloseButtonClick);
    frame.root.add<AchievementsScreen>().verticalLayoutGroup = kit::list(frame.body, {}).content;
    return frame.root;
}

} // namespace bristlow
