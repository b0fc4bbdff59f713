// Tells the player when the save file was damaged, or cannot be written.
#pragma once

#include "engine/scene/component.h"
#include "engine/storage/preferences.h"

namespace bristlow {

class SaveFileNotices : public Component {
public:
    /// A hook. A box over a running clock would cost the player the game, so notices wait while this holds.
    static inline std::function<bool()> isGameInProgress;

private:
    void onCreate() override;
    void onUpdate() override;

    std::vector<Preferences::Notice> waiting_;
};

} // namespace bristlow
