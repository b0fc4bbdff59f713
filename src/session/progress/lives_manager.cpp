/*
 * Fills the row of life icons at the start of a game and greys them out from the front as lives
 * are used. The icons are the only count of lives owned, and the container is hidden both at the
 * start and after the start button's animation.
 */
#include "session/progress/lives_manager.h"

#include "character/lives/life_indicator_icon.h"
#include "economy/upgrades/booster_effects.h"

namespace bristlow {
namespace {

LivesDelegatorManager& scene()
{
    return *LivesDelegatorManager::currentDelegatorManager;
}

} // namespace

void DefaultLivesManager::ManagerStart()
{
    addLives(BoosterEffects::getNumLivesAtStartOFGame());
    scene().livesContainer->setActive(false);
}

void DefaultLivesManager::markLifeUsedUp()
{
    // With 3 icons, the first three calls switch off icons 0, 1 and 2. A fourth only raises the
    // count, as there is no icon left to index.
    if (livesUsedUp_ < getNumLives())
        allIcons_[livesUsedUp_]->setIsAlive(false);
    ++livesUsedUp_;
}

void DefaultLivesManager::onStartButtonAnimationComplete() const
{
    scene().livesContainer->setActive(false);
}

void DefaultLivesManager::addLife()
{
    const Node& life = instantiate(scene().lifeIndicatorIconPrefab, *scene().lifeIndicatorIconsParentLayoutGroup);
    // A prefab without the icon component adds a node to the row but no life to getNumLives.
    if (auto* icon = life.findComponent<LifeIndicatorIcon>(Search::INCLUDE_INACTIVE)) {
        icon->setIsAlive(true);
        allIcons_.emplace_back(icon);
    }
}

void DefaultLivesManager::addLives(int count)
{
    for (int i = 0; i < count; ++i)
        addLife();
}

} // namespace bristlow
