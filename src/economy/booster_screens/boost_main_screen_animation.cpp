/*
 * Moves three pieces together between their expanded and collapsed anchors. Whatever has to appear
 * is activated before the move, and whatever has to go is deactivated by a callback after it, so
 * nothing vanishes halfway.
 */
#include "economy/booster_screens/boost_main_screen_animation.h"

#include "economy/booster_screens/category_icons.h"
#include "engine/tween/node_tweens.h"

namespace bristlow {

Sequence BoostMainScreenAnimation::runExpandAnimation(float expandDuration)
{
    showTopHalves(true);
    return moveTo(&Piece::expanded, expandDuration).appendCallback([this] { expandButton.node->setActive(false); });
}

Sequence BoostMainScreenAnimation::runCollapseAnimation(float collapseDuration)
{
    expandButton.node->setActive(true);
    return moveTo(&Piece::collapsed, collapseDuration).appendCallback([this] { showTopHalves(false); });
}

Sequence BoostMainScreenAnimation::moveTo(Anchors Piece::*state, float duration)
{
    const Sequence move = makeSequence(*this);
    // Joined tweens run side by side, so the whole move takes `duration`, not three times as long.
    for (const Piece* piece : {&currencyContainer, &boostIconsContainer, &expandButton})
        move.join(tweenAnchors(*piece->node, piece->*state, duration));
    return move;
}

void BoostMainScreenAnimation::showTopHalves(bool shown) const
{
    for (const auto& icon : allIconGUIs)
        icon->layoutGroupTopHalf->setActive(shown);
}

} // namespace bristlow
