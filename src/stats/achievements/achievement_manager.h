// Judges the achievements after every game and chooses the objectives for the next one.
#pragma once

#include "engine/scene/component.h"
#include "stats/achievements/achievement.h"

namespace bristlow {

class AchievementManager : public Component {
public:
    /// The achievements live as long as the manager.
    using List = std::vector<Achievement*>;

    static inline Handle<AchievementManager> currentAchievementManager;

    // In the catalogue's order.
    List allAchievements() const;
    const List& getCompletedAchievements() const { return completedAchievements_; }
    const List& getIncompletedAchievements() const { return incompleteAchievements_; }
    // Kept by design: nothing in the game calls it.
    List getAchievementsForType(std::string_view achievementType) const;
    // Kept by design: nothing in the game calls it.
    Achievement* getAchievementForId(std::string_view achievementId) const;

    /// Once for each game, after its merge.
    List markAndReturnCompletedAchievementsAfterCurrentGameRun(const CurrentGameStatistics& game);
    /// Up to four objectives: one from each lane, or from another where a lane has run out.
    List getNextIncompleteAchievementSet() const;

    /// The incomplete ones, then the completed ones; within each the lanes take turns.
    List getSortedAllAchievementListForDisplay() const;
    List getSortedIncompleteAchievementListForDisplay() const;
    List getSortedCompletedAchievementListForDisplay() const;

protected:
    void onCreate() override;

private:
    void setupAchievements();
    void markCompletedAndIncompleteAchievements();

    std::vector<std::unique_ptr<Achievement>> allAchievements_;
    List completedAchievements_;
    List incompleteAchievements_;
};

} // namespace bristlow
