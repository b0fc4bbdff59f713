/*
 * Owns all goals in the game, judges them after each game and chooses which to show. The completed
 * and incomplete lists are plain pointers into the owned list and are rebuilt together whenever
 * goals have been judged. The lists for display and the next objectives are worked out from copies
 * sorted by lane and rank, so asking for them changes nothing. onCreate must run first, as it
 * fills all three lists.
 */
#include "stats/achievements/achievement_manager.h"

#include "stats/achievements/achievement_catalogue.h"

#include <algorithm>
#include <array>

namespace bristlow {

namespace {

// Must match the number of AchievementLane values, which serve as indexes into Lanes.
constexpr std::size_t LANE_COUNT = 4;
using List = AchievementManager::List;
using Lanes = std::array<List, LANE_COUNT>;

// Takes a copy because it sorts: the manager's own lists must keep the order of judging. Equal
// ranks would come out in no fixed order.
Lanes sortIntoLanes(List achievements)
{
    std::ranges::sort(achievements, {}, &Achievement::achievementLaneRank);
    Lanes lanes;
    for (Achievement* achievement : achievements)
        lanes.at(static_cast<std::size_t>(achievement->lane())).push_back(achievement);
    return lanes;
}

List takingTurnsByLane(const List& achievements)
{
    const Lanes lanes = sortIntoLanes(achievements);
    List turns;
    // Lanes of a1 a2, b1 and c1 c2 c3 give a1 b1 c1 a2 c2 c3. A lane that has run out is skipped.
    for (std::size_t place = 0; turns.size() < achievements.size(); ++place)
        for (const List& lane : lanes)
            if (place < lane.size())
                turns.push_back(lane[place]);
    return turns;
}

/// A goal met in the shop stays incomplete until the next game over, but is no use as an objective.
bool isStillToDo(const Achievement* achievement)
{
    return achievement->getProgressPercentage(nullptr) < Achievement::COMPLETE;
}

Achievement* takeFirst(List& lane)
{
    Achievement* first = lane.front();
    lane.erase(lane.begin());
    return first;
}

// Goals already met are dropped from the lane for good, so a later search by another lane starts
// behind them.
Achievement* takeNextObjective(List& lane)
{
    while (!lane.empty())
        if (Achievement* next = takeFirst(lane); isStillToDo(next))
            return next;
    return nullptr;
}

/// Looks at the heads of the other lanes, starting with the next one.
Achievement* attemptToReturnAchievementFromLists(Lanes& lanes, std::size_t emptyLane)
{
    // Starting at 1 leaves out the empty lane itself, and the remainder wraps round: for lane 2
    // the order is 3, 0, 1.
    for (std::size_t step = 1; step < LANE_COUNT; ++step) {
        List& lane = lanes[(emptyLane + step) % LANE_COUNT];
        if (!lane.empty() && isStillToDo(lane.front()))
            return takeFirst(lane);
    }
    return nullptr;
}

} // namespace

void AchievementManager::onCreate()
{
    currentAchievementManager = this;
    setupAchievements();
    markCompletedAndIncompleteAchievements();
}

void AchievementManager::setupAchievements()
{
    // Appends to the owned list, so a second call would add every goal again.
    for (const AchievementKind* kind : registeredAchievementKinds())
        std::ranges::move(kind->getAchievementList(), std::back_inserter(allAchievements_));
}

void AchievementManager::markCompletedAndIncompleteAchievements()
{
    // Without clearing, each rebuild would add to the old entries.
    completedAchievements_.clear();
    incompleteAchievements_.clear();
    std::ranges::partition_copy(allAchievements(), std::back_inserter(completedAchievements_),
                                std::back_inserter(incompleteAchievements_),
                                &Achievement::isAchievementMarkedAsCompletePreviously);
}

List AchievementManager::allAchievements() const
{
    List all;
    all.reserve(allAchievements_.size());
    for (const auto& achievement : allAchievements_)
        all.push_back(achievement.get());
    return all;
}

List AchievementManager::getAchievementsForType(std::string_view achievementType) const
{
    List matches = allAchievements();
    std::erase_if(matches, [&](const Achievement* each) { return each->getAchievementType() != achievementType; });
    return matches;
}

Achievement* AchievementManager::getAchievementForId(std::string_view achievementId) const
{
    const auto match = std::ranges::find(allAchievements_, achievementId, &Achievement::achievmentId);
    return match == allAchievements_.end() ? nullptr : match->get();
}

List AchievementManager::markAndReturnCompletedAchievementsAfterCurrentGameRun(const CurrentGameStatistics& game)
{
    List completed;
    // Goals that are not completed must still be shown the game, as those over several games have
    // to take note of it.
    for (Achievement* achievement : incompleteAchievements_) {
        achievement->doProcessStatistics(game);
        if (achievement->isAchievementCompletedNow(&game)) {
            achievement->markAchievementAsCompleted();
            completed.push_back(achievement);
        }
    }
    // Has to wait until the loop is over, since it clears the very list being walked.
    markCompletedAndIncompleteAchievements();
    return completed;
}

List AchievementManager::getNextIncompleteAchievementSet() const
{
    Lanes lanes = sortIntoLanes(incompleteAchievements_);
    List objectives;
    for (List& lane : lanes)
        objectives.push_back(takeNextObjective(lane));
    // A second pass, so that no lane loses its own first choice to an empty one. Missing
    // objectives stay as null until the end, which keeps each index equal to its lane.
    for (std::size_t lane = 0; lane < LANE_COUNT; ++lane)
        if (!objectives[lane])
            objectives[lane] = attemptToReturnAchievementFromLists(lanes, lane);
    std::erase(objectives, nullptr);
    return objectives;
}

List AchievementManager::getSortedAllAchievementListForDisplay() const
{
    List all = getSortedIncompleteAchievementListForDisplay();
    std::ranges::copy(getSortedCompletedAchievementListForDisplay(), std::back_inserter(all));
    return all;
}

List AchievementManager::getSortedIncompleteAchievementListForDisplay() const
{
    return takingTurnsByLane(incompleteAchievements_);
}

List AchievementManager::getSortedCompletedAchievementListForDisplay() const
{
    return takingTurnsByLane(completedAchievements_);
}

} // namespace bristlow
