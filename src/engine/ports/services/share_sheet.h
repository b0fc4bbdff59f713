// Hands a picture and a text over to the player, to pass on.
#pragma once

#include <functional>
#include <string>

namespace bristlow {

struct Bitmap;

struct ShareOutcome {
    /// Where the picture is now; empty when it could not be written.
    std::string file;
    std::string error;
    bool textCopied = false;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void share(const Bitmap& picture, const std::string& fileName, const std::string& text,
                       std::function<void(const ShareOutcome&)> done) = 0;
};

} // namespace bristlow
