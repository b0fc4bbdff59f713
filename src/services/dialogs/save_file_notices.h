// Tells the player when the save file was damaged, or cannot be written or read. One that could not be read is tried
// again while the opening screen is on show.
#pragma once

#include "engine/scene/component.h"
#include "engine/storage/preferences.h"

namespace bristlow {

class SaveFileNotices : public Component {
public:
    /// A hook. A box over a running clock would cost the player the game, so notices wait while this holds.
    static inline std::function<bool()> isGameInProgress;
    /// A hook: starts the game again, on the save file as it is now. Without it, an unread file is not tried again.
    static inline std::function<void()> startAgain;

private:
    void onCreate() override;
    void onUpdate() override;
    void readAgainWhenDue();

    std::vector<Preferences::Notice> waiting_;
    float secondsToReadAgain_ = 0;
};

} // namespace bristlow
