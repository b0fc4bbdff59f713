// How the game screen shows a booster at work: the bar that announces a head start, and the spin of a badge.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class Label;

class BoosterAnimations : public Component {
public:
    static inline Handle<BoosterAnimations> boosterAnimationsSingleton;

    Handle<Node> topBoosterNotificationRectTransform;
    Handle<Label> topBoosterNotificationTextGUI;

    // Without a game screen these two return nothing.
    static Sequence runTopBoosterNotificationShowAnimation(const std::string& notificationText, float duration);
    static Sequence runTopBoosterNotificationHideAnimation(float duration);

    /// One turn in `duration`, for ever. Takes over from any tween of the node.
    static Tween runBoostRotationAnimation(Node& node, float duration);
    /// "1.5x", with a small x.
    static std::string getMultiplerText(float value);

private:
    void onCreate() override;

    Sequence slide_;
};

/// A slot, about 720 x 60, that the bar slides down into.
Node& buildBoosterNotificationBar(Node& parent, const Anchors& anchors);

} // namespace bristlow
