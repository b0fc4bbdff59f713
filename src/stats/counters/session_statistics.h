// How often the game has been opened, and how much has been played since it last was.
#pragma once

#include "engine/scene/component.h"

namespace bristlow {

class SessionStatistics : public Component {
public:
    static inline Handle<SessionStatistics> currentSessionStatistics;

    int totalNumSessionsTillDateIncludingCurrent = 0;
    int numGamesInCurrentSession = 0;
    /// Stands still while the game is paused.
    double totalSecondsInCurrentSession = 0;

    static void markNewGameStarted();
    static int retrieveTotalSessionsCountTillDate();
    void saveTotalSessionsCountTillDate() const;

protected:
    void onCreate() override;
    void onUpdate() override;
};

} // namespace bristlow
