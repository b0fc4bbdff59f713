// The banner over the grid: a line grows along the bottom edge and the message rises out of it.
#pragma once

#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "grid/primitives/ui_rounded_rect.h"

namespace bristlow {

enum class MESSAGE_TYPE_IN_DISPLAY {
    NONE,
    TAP_TO_START_BUTTON,
    LEVEL_UP,
    TIME_UP,
    CORRECT_FLASH_CARD,
    INCORRECT_FLASH_CARD
};
using MessageType = MESSAGE_TYPE_IN_DISPLAY;

struct GridMessagesProperties {
    /// Of the body and the line.
    Color mainColor = CLEAR_COLOR;
    Color strokeColor = CLEAR_COLOR;
    Color textColor = Color::bytes(248, 242, 234);
    /// How far the backdrop fades in.
    float appearGraphicAlpha = 0;
};

class GridMessagesAnimation : public Component {
public:
    Handle<Node> bottomLineRectTransform;
    Handle<Node> messageBodyRectTransform;
    // These four are optional.
    Handle<Graphic> backgroundGraphic;
    Handle<UIRoundedRect> messageBodyRect;
    Handle<UIRoundedRect> bottomLineRect;
    Handle<Label> messageTextGUI;

    /// The banner last shown. Only this one can be taken down.
    MessageType currentTypeInDisplay = MessageType::NONE;

    void toggleVisibility(bool visible, MessageType type);
    /// `text` is a localization key; one without a text is shown as it stands.
    void setUIProperties(const GridMessagesProperties& properties, const std::string& text);
    Sequence runMessageAppearAnimation(MessageType type, const GridMessagesProperties& properties,
                                       const std::string& text, float totalDuration, bool doPlaySound);
    /// Nothing when another banner has been shown since.
    Sequence runMessageDisappearAnimation(MessageType type, float totalDuration);

private:
    void onCreate() override;
    void stopMoving();
    Anchors belowTheEdge() const { return messageBodyAnchorMinMax_.shifted({0, -messageBodyAnchorMinMax_.max.y}); }

    /// Where the body rests.
    Anchors messageBodyAnchorMinMax_;
};

/// The banner's layer; it fills its parent.
Node& buildGridMessages(Node& parent);

} // namespace bristlow
