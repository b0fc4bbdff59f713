/*
 * Keeps one flag and derives the whole look of a life from it: setIsAlive stores the flag, and
 * markAliveOrDead applies markers, alpha and size together, also on start, so that the look is
 * right without a call.
 */
#include "character/lives/life_indicator_icon.h"

#include "kit/kit.h"

namespace bristlow {
namespace {

constexpr Anchors ALIVE_PLACE{0.1f, 0.1f, 0.9f, 0.9f};
// Of the preferred 52 units a living icon takes 41.6 and a spent one 31.2, about the same centre.
constexpr Anchors DEAD_PLACE{0.2f, 0.2f, 0.8f, 0.8f};
constexpr float DEAD_ALPHA = 0.5f;

} // namespace

void LifeIndicatorIcon::setIsAlive(bool alive)
{
    isAlive_ = alive;
    markAliveOrDead();
}

void LifeIndicatorIcon::markAliveOrDead()
{
    toggleDeadMarkers(isAlive_);
    changeAlphaOnAllGraphics(isAlive_ ? 1 : DEAD_ALPHA);
    lifeIconTransform->setAnchors(isAlive_ ? ALIVE_PLACE : DEAD_PLACE);
}

void LifeIndicatorIcon::toggleDeadMarkers(bool isAlive)
{
    for (const Handle<Node>& marker : deadMarkers)
        marker->setActive(!isAlive);
}

void LifeIndicatorIcon::changeAlphaOnAllGraphics(float alpha)
{
    // Inactive graphics are included, or a marker just hidden would keep its faded alpha.
    for (Graphic* graphic : node().findComponents<Graphic>(Search::INCLUDE_INACTIVE))
        graphic->setAlpha(alpha);
}

Node& buildLifeIndicatorIcon(Node& parent)
{
    Node& root = parent.addChild("Life").setPreferredSize({52, 52});
    auto& icon = root.add<LifeIndicatorIcon>();
    icon.lifeIconTransform = kit::icon(root, ALIVE_PLACE, "favorite", palette::RED).node();
    icon.deadMarkers = {kit::icon(root, {}, "close", palette::INK).node()};
    return root;
}

} // namespace bristlow
