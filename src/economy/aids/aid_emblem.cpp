/*
 * Draws an aid's icon in the middle 58% of a disc, so that it scales with the anchors given.
 */
#include "economy/aids/aid_emblem.h"

#include "kit/kit.h"

namespace bristlow {

std::string aidIconName(POWERUP_TYPE type)
{
    // Without a default case, compilers can warn about a type that has no icon here.
    switch (type) {
    case POWERUP_TYPE::TIME_FREEZE: return "ac_unit";
    case POWERUP_TYPE::TIME_ADD: return "alarm_add";
    case POWERUP_TYPE::TWO_HINT: return "lightbulb";
    case POWERUP_TYPE::TWO_SWIPE: return "repeat";
    }
    return {};
}

Node& buildAidEmblem(Node& parent, const Anchors& anchors, POWERUP_TYPE type)
{
    Node& disc = kit::disc(parent, anchors, palette::TEAL).node();
    kit::icon(disc, {0.21, 0.21, 0.79, 0.79}, aidIconName(type));
    return disc;
}

} // namespace bristlow
