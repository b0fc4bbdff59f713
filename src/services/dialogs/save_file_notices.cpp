/*
 * Gathers notices about the save file and shows them as message boxes when no game is in progress.
 * onCreate subscribes and fills waiting_; onUpdate first retries an unread file, then empties the
 * list.
 */
#include "services/dialogs/save_file_notices.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/text/markup.h"
#include "screens/navigation/screen_change_handler.h"
#include "services/dialogs/dialog_manager.h"
#include "services/localized.h"
#include "session/api/running_game.h"

#include <map>
#include <utility>

namespace bristlow {
namespace {

constexpr float READ_AGAIN_SECONDS = 2;

using Kind = Preferences::Notice::Kind;
// Each kind needs an entry, as the lookup uses at(), which throws when there is none. Each key
// also needs a second text, under the same key with ".detail" added.
const std::map<Kind, std::string> TEXT_KEYS{
    {Kind::CANNOT_WRITE, "saveFile.cannotWrite"},       {Kind::DISK_FULL, "saveFile.diskFull"},
    {Kind::CANNOT_READ, "saveFile.cannotRead"},         {Kind::DAMAGED_FILE_MOVED, "saveFile.damaged"},
    {Kind::DAMAGED_FILE_REPAIRED, "saveFile.repaired"},
};

bool isAtOpeningScreen()
{
    const auto& screens = ScreenChangeHandler::screenChangeHandler;
    return screens && !screens->getCurrentScreen() && !screens->currentMainGameScene() &&
           !screens->isTransitionRunning() && !IRunningGame::current;
}

} // namespace

void SaveFileNotices::onCreate()
{
    preferences().onNotice(*this, [this](const Preferences::Notice& notice) { waiting_.push_back(notice); });
}

void SaveFileNotices::onUpdate()
{
    readAgainWhenDue();
    if (waiting_.empty() || (isGameInProgress && isGameInProgress()))
        return;
    // The list is emptied before the first box is asked for, so a notice arriving meanwhile goes
    // into a new list and not into the one being walked.
    for (const Preferences::Notice& notice : std::exchange(waiting_, {})) {
        const std::string& key = TEXT_KEYS.at(notice.kind);
        logInfo("Telling the player: {}", localized(key));
        // The detail is escaped so that brackets in it are shown and not read as markup.
        DialogManager::currentDialogManager->showMessageBox(localized(key),
                                                            localized(key + ".detail", {escapeMarkup(notice.detail)}));
    }
}

void SaveFileNotices::readAgainWhenDue()
{
    if (!startAgain || !preferences().isUnread() || !isAtOpeningScreen())
        return;
    // Starts at 0, so the first try comes at once; after that the time counts down only while the
    // conditions above hold.
    secondsToReadAgain_ -= Time::unscaledDelta();
    if (secondsToReadAgain_ > 0)
        return;
    // Set before reading, so a failed try also waits two seconds for the next.
    secondsToReadAgain_ = READ_AGAIN_SECONDS;
    if (preferences().readAgain())
        startAgain();
}

} // namespace bristlow
