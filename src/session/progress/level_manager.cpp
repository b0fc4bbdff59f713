/*
 * Keeps the level number, plans the grids of each level and writes the round counter. levelUp
 * picks the next number, lets developer settings replace it, and only then builds the plan from
 * the final number and the world's grid count. Every change of level goes through setLevelNum,
 * which keeps the counter and the statistics in step.
 */
#include "session/progress/level_manager.h"

#include "engine/text/label.h"
#include "foundation/developer/test_op_combo.h"
#include "foundation/text/text_util.h"
#include "session/progress/current_game_statistics_manager.h"
#include "session/progress/current_world.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow {

void DefaultLevelManager::levelUp()
{
    setCorrectLevelNum();
    applyDeveloperOverrides();
    currentLevelInfo_ =
        WorldLevelInfo::getWorldLevelInfoForCurrentWorld(levelNum_, currentGameStatistics().getCurrentWorldGridCount());
}

// A world with fewer than 1 levels has no last one, and the number just climbs. With 12 levels, 11
// leads to 12 and 12 back to the first.
void DefaultLevelManager::setCorrectLevelNum()
{
    const int lastLevel = currentWorld().getNumLevelsInWorld();
    const bool goesOn = levelNum_ > 0 && (lastLevel < 1 || levelNum_ < lastLevel);
    setLevelNum(goesOn ? levelNum_ + 1 : MIN_LEVEL_NUM_AT_WORLD_START);
}

void DefaultLevelManager::applyDeveloperOverrides()
{
    const auto overrides = TestOpCombo::currentTestOpCombo;
    if (!overrides)
        return;
    if (overrides->levelNumToUse >= 1)
        setLevelNum(overrides->levelNumToUse);
    // The starting grid is used once, whereas levelNumToUse applies at every level-up. When both
    // are set, the starting grid comes second and decides the level. Starting at grid 25 records
    // 24 as cleared.
    if (overrides->startingGridNumber > 0 && !overrides->startingGridNumberUtilized) {
        overrides->startingGridNumberUtilized = true;
        currentGameStatistics().setNumGridsCleared(overrides->startingGridNumber - 1);
        setLevelNum(overrides->startingGridNumber / WorldNumGridsInOneLevelDecider::GRIDS_PER_LEVEL);
    }
}

bool DefaultLevelManager::forceShowGridOnlyOnLevelUp() const
{
    return currentGameStatistics().getCurrentWorldGridCount() < 1;
}

void DefaultLevelManager::setLevelNum(int levelNum)
{
    levelNum_ = levelNum;
    setLevelText();
    currentGameStatistics().setLevelNum(levelNum);
}

void DefaultLevelManager::setLevelText() const
{
    const LevelDelegatorManager& scene = *LevelDelegatorManager::currentDelegatorManager;
    const std::string text = counterText();
    if (scene.levelTextGUI)
        scene.levelTextGUI->setText(text);
    // An empty text hides the caption along with the counter, which is how burst mode shows
    // neither.
    if (scene.levelContainer)
        scene.levelContainer->setActive(!text.empty());
}

// Shows the round being played, not the rounds done: with no grid cleared out of 30 it reads "1 /
// 30", and without a total just "1".
std::string DefaultLevelManager::counterText() const
{
    using namespace TextUtil;
    std::string text = getNumericTextWithCorrectFontTag(currentGameStatistics().getCurrentWorldGridCount() + 1);
    if (const int rounds = currentWorld().getTotalNumberOfGridsInWorld(); rounds > 0)
        text += getTextWithCorrectOriginalWithoutZeroDescenderFontTag(" / ") + getNumericTextWithCorrectFontTag(rounds);
    return text;
}

} // namespace bristlow
