/*
 * Keeps one icon for each life and counts the used ones apart, so losing a life marks an icon dead
 * and removes none. The starting lives are added in onStart, so the row is empty until then.
 */
#include "legacy/aspects/lives_manager.h"

#include "character/lives/life_indicator_icon.h"
#include "economy/upgrades/booster_effects.h"

namespace bristlow::legacy {

void LivesManager::onCreate()
{
    if (currentLivesManager)
        currentLivesManager->DestroyStaticInstance();
    currentLivesManager = this;
}

void LivesManager::onStart()
{
    addLives(BoosterEffects::getNumLivesAtStartOFGame());
}

void LivesManager::DestroyStaticInstance()
{
    allIcons_.clear();
    // A newer instance may already hold the pointer, so only its owner clears it.
    if (currentLivesManager == this)
        currentLivesManager = nullptr;
}

void LivesManager::setLivesUsedUp(int count)
{
    livesUsedUp_ = count;
    markDeadIndicators();
}

void LivesManager::markDeadIndicators() const
{
    // The used count can pass the number of icons: with 3 icons and 4 used, the loop stops after
    // the third. Lowering the count revives no icon.
    for (int life = 0; life < std::min(livesUsedUp_, getNumLives()); ++life)
        allIcons_[life]->setIsAlive(false);
}

void LivesManager::addLife()
{
    const Node& life = instantiate(lifeIndicatorIconPrefab, *lifeIndicatorIconsParentLayoutGroup);
    allIcons_.emplace_back(life.findComponent<LifeIndicatorIcon>(Search::INCLUDE_INACTIVE))->setIsAlive(true);
}

void LivesManager::addLives(int count)
{
    for (int life = 0; life < count; ++life)
        addLife();
}

} // namespace bristlow::legacy
