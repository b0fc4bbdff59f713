// The desktop's sharing: the picture goes into a folder, and the text onto the clipboard.
#pragma once

#include "engine/core/handle.h"
#include "engine/ports/services/share_sheet.h"

#include <filesystem>

namespace bristlow {

class FolderShareSheet : public ShareSheet, public Trackable {
public:
    /// Returns whether the text is now on the clipboard.
    using CopyText = std::function<bool(const std::string&)>;

    FolderShareSheet(std::filesystem::path folder, CopyText copyText)
        : folder_(std::move(folder)), copyText_(std::move(copyText))
    {
    }

    /// The folder is the player's, so nothing in it is overwritten: a name that is taken gets a number.
    void share(const Bitmap& picture, const std::string& fileName, const std::string& text,
               std::function<void(const ShareOutcome&)> done) override;

private:
    std::filesystem::path freePathFor(const std::filesystem::path& fileName) const;

    std::filesystem::path folder_;
    CopyText copyText_;
};

} // namespace bristlow
