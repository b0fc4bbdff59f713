/*
 * Shows the icons of several worlds inside one icon, one for each place. A place with a countdown
 * gets another world whenever its time runs out; a place without one keeps its world. onStart()
 * fills all places, but the countdowns only move once runIconAnimation() has allowed it.
 */
#include "screens/worlds/icons/nesting_world_icon.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "generation/worlds/world_catalogue.h"
#include "generation/worlds/worlds_manager.h"

namespace bristlow {
namespace {

constexpr float MIN_VISIBLE_SECONDS = 3;
constexpr float MAX_VISIBLE_SECONDS = 6;
constexpr const char* CHANGING = "";

float getDurationOfVisibility()
{
    return Random::rangeFloat(MIN_VISIBLE_SECONDS, MAX_VISIBLE_SECONDS);
}

} // namespace

MarathonWorldIcon::MarathonWorldIcon() : NestingWorldIcon({BASIC_WORLD_ID, CHANGING, CHANGING}) {}

EndlessWorldIcon::EndlessWorldIcon() : NestingWorldIcon({CHANGING, CHANGING, CHANGING, CHANGING}) {}

NumbersOnlyWorldIcon::NumbersOnlyWorldIcon()
    : NestingWorldIcon({BASIC_WORLD_ID, NUMBERS_I_WORLD_ID, NUMBERS_II_WORLD_ID})
{
}

// The base gets a duration of 0 because this icon ignores it.
NestingWorldIcon::NestingWorldIcon(const std::vector<std::string>& worldIds) : AbstractBaseWorldIcon(0)
{
    for (const std::string& worldId : worldIds)
        places_.push_back({worldId, worldId.empty() ? std::optional(0.f) : std::nullopt});
}

std::vector<std::string> NestingWorldIcon::currentWorldIds() const
{
    std::vector<std::string> ids;
    ids.reserve(places_.size());
    for (const Place& place : places_)
        ids.push_back(place.worldId);
    return ids;
}

void NestingWorldIcon::onStart()
{
    for (std::size_t index = 0; index < places_.size(); ++index)
        setWorldIconOnParent(index);
}

void NestingWorldIcon::onUpdate()
{
    if (!isAnimationAllowed_)
        return;
    for (std::size_t index = 0; index < places_.size(); ++index) {
        std::optional<float>& secondsLeft = places_[index].secondsLeft;
        if (!secondsLeft)
            continue;
        *secondsLeft -= Time::delta();
        // Filling the place also draws its next time, between 3 and 6 seconds.
        if (*secondsLeft <= 0)
            setWorldIconOnParent(index);
    }
}

void NestingWorldIcon::setWorldIconOnParent(std::size_t index)
{
    Place& place = places_[index];
    if (place.secondsLeft) {
        // The new world is picked while the place still holds its old id, so a change never brings
        // the same world straight back.
        place.worldId = getFreeWorldId();
        place.secondsLeft = getDurationOfVisibility();
    }
    // at() throws if there are fewer parents than places.
    Node& parent = *iconParents.at(index);
    parent.destroyChildren();
    runIconAnimationIn(instantiate(findWorldDefinition(place.worldId)->iconPrefabPath, parent));
}

std::string NestingWorldIcon::getFreeWorldId() const
{
    auto ids = WorldsManager::getAllWorldIdsExcludingLastEndlessWorldAndBonusWorlds();
    // Worlds on show are struck out, so a pick never doubles one. At least one world must be left
    // to pick from.
    for (const Place& place : places_)
        std::erase(ids, place.worldId);
    return Random::pick(ids);
}

} // namespace bristlow
