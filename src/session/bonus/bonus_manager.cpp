/*
 * Keeps the bonus marker's nodes hidden and clears them on request, reaching each one through the
 * current delegator. Starting also wires the help text's OK button, whose tap closes the text and
 * reports the dismissal.
 */
#include "session/bonus/bonus_manager.h"

#include "engine/text/label.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/notifications/notification_center.h"

namespace bristlow {
namespace {

BonusDelegatorManager& scene()
{
    return *BonusDelegatorManager::currentDelegatorManager;
}

} // namespace

void IBonusManager::ManagerStart()
{
    scene().bonusUIContainer->setActive(false);
}

void DefaultBonusManager::ManagerStart()
{
    IBonusManager::ManagerStart();
    scene().bonusHelptextOKButton->clicked.connect(*this, [helpText = scene().bonusHelpTextGUI] {
        AudioManager::playButtonTap();
        helpText->setActive(false);
        // The text is hidden first, so listeners find it already gone.
        SynchronousNotificationCenter::dispatchNotification(BONUS_HELP_TEXT_DISMISSED_NOTIFICATION);
    });
}

void DefaultBonusManager::removeCurrentBonus()
{
    scene().bonusUIAssetParent->destroyChildren();
    scene().bonusFactorTextGUI->setText({});
    scene().bonusUIContainer->setActive(false);
}

} // namespace bristlow
