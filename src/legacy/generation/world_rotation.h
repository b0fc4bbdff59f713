// An older way to run the story, which the game no longer uses: the worlds take turns, each with its next rule.
#pragma once

#include "generation/choosers/rule_schedules.h"

#include <map>

namespace bristlow::legacy {

class WorldRotation {
public:
    /// Four turns of the basic world, and then every world with rules of its own, round and round.
    static const std::vector<std::string>& getOrderedWorldIds();
    /// From the story's rules of that world. Past the last of them any one; null when there is none.
    static const ScheduleEntry* getWrapperForIndex(const std::string& worldId, int index);

    /// Once the order has run out, any world; the time world twice as often as another.
    std::string getNextOrderedWorldId();
    /// 0 when a world is first asked for, and one more each time.
    int getIndexForWorld(const std::string& worldId) { return currentWorldIndex_[worldId]++; }

private:
    int ordererdWorldIndex_ = -1;
    std::map<std::string, int> currentWorldIndex_;
};

} // namespace bristlow::legacy
