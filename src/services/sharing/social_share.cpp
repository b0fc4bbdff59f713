/*
 * Passes picture and text to the share sheet, then turns the reported outcome into a message box.
 */
#include "services/sharing/social_share.h"

#include "engine/ports/services/service_ports.h"
#include "engine/ports/services/share_sheet.h"
#include "engine/text/markup.h"
#include "foundation/settings/application_constants.h"
#include "services/dialogs/dialog_manager.h"
#include "services/localized.h"

namespace bristlow {
namespace {

void tellPlayer(const ShareOutcome& outcome)
{
    const auto& dialogs = DialogManager::currentDialogManager;
    // An empty file name counts as failure. The error and the file name come from outside the
    // game, so they are escaped to keep characters in them from being read as markup.
    if (outcome.file.empty())
        dialogs->showMessageBox(localized("trade.sorry"), localized("share.failed", {escapeMarkup(outcome.error)}));
    else
        dialogs->showMessageBox(
            localized("share.saved"),
            localized(outcome.textCopied ? "share.savedAndCopied" : "share.savedOnly", {escapeMarkup(outcome.file)}));
}

} // namespace

void AndroidSocialShare::shareSocial(const Bitmap& picture, const std::string& text, const std::string& urlString,
                                     const ScreenBox& /*popOverRect*/)
{
    // The link follows the text after one space; without a link the text goes alone, with no
    // trailing space.
    services().shareSheet->share(picture, ScreenshotName, urlString.empty() ? text : text + " " + urlString,
                                 whileAlive(*this, tellPlayer));
}

std::string AndroidSocialShare::getAppURL() const
{
    return ApplicationConstants::ANDROID_PLAY_STORE_APP_URL();
}

} // namespace bristlow
