/*
 * Shows and takes down one banner made of a thin line along the bottom edge and a message body,
 * with an optional backdrop that fades alongside the line. An entry stops what was moving, records
 * the banner's type, applies colours and text, and returns a sequence; an exit sinks the body
 * first and then shrinks the line. currentTypeInDisplay ties the two together, since an exit or a
 * hide for a different type is ignored. The builder at the end makes the nodes and fills in the
 * handles that the animations rely on.
 */
#include "grid/view/messages/grid_messages_animation.h"

#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localization/localization_manager.h"
#include "kit/kit.h"

namespace bristlow {
namespace {

/// The share of an entry or exit that the line takes; the body takes the rest.
constexpr float LINE_SHARE = 1 / 3.f;

} // namespace

// Not at the start: the layer is inactive until its first banner, which has moved the body by then.
void GridMessagesAnimation::onCreate()
{
    // Entry and exit both derive their positions from this, so it has to hold the resting place
    // and not one from halfway through a move.
    messageBodyAnchorMinMax_ = messageBodyRectTransform->anchors();
    if (backgroundGraphic)
        backgroundGraphic->setAlpha(0);
    // NONE gets through the type check because it is the initial value of currentTypeInDisplay.
    toggleVisibility(false, MessageType::NONE);
}

// Hiding leaves currentTypeInDisplay as it was, so it still names the last banner after that one
// has gone.
void GridMessagesAnimation::toggleVisibility(bool visible, MessageType type)
{
    if (type != currentTypeInDisplay)
        return;
    bottomLineRectTransform->setActive(visible);
    messageBodyRectTransform->setActive(visible);
    if (backgroundGraphic)
        backgroundGraphic->node().setActive(visible);
}

void GridMessagesAnimation::setUIProperties(const GridMessagesProperties& properties, const std::string& text)
{
    if (messageBodyRect) {
        messageBodyRect->setColor(properties.mainColor);
        messageBodyRect->setStrokeColor(properties.strokeColor);
    }
    if (bottomLineRect)
        bottomLineRect->setColor(properties.mainColor);
    if (!messageTextGUI)
        return;

    messageTextGUI->setColor(properties.textColor);
    if (LocalizationManager::hasText(text))
        LocalizationManager::setupTextGUIWithLocalizedTextForCurrentLanguage(messageTextGUI, text);
    else
        messageTextGUI->setText(text);
}

Sequence GridMessagesAnimation::runMessageAppearAnimation(MessageType type, const GridMessagesProperties& properties,
                                                          const std::string& text, float totalDuration,
                                                          bool doPlaySound)
{
    stopMoving();
    // Has to come before toggleVisibility, which would otherwise compare with the previous type
    // and leave the parts as they were.
    currentTypeInDisplay = type;
    setUIProperties(properties, text);
    toggleVisibility(true, type);

    // With a total of 0.25 seconds the line takes about 0.083 and the body the remaining 0.167.
    const float lineSeconds = totalDuration * LINE_SHARE;
    const Sequence sequence = makeSequence(*this);
    sequence.append(tweenScaleX(bottomLineRectTransform->setScale({0, 1}), 1, lineSeconds).ease(Ease::Linear));
    if (backgroundGraphic) {
        backgroundGraphic->setAlpha(0);
        sequence.join(tweenAlpha(*backgroundGraphic, properties.appearGraphicAlpha, lineSeconds).ease(Ease::Linear));
    }

    // The body is moved out of sight now, although its rise waits for the line. With resting
    // anchors from y 0 to 0.25 it starts at -0.25 to 0, where the layer's clipping hides it.
    Node& body = messageBodyRectTransform->setAnchors(belowTheEdge());
    const Tween rise = tweenAnchors(body, messageBodyAnchorMinMax_, totalDuration - lineSeconds).ease(Ease::OutBack);
    // Tied to the rise and not to the sequence, so the pop is heard when the body comes up, a
    // third of the way in.
    if (doPlaySound)
        rise.onStart([] { AudioManager::playPopSound(); });
    return sequence.append(rise);
}

Sequence GridMessagesAnimation::runMessageDisappearAnimation(MessageType type, float totalDuration)
{
    // The empty sequence tells the caller that there is nothing to hide; hideGridMessage tests for
    // it.
    if (type != currentTypeInDisplay)
        return {};

    const float lineSeconds = totalDuration * LINE_SHARE;
    const Sequence sequence = makeSequence(*this);
    sequence.append(
        tweenAnchors(*messageBodyRectTransform, belowTheEdge(), totalDuration - lineSeconds).ease(Ease::Linear));
    const Tween shrink = tweenScaleX(*bottomLineRectTransform, 0, lineSeconds).ease(Ease::Linear);
    // The callback sits on the last tween because hideGridMessage sets the completion action of
    // the sequence itself. toggleVisibility checks the type again at that moment.
    sequence.append(shrink.onComplete([this, type] { toggleVisibility(false, type); }));
    // Joined after the shrink was appended, so the backdrop fades with the line and not with the
    // body.
    if (backgroundGraphic)
        sequence.join(tweenAlpha(*backgroundGraphic, 0, lineSeconds).ease(Ease::Linear));
    return sequence;
}

/// The exit of the banner before would otherwise take the new one with it.
void GridMessagesAnimation::stopMoving()
{
    killTweensOf(*bottomLineRectTransform);
    killTweensOf(*messageBodyRectTransform);
    if (backgroundGraphic)
        killTweensOf(*backgroundGraphic);
}

Node& buildGridMessages(Node& parent)
{
    Node& layer = parent.addChild("Messages").setClip(Clip::RECTANGLE);
    auto& banner = layer.add<GridMessagesAnimation>();
    banner.backgroundGraphic = kit::panel(layer, {}, palette::PAPER);

    Node& body = layer.addChild("Body", {0.17f, 0, 0.83f, 0.25f});
    banner.messageBodyRectTransform = body;
    // It reaches below the edge, so that no gap opens under it when it overshoots.
    banner.messageBodyRect = body.addChild("Tab", {0, -0.5f, 1, 1}).add<UIRoundedRect>();
    banner.messageBodyRect->setCommonPercentageHeightRadius(0.19f);
    banner.messageBodyRect->setCommonPerformanceNumSegments(12);
    banner.messageBodyRect->setStrokeWidthFixed(8);
    banner.messageTextGUI = kit::headline(body, {.anchors = {0.07f, 0.14f, 0.93f, 0.84f}, .size = 54});

    // The anchors span the full width but no height; the offsets add a fixed height of 10 upwards
    // from the bottom edge.
    Node& line = layer.addChild("Line", {0, 0, 1, 0}).setOffsets({0, 0}, {0, 10});
    banner.bottomLineRectTransform = line;
    banner.bottomLineRect = line.add<UIRoundedRect>();
    banner.bottomLineRect->setCommonPercentageHeightRadius(0);
    return layer;
}

} // namespace bristlow
