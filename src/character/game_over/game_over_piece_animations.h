// How the pieces of the game-over panel come in. Each hides its piece when it is created.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class Label;

/// The results card, then its rows one by one, then the replay button.
class GameOverCentralContainerAnimation : public Component {
public:
    Handle<Node> centralContainerRectTransform;
    std::vector<Handle<Node>> detailContainers;
    Handle<Node> replayButtonContainer;

    Sequence runAppearAnimation(float panelUpDuration, Ease ease);

private:
    void onCreate() override;
};

/// Two rules close in from either side while the icons between them grow.
class IconContainerAnimation : public Component {
public:
    std::vector<Handle<Node>> icons;
    Handle<Node> topBorder;
    Handle<Node> bottomBorder;
    Handle<Node> background;
    float moveAddFactor = 1;

    Sequence runAppearAnimation();
    void activateBackground() const { background->setActive(true); }

private:
    void onCreate() override;
};

/// The line rises into place and is then typed in.
class MoustacheLengthTextAnimation : public Component {
public:
    Handle<Node> contentContainer;
    Handle<Label> lengthText;
    float moveDownFactor = 0.5f;

    Sequence runAppearAnimation();

private:
    void onCreate() override;
};

} // namespace bristlow
