#include "services/dialogs/save_file_notices.h"

#include "engine/core/log.h"
#include "engine/text/markup.h"
#include "services/dialogs/dialog_manager.h"
#include "services/localized.h"

#include <utility>

namespace bristlow {

void SaveFileNotices::onCreate()
{
    preferences().onNotice(*this, [this](const Preferences::Notice& notice) { waiting_.push_back(notice); });
}

void SaveFileNotices::onUpdate()
{
    if (waiting_.empty() || (isGameInProgress && isGameInProgress()))
        return;
    for (const Preferences::Notice& notice : std::exchange(waiting_, {})) {
        const std::string key =
            notice.kind == Preferences::Notice::Kind::CANNOT_WRITE ? "saveFile.cannotWrite" : "saveFile.damaged";
        logInfo("Telling the player: {}", localized(key));
        DialogManager::currentDialogManager->showMessageBox(localized(key),
                                                            localized(key + ".detail", {escapeMarkup(notice.detail)}));
    }
}

} // namespace bristlow
