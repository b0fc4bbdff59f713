/*
 * Saves the picture under a name not yet taken, then copies the text, and passes the outcome to
 * `nextFrame` on success and failure alike. A picture that cannot be saved leaves the clipboard
 * untouched.
 */
#include "platform/services/folder_share_sheet.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ports/pictures.h"
#include "engine/ports/ports.h"

namespace bristlow {

namespace fs = std::filesystem;

void FolderShareSheet::share(const Bitmap& picture, const std::string& fileName, const std::string& text,
                             std::function<void(const ShareOutcome&)> done)
{
    ShareOutcome outcome;
    try {
        fs::create_directories(folder_);
        const fs::path file = freePathFor(fileName);
        ports().pictures->save(picture, file);
        outcome.file = file.string();
        outcome.textCopied = copyText_(text);
    } catch (const fs::filesystem_error& error) {
        // Caught ahead of std::runtime_error, its base class, which would otherwise take it and
        // lose the folder's name.
        outcome.error = fmt::format("{}: {}", folder_.string(), error.code().message());
    } catch (const std::runtime_error& error) {
        outcome.error = error.what();
    }
    nextFrame(*this, [done = std::move(done), outcome] { done(outcome); });
}

fs::path FolderShareSheet::freePathFor(const fs::path& fileName) const
{
    fs::path file = folder_ / fileName;
    // With card.png and card_2.png already there, card.png is saved as card_3.png.
    for (int number = 2; fs::exists(file); ++number)
        file = folder_ / fmt::format("{}_{}{}", fileName.stem().string(), number, fileName.extension().string());
    return file;
}

} // namespace bristlow
