// The base of the scripts on the older tutorial's pages.
#pragma once

#include "engine/scene/component.h"

namespace bristlow {
class GridInfo;
}

namespace bristlow::legacy {

class BaseTutorialScript : public Component {
protected:
    void performanceImprovementOnRoundedRect() const;
    /// Hides what the script has added or switched on, if its page is still sliding in.
    void disableGraphicsOnScreen() const;
    /// Gives the grid the arithmetic rule's three operators, and takes its swipe buttons away.
    static void setUpExampleGrid(GridInfo& gridInfo);
    /// Silently, and as good as at once.
    static void showBlocks(GridInfo& gridInfo);
};

} // namespace bristlow::legacy
